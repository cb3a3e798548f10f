#pragma once
// The settings window's frame of the encrypted back-up on exit: on or off,
// the folder (with its chooser), how many archives to keep, and a new
// passphrase. Each choice is remembered as it is made, in the person's
// settings, as the drive folders are. Turning it on for the first time asks
// for the folder and for the passphrase (typed twice), from which a back-up
// key pair is made; the passphrase itself is never kept.

#include <QGroupBox>

#include "ui/context.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace qb {

class ArchiveBackUpBox : public QGroupBox {
 public:
  ArchiveBackUpBox(AppContext& ctx, QWidget* parent);

  QWidget* firstControl() const;
  QWidget* lastControl() const;

 private:
  void show();
  void onChkArchiveOnExitClicked(bool on);
  // The folder chooser; true when a folder was chosen (and kept).
  bool chooseFolder();
  // A new key pair under a passphrase asked twice; true when one was made.
  bool makeKey();
  void onCmdArchivePassphraseClicked();

  AppContext& ctx_;
  QCheckBox* archiveOnExitCheckBox_ = nullptr;
  QLineEdit* archiveFolderEdit_ = nullptr;
  QPushButton* archiveFolderButton_ = nullptr;
  QLabel* archiveKeepLabel_ = nullptr;
  QSpinBox* archiveKeepSpin_ = nullptr;
  QPushButton* archivePassphraseButton_ = nullptr;
};

}  // namespace qb
