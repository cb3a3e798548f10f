/*
 * Changes the open diary's owner name and password after a chain of checks. The focus watcher
 * calls leaveField() as each field is left, to tidy its text and compare the two new passwords;
 * Enter only moves the focus on. OK repeats the comparison, then checks in turn for no change, a
 * writable registry, the current password, a name already in use and a name too short. Only then
 * does writeChange() touch anything. The registry row comes from currentRow() and belongs to the
 * shared state in ctx_.
 */
#include "admin/change_password_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "admin/admin_messages.h"
#include "admin/diary_names.h"
#include "admin/focus_leave_watcher.h"
#include "data/diary_admin.h"
#include "data/diary_file.h"
#include "data/failure.h"
#include "data/password.h"
#include "data/registry.h"
#include "platform/cp1252.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/storable_validator.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/registry_guard.h"
#include "ui/report.h"

namespace qb {

namespace {

// The dialog's layout, in twips.
constexpr int kWidth = 7200;
constexpr int kHeight = 4680;
constexpr int kMargin = twips::kWideMargin;
constexpr int kInstrHeight = 600;
constexpr int kRowHeight = twips::kFieldHeight;
constexpr int kLabelWidth = 3300;
constexpr int kFieldLeft = 3660;
constexpr int kNameTop = 960;
constexpr int kPassTop = 1440;
// The three rows stand 480 twips apart: 960, 1440, 1920.
constexpr int kPassAgainTop = 1920;
constexpr int kVerifyLabelTop = 2460;
constexpr int kVerifyLabelHeight = 660;
// The prompt ends at 2460 + 660 = 3120, which leaves 120 twips above this field.
constexpr int kVerifyTop = 3240;
constexpr int kPasswordWidth = 2400;
constexpr int kButtonTop = 3960;
constexpr int kButtonWidth = twips::kWideButtonWidth;
constexpr int kButtonHeight = twips::kTallButtonHeight;
constexpr int kCancelLabelWidth = 3300;

QString Text(const char* text) {
  return Translated(text);
}

}  // namespace

ChangePasswordDialog::ChangePasswordDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmChangePassword"));
  setWindowTitle(Text(admin::msg::kChangeCaption));
  setModal(true);
  buildControls();
  placeControls();

  const RegistryRow* row = currentRow();
  // Without a current row the name starts empty and the no-password notice is shown.
  nameEdit_->setText(ToQString(row != nullptr ? row->OwnerName : std::string()));
  const bool has_password = row != nullptr && !row->PasswordCode.empty();
  verifyPasswordLabel_->setVisible(has_password);
  verifyPasswordEdit_->setVisible(has_password);
  noPasswordLabel_->setVisible(!has_password);

  setTabOrder(nameEdit_, passwordEdit_);
  setTabOrder(passwordEdit_, passwordAgainEdit_);
  // The chain is the same with or without a password, since Tab passes over a hidden field.
  setTabOrder(passwordAgainEdit_, verifyPasswordEdit_);
  setTabOrder(verifyPasswordEdit_, okButton_);
  setTabOrder(okButton_, cancelButton_);
  nameEdit_->setFocus();
  // Made last, when every field that leaveField() compares against exists.
  watcher_ = new FocusLeaveWatcher(this, [this](QWidget* left, QWidget*) { return leaveField(left); });
}

ChangePasswordDialog::~ChangePasswordDialog() {
  // Children lose the focus while they are destroyed; no rule must see it.
  watcher_->stop();
}

QLabel* ChangePasswordDialog::addLabel(const char* name, const char* text, bool wrap) {
  QLabel* label = MakeLabel(this, name, text);
  label->setWordWrap(wrap);
  return label;
}

QLineEdit* ChangePasswordDialog::addField(const char* name, int max_length, bool password) {
  auto* field = new QLineEdit(this);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaxLength(max_length);
  field->setValidator(new StorableTextValidator(false, field));
  if (password) {
    field->setEchoMode(QLineEdit::Password);
    // Styles differ in their mask character; '*' whatever the style, so
    // the field looks the same on every desktop and as the help shows it.
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  }
  // The filter brings Enter in each of these fields to moveFocusOnEnter().
  field->installEventFilter(this);
  return field;
}

