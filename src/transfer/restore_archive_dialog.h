#pragma once
// frmRestoreArchive: restores the diaries of an archive into a new or empty
// folder, whole or not at all. The installation in use is not touched.

#include <QDialog>
#include <memory>
#include <string>

#include "platform/qt/dialog_runner.h"
#include "platform/qt/progress_gauge.h"
#include "ui/context.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

namespace qb {

class RestoreArchiveDialog : public QDialog, public Activatable {
 public:
  explicit RestoreArchiveDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~RestoreArchiveDialog() override;

  // Focus in the archive's box.
  void activate() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void onCmdRestoreFileClicked();
  void onCmdRestoreIntoClicked();
  void onCmdRestoreOKClicked();
  // Shows the failure of `st` in its own words and puts the focus where the
  // user mends it; `opening`: the archive's file itself could not be read.
  void showFailure(const Status& st, bool opening, const std::string& archive, const std::string& into);

  AppContext& ctx_;
  QLabel* restorePromptLabel_ = nullptr;
  QLineEdit* restoreFileEdit_ = nullptr;
  QPushButton* restoreFileButton_ = nullptr;
  QLineEdit* restoreIntoEdit_ = nullptr;
  QPushButton* restoreIntoButton_ = nullptr;
  QLineEdit* passphraseEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QGroupBox* restoreWaitPanel_ = nullptr;
  QProgressBar* restoreGauge_ = nullptr;
  std::unique_ptr<ProgressGauge> gauge_;
};

}  // namespace qb
