#pragma once
// frmArchive: writes every diary of the installation, with the registry,
// into one encrypted archive in a file chosen with the standard save dialog.
// The passphrase is typed twice; the boxes are cleared once it has been used.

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

class ArchiveDialog : public QDialog, public Activatable {
 public:
  explicit ArchiveDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~ArchiveDialog() override;

  // Focus in the passphrase box.
  void activate() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void onCmdArchiveOKClicked();
  // The archive's file chosen in the save dialog; empty when cancelled.
  std::string chooseFile();
  void runArchive(std::string& passphrase, const std::string& path);
  void clearPassphrases();

  AppContext& ctx_;
  QLabel* archivePromptLabel_ = nullptr;
  QLineEdit* passphraseEdit_ = nullptr;
  QLineEdit* passphraseAgainEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QGroupBox* archiveWaitPanel_ = nullptr;
  QProgressBar* archiveGauge_ = nullptr;
  std::unique_ptr<ProgressGauge> gauge_;
};

}  // namespace qb