void ChangePasswordDialog::buildControls() {
  instructionsLabel_ = addLabel("lblChangePassInstr", admin::msg::kChangeInstr, true);
  nameLabel_ = addLabel("lblChangeName", admin::msg::kChangeNameLabel, false);
  passwordLabel_ = addLabel("lblChangePass", admin::msg::kChangePassLabel, false);
  passwordAgainLabel_ = addLabel("lblChangePassAgain", admin::msg::kChangePassAgainLabel, false);
  verifyPasswordLabel_ = addLabel("lblVerifyPass", admin::msg::kVerifyPassLabel, true);
  noPasswordLabel_ = addLabel("lblNoPassword", admin::msg::kNoPassword, true);
  cancelNoteLabel_ = addLabel("lblChangePassCancel", admin::msg::kChangeCancelLabel, false);
  cancelNoteLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  nameEdit_ = addField("txtNameChange", kOwnerNameMaxLength, false);
  passwordEdit_ = addField("txtPasswordChange", kPasswordMaxLength, true);
  passwordAgainEdit_ = addField("txtPassAgain", kPasswordMaxLength, true);
  verifyPasswordEdit_ = addField("txtVerifyPass", kPasswordMaxLength, true);
  LabelFor(nameLabel_, nameEdit_);
  LabelFor(passwordLabel_, passwordEdit_);
  LabelFor(passwordAgainLabel_, passwordAgainEdit_);
  NameField(verifyPasswordEdit_, Translated(admin::msg::kVerifyPassName));

  okButton_ = MakeButton(this, "cmdChangePassOK", admin::msg::kChangeButton);
  cancelButton_ = MakeButton(this, "cmdChangePassCancel", admin::msg::kCancelButton);
  // Enter in a field moves on (below); on a focused button it presses that one.
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdChangePassOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdChangePassCancelClicked(); });
}

void ChangePasswordDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  const int inner = kWidth - 2 * kMargin;
  // The name field runs to the right margin: 7200 - 3660 = 3540 twips, less kMargin.
  const int field_width = kWidth - kMargin - kFieldLeft;
  PlaceTwips(instructionsLabel_, kMargin, kMargin, inner, kInstrHeight);
  PlaceTwips(nameLabel_, kMargin, kNameTop, kLabelWidth, kRowHeight);
  PlaceTwips(nameEdit_, kFieldLeft, kNameTop, field_width, kRowHeight);
  PlaceTwips(passwordLabel_, kMargin, kPassTop, kLabelWidth, kRowHeight);
  PlaceTwips(passwordEdit_, kFieldLeft, kPassTop, kPasswordWidth, kRowHeight);
  PlaceTwips(passwordAgainLabel_, kMargin, kPassAgainTop, kLabelWidth, kRowHeight);
  PlaceTwips(passwordAgainEdit_, kFieldLeft, kPassAgainTop, kPasswordWidth, kRowHeight);
  PlaceTwips(verifyPasswordLabel_, kMargin, kVerifyLabelTop, inner, kVerifyLabelHeight);
  PlaceTwips(verifyPasswordEdit_, kFieldLeft, kVerifyTop, kPasswordWidth, kRowHeight);
  // The no-password notice stands where the verify prompt would.
  PlaceTwips(noPasswordLabel_, kMargin, kVerifyLabelTop, inner, kVerifyLabelHeight);
  PlaceTwips(okButton_, kMargin, kButtonTop, kButtonWidth, kButtonHeight);
  const int cancel_left = kWidth - kMargin - kButtonWidth;
  PlaceTwips(cancelButton_, cancel_left, kButtonTop, kButtonWidth, kButtonHeight);
  // The note ends 120 twips left of the Cancel button, and its right-aligned text sits against
  // that edge.
  PlaceTwips(cancelNoteLabel_, cancel_left - kCancelLabelWidth - 120, kButtonTop, kCancelLabelWidth,
             kButtonHeight);
}

// Diaries are numbered from 1, so 0 means no row, as does a number above DiaryCount or
// kMaxDiaries. The pointer leads into the shared state and must not be used once that state is
// closed.
const RegistryRow* ChangePasswordDialog::currentRow() const {
  const OpenDiaryState& s = ctx_.state;
  if (s.CurrentDiary < 1 || s.CurrentDiary > s.DiaryCount || s.CurrentDiary > kMaxDiaries) return nullptr;
  return &s.Row(s.CurrentDiary);
}

// leaveField() writes this result back into the field, so PasswordCode() later runs over its own
// output and has to leave it unchanged.
std::string ChangePasswordDialog::newCode() const {
  return PasswordCode(FromQString(passwordEdit_->text()));
}

// ---------------------------------------------------------------------------
// Fields

bool ChangePasswordDialog::leaveField(QWidget* left) {
  // Putting the code itself into the field means that what is compared is also what will be
  // stored. The name has no branch here; it is trimmed when OK is pressed.
  if (left == passwordEdit_) {
    passwordEdit_->setText(ToQString(newCode()));
  } else if (left == verifyPasswordEdit_) {
    // Only trimmed, not turned into a code, because PasswordMatches() is given the typed text and
    // the stored code.
    verifyPasswordEdit_->setText(ToQString(TrimSpaces(FromQString(verifyPasswordEdit_->text()))));
  } else if (left == passwordAgainEdit_) {
    passwordAgainEdit_->setText(ToQString(PasswordCode(FromQString(passwordAgainEdit_->text()))));
    if (FromQString(passwordAgainEdit_->text()) != newCode()) {
      refusePasswords();
      return false;
    }
  }
  return true;
}

