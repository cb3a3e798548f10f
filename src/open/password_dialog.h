#pragma once
// The password prompt frmPassword. It stands in front of the diary CurrentDiary
// whenever that diary has a password: opened from the open-diary dialog,
// reopened at start-up, or uncovered again after Hide. One attempt per
// showing; closing it without an accepted password closes the diary, so the
// caller only has to look at CurrentDiary afterwards (0 = refused).

#include <QDialog>

#include "ui/context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class PasswordDialog : public QDialog {
 public:
  explicit PasswordDialog(AppContext& ctx, QWidget* parent = nullptr);

  // 1 once the typed password has been accepted, 0 otherwise.
  int access() const { return access_; }

  void done(int r) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  void onCmdPasswordOKClicked();
  void onCmdPasswordCancelClicked();
  // Compares the typed text with the diary's password code and sets Access.
  void checkPassword();
  bool typedPasswordMatches() const;
  void repaintMain();

  AppContext& ctx_;
  int access_ = 0;
  bool closed_ = false;
  QLabel* passwordNoticeLabel_ = nullptr;
  QLabel* passwordNotice2Label_ = nullptr;
  QLineEdit* passwordEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

// Shows the password prompt for CurrentDiary through the context's runner.
// Start-up, the open-diary dialog and Hide all ask this way.
void ShowPasswordPrompt(AppContext& ctx, QWidget* parent = nullptr);

}  // namespace qb
