#pragma once
// frmSaveText: saves the open diary's entries between two dates as a plain
// text or Markdown document, in a file chosen with the standard save dialog.
// The diary itself is only read.

#include <QDialog>
#include <memory>
#include <optional>

#include "platform/date.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/progress_gauge.h"
#include "ui/context.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qb {

class SaveTextDialog : public QDialog, public Activatable {
 public:
  explicit SaveTextDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~SaveTextDialog() override;

  // Focus in the From box, which holds FIRST.
  void activate() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // The date a box stands for: FIRST and LAST the ends of the diary.
  void onCmdSaveOKClicked();
  // The document chosen in the save dialog; empty when cancelled.
  std::string chooseFile();
  void runSave(const Date& from, const Date& to, const std::string& path);

  AppContext& ctx_;
  QLabel* promptLabel_ = nullptr;
  QLabel* saveFromLabel_ = nullptr;
  QLineEdit* saveFromEdit_ = nullptr;
  QLabel* saveToLabel_ = nullptr;
  QLineEdit* saveToEdit_ = nullptr;
  QLabel* firstLastNoteLabel_ = nullptr;
  QLabel* formatLabel_ = nullptr;
  QRadioButton* savePlainOption_ = nullptr;
  QRadioButton* saveMarkdownOption_ = nullptr;
  QRadioButton* saveJsonOption_ = nullptr;
  QLabel* notScrambledLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QGroupBox* saveWaitPanel_ = nullptr;
  QLabel* saveWaitLabel_ = nullptr;
  QProgressBar* saveGauge_ = nullptr;
  QLabel* savedCountLabel_ = nullptr;
  std::unique_ptr<ProgressGauge> gauge_;
};

}  // namespace qb