void ChangePasswordDialog::refusePasswords() {
  ctx_.messages().show(admin::msg::PasswordError());
  // Both fields are emptied before the focus moves. If that move sets off another check in
  // leaveField(), it compares two equal, empty fields and does not show the message a second time.
  passwordEdit_->clear();
  passwordAgainEdit_->clear();
  passwordEdit_->setFocus(Qt::OtherFocusReason);
}

bool ChangePasswordDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterKey(event)) {
    if (auto* w = qobject_cast<QWidget*>(watched)) {
      moveFocusOnEnter(w);
      // Returning true uses up the key, so it does not travel on to the dialog, where Enter can
      // press a default button.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void ChangePasswordDialog::moveFocusOnEnter(QWidget* from) {
  QWidget* next = nullptr;
  if (from == nameEdit_) {
    next = passwordEdit_;
  } else if (from == passwordEdit_) {
    next = passwordAgainEdit_;
  } else if (from == passwordAgainEdit_) {
    // A hidden widget cannot take the focus, so without a current password Enter goes straight to
    // the OK button.
    next = verifyPasswordEdit_->isVisible() ? static_cast<QWidget*>(verifyPasswordEdit_) : okButton_;
  } else if (from == verifyPasswordEdit_) {
    next = okButton_;
  }
  if (next != nullptr) next->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// Change and Cancel

void ChangePasswordDialog::onCmdChangePassOKClicked() {
  // A click on OK takes the focus from the repetition field and so can set off the comparison; a
  // click already refused there must not go on to the change.
  if (watcher_->takeRefusedClick(okButton_)) return;
  const RegistryRow* row = currentRow();
  if (row == nullptr) {
    reject();
    return;
  }
  OpenDiaryState& s = ctx_.state;
  const std::string name = TrimSpaces(FromQString(nameEdit_->text()));
  const std::string code = newCode();

  // The repetition is checked again here: a new password that was never
  // confirmed could lock the owner out of the diary for good.
  if (PasswordCode(FromQString(passwordAgainEdit_->text())) != code) {
    refusePasswords();
    return;
  }
  // Neither the current password nor a writable registry is needed when nothing changes. The name
  // is compared with its case, so "anna" to "Anna" counts as a change. The stored code is put in
  // upper case first, so one kept in lower case still compares equal.
  if (name == row->OwnerName && code == cp1252::ToUpper(row->PasswordCode)) {
    ctx_.messages().show(admin::msg::NothingChanged());
    accept();
    return;
  }
  if (!RegistryWritable(ctx_)) {
    reject();
    return;
  }
  // One wrong current password closes the diary as well as the window. The row is not read after
  // CloseDiaryState(), since it points into that state.
  if (!PasswordMatches(FromQString(verifyPasswordEdit_->text()), row->PasswordCode)) {
    // The typed passwords have done their work; none stays in the window.
    verifyPasswordEdit_->clear();
    ctx_.messages().show(admin::msg::InvalidCurrentPassword());
    CloseDiaryState(s);
    reject();
    return;
  }
  for (int r = 1; r <= s.DiaryCount && r <= kMaxDiaries; ++r) {
    // The diary's own row is skipped, or keeping the name while changing the password would be
    // refused as a duplicate. Case is ignored against the others: "ANNA" is refused if "Anna"
    // exists.
    if (r != s.CurrentDiary && cp1252::EqualsIgnoreCase(name, s.Row(r).OwnerName)) {
      ctx_.messages().show(admin::msg::NameAlreadyExists());
      nameEdit_->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
  // The name was trimmed above, so spaces around it do not count towards the minimum. The window
  // stays open for another try.
  if (name.size() < static_cast<size_t>(kMinOwnerNameLength)) {
    ctx_.messages().show(admin::msg::NameInvalid());
    nameEdit_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // On failure writeChange() has already closed the window and reported, so there is nothing left
  // to do.
  if (!writeChange(name, code)) return;
  ctx_.messages().show(admin::msg::PasswordNameChanged());
  accept();
}

bool ChangePasswordDialog::writeChange(const std::string& name, const std::string& code) {
  OpenDiaryState& s = ctx_.state;
  const OwnerChange change = ChangeOwnerAndPassword(s, ctx_.services, name, code);
  // Passed on before the outcome is tested, so the registry result is handed to Report() whether
  // or not the change was made.
  Report(ctx_, change.registry_failure);
  if (change.changed) return true;
  // The window is closed first, so the data file failure is reported with this dialog out of the
  // way.
  reject();
  if (!change.diary_failure.ok()) ReportDataFileFailure(ctx_, change.diary_failure.code());
  return false;
}

// The fields are only working copies and nothing is written before OK has passed its checks, so
// there is nothing to undo.
void ChangePasswordDialog::onCmdChangePassCancelClicked() {
  reject();
}

}  // namespace qb
