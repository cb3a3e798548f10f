#pragma once
// frmOptions: the three program-wide settings kept in the registry file:
// the date check at every start, the back-up at exit and the threshold of
// the scrambling gauge. OK stores them and rewrites the registry at once;
// there is no Cancel. Below them the folders of drives A: and B:, which are
// the user's and are remembered as each is chosen.

#include <QDialog>

#include "ui/context.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ArchiveBackUpBox;
class DriveFolderBox;
class FocusLeaveWatcher;

class OptionsDialog : public QDialog {
 public:
  explicit OptionsDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~OptionsDialog() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  void showSettings();
  // The threshold check when the focus leaves the field; false when it was
  // refused (the focus is then back in the field).
  bool leaveThreshold();
  bool thresholdInRange() const;
  void onChkEncryptionToggled(bool on);
  void onChkEncryptionClicked(bool on);
  void onChkBackUpOnExitClicked(bool on);
  void onCmdOptionOKClicked();

  AppContext& ctx_;
  FocusLeaveWatcher* watcher_ = nullptr;
  QCheckBox* autoDateCheckBox_ = nullptr;
  QCheckBox* backUpOnExitCheckBox_ = nullptr;
  QCheckBox* encryptionCheckBox_ = nullptr;
  QLabel* encryptionNoteLabel_ = nullptr;
  QLineEdit* encryptionEdit_ = nullptr;
  QLabel* encryptionNote2Label_ = nullptr;
  DriveFolderBox* drives_ = nullptr;
  // The spelling language, among the installed dictionaries; the person's
  // choice, remembered when it is made (not in the registry).
  QLabel* spellingLanguageLabel_ = nullptr;
  QComboBox* spellingLanguageCombo_ = nullptr;
  // The language of the windows, "Automatic" following the desktop; kept
  // in the person's settings when it is chosen, used from the next start.
  QLabel* languageLabel_ = nullptr;
  QComboBox* languageCombo_ = nullptr;
  // The encrypted back-up on exit, the person's own choice.
  ArchiveBackUpBox* archive_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace qb
