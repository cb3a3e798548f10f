#pragma once
// The settings window's frame of drive folders: for A: and B: the folder
// that stands for the drive and a button that opens the folder chooser. A
// folder given on the command line or in the environment is shown, and the
// button is off: nothing chosen here would replace it.

#include <QGroupBox>

#include "ui/context.h"

class QLineEdit;
class QPushButton;

namespace qb {

class DriveFolderBox : public QGroupBox {
 public:
  DriveFolderBox(AppContext& ctx, QWidget* parent);

  QPushButton* firstButton() const { return driveAFolderButton_; }
  QPushButton* lastButton() const { return driveBFolderButton_; }

 private:
  void showFolder(char letter);
  void choose(char letter);

  AppContext& ctx_;
  QPushButton* driveAFolderButton_ = nullptr;
  QPushButton* driveBFolderButton_ = nullptr;
  QLineEdit* driveAFolderEdit_ = nullptr;
  QLineEdit* driveBFolderEdit_ = nullptr;
};

}  // namespace qb
