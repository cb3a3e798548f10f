#pragma once
// frmKeyDisk: empties the root of a disk in drive A: or B: and writes the
// installation's key there as GenInfo.qbg, in the registry's layout with the
// default settings and no diaries. The program never reads a key disk back;
// it is what another installation needs to read these diary files.

#include <QDialog>
#include <functional>

#include "ui/context.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class KeyDiskDialog : public QDialog {
 public:
  // The result of a dialog closed by the fatal "Disk Error".
  static constexpr int kEndProgram = 2;

  explicit KeyDiskDialog(AppContext& ctx, QWidget* parent = nullptr);

  // Run after "Disk Error" has been shown and the dialog has closed; ends
  // the program at once. The caller says how.
  std::function<void()> onEndProgram;

 private:
  void buildControls();
  void placeControls();
  void onCmdMakeDiskClicked();
  void onCmdKeyCancelClicked();

  AppContext& ctx_;
  QGroupBox* createKeyDiskPanel_ = nullptr;
  QLabel* instructions2Label_ = nullptr;
  QLabel* driveLabel_ = nullptr;
  QLabel* cancelNoteLabel_ = nullptr;
  QComboBox* driveCombo_ = nullptr;
  QPushButton* makeDiskButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace qb
