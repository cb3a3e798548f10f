#pragma once
// frmChangePassword: changes the owner name of the open diary and sets,
// changes or removes its password. The new password code goes into two
// places, the diary file's header and the registry row; the change is made
// in both or in neither.

#include <QDialog>
#include <string>

#include "ui/context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class FocusLeaveWatcher;

class ChangePasswordDialog : public QDialog {
 public:
  explicit ChangePasswordDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~ChangePasswordDialog() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  QLabel* addLabel(const char* name, const char* text, bool wrap);
  QLineEdit* addField(const char* name, int max_length, bool password);

  // Clean-up and the confirmation check when the focus leaves a field;
  // false when the passwords differed (the focus is then back in the first).
  bool leaveField(QWidget* left);
  void moveFocusOnEnter(QWidget* from);
  void refusePasswords();

  void onCmdChangePassOKClicked();
  void onCmdChangePassCancelClicked();
  // The change itself, after every check: header, then registry. False when
  // a write failed (the failure is reported and nothing stays changed).
  bool writeChange(const std::string& name, const std::string& code);

  const RegistryRow* currentRow() const;
  std::string newCode() const;

  AppContext& ctx_;
  FocusLeaveWatcher* watcher_ = nullptr;
  QLabel* instructionsLabel_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* passwordLabel_ = nullptr;
  QLabel* passwordAgainLabel_ = nullptr;
  QLabel* verifyPasswordLabel_ = nullptr;
  QLabel* noPasswordLabel_ = nullptr;
  QLabel* cancelNoteLabel_ = nullptr;
  QLineEdit* nameEdit_ = nullptr;
  QLineEdit* passwordEdit_ = nullptr;
  QLineEdit* passwordAgainEdit_ = nullptr;
  QLineEdit* verifyPasswordEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace qb
