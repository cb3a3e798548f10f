#include "open/password_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "data/diary_file.h"
#include "data/failure.h"
#include "data/password.h"
#include "open/open_messages.h"
#include "platform/cp1252.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"

namespace qb {

namespace {

// The prompt's layout, in twips.
constexpr int kWidth = 4560;
constexpr int kHeight = 1935;
constexpr int kMargin = twips::kWideMargin;
constexpr int kLabelHeight = twips::kLabelHeight;
constexpr int kNoticeTop = 180;
constexpr int kNotice2Top = 435;
constexpr int kEntryTop = 780;
constexpr int kEntryHeight = twips::kFieldHeight;
constexpr int kButtonTop = 1320;
constexpr int kButtonWidth = twips::kButtonWidth;
constexpr int kButtonHeight = twips::kButtonHeight;
constexpr int kButtonGap = 330;

// The registry row the prompt is about, or null when CurrentDiary names none
// (then nothing can match and the diary stays closed).
const RegistryRow* AskedRow(const OpenDiaryState& s) {
  if (s.CurrentDiary < 1 || s.CurrentDiary > s.DiaryCount || s.CurrentDiary > kMaxDiaries) return nullptr;
  return &s.Row(s.CurrentDiary);
}

}  // namespace

PasswordDialog::PasswordDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmPassword"));
  setWindowTitle(Translated(open::msg::kPasswordCaption));
  setModal(true);
  buildControls();
  const RegistryRow* row = AskedRow(ctx_.state);
  passwordNoticeLabel_->setText(Translated(open::msg::PasswordNotice(row ? row->OwnerName : std::string())));
  placeControls();
  passwordEdit_->setFocus();
}

void PasswordDialog::buildControls() {
  passwordNoticeLabel_ = MakeLabel(this, "lblPasswordNotice", "");
  // An owner name is shown as typed, never taken for markup.
  passwordNoticeLabel_->setTextFormat(Qt::PlainText);

  passwordNotice2Label_ = MakeLabel(this, "lblPasswordNotice2", open::msg::kPasswordNotice2);
  passwordNotice2Label_->setTextFormat(Qt::PlainText);

  passwordEdit_ = new QLineEdit(this);
  passwordEdit_->setObjectName(QStringLiteral("txtPasswordEntry"));
  NameField(passwordEdit_, Translated(open::msg::kPasswordName));
  passwordEdit_->setEchoMode(QLineEdit::Password);
  // Styles differ in their mask character; '*' whatever the style, so
  // the field looks the same on every desktop and as the help shows it.
  passwordEdit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  passwordEdit_->setMaxLength(open::msg::kPasswordMaxLength);
  passwordEdit_->installEventFilter(this);

  okButton_ = MakeButton(this, "cmdPasswordOK", open::msg::kPasswordOk);
  cancelButton_ = MakeButton(this, "cmdPasswordCancel", open::msg::kPasswordCancel);
  // Enter in the text box is taken there and checks once; on a button that has
  // the focus it presses that button, as on every other dialog.

  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdPasswordOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdPasswordCancelClicked(); });
}

void PasswordDialog::placeControls() {
  // An owner name may have 40 characters; the prompt grows to show it whole.
  const int notice =
      std::max(passwordNoticeLabel_->sizeHint().width(), passwordNotice2Label_->sizeHint().width());
  const int inner = std::max(kWidth - 2 * kMargin, PixelsToTwipsX(notice + 1));
  const int dialogWidth = inner + 2 * kMargin;
  setFixedSize(TwipsSize(dialogWidth, kHeight));
  PlaceTwips(passwordNoticeLabel_, kMargin, kNoticeTop, inner, kLabelHeight);
  PlaceTwips(passwordNotice2Label_, kMargin, kNotice2Top, inner, kLabelHeight);
  PlaceTwips(passwordEdit_, kMargin, kEntryTop, inner, kEntryHeight);
  const int left = (dialogWidth - 2 * kButtonWidth - kButtonGap) / 2;
  PlaceTwips(okButton_, left, kButtonTop, kButtonWidth, kButtonHeight);
  PlaceTwips(cancelButton_, left + kButtonWidth + kButtonGap, kButtonTop, kButtonWidth, kButtonHeight);
}

bool PasswordDialog::typedPasswordMatches() const {
  const RegistryRow* row = AskedRow(ctx_.state);
  if (row == nullptr) return false;
  const QString typed = passwordEdit_->text();
  // A character outside the diary's character set would arrive as '?'; it
  // must not stand in for a real '?' of the password.
  for (QChar c : typed)
    if (!IsStorableChar(c)) return false;
  return PasswordMatches(FromQString(typed), row->PasswordCode);
}

void PasswordDialog::checkPassword() {
  access_ = 1;
  if (!typedPasswordMatches()) {
    ctx_.messages().show(open::msg::IncorrectPassword());
    access_ = 0;
  }
  // The typed password has done its work; it is not kept in the window.
  passwordEdit_->clear();
}

void PasswordDialog::onCmdPasswordOKClicked() {
  checkPassword();
  hide();
  repaintMain();
  done(access_ == 1 ? Accepted : Rejected);
}

void PasswordDialog::onCmdPasswordCancelClicked() {
  hide();
  repaintMain();
  reject();
}

bool PasswordDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == passwordEdit_ && IsEnterKey(event)) {
    hide();
    checkPassword();
    done(access_ == 1 ? Accepted : Rejected);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void PasswordDialog::done(int r) {
  // Whatever closed the prompt (OK, Cancel, Escape, the close box), a diary
  // whose password was not accepted stays closed.
  if (!closed_) {
    closed_ = true;
    if (access_ == 0) CloseDiaryState(ctx_.state);
  }
  QDialog::done(r);
}

void PasswordDialog::repaintMain() {
  ctx_.mainWindow().repaintMain();
}

void ShowPasswordPrompt(AppContext& ctx, QWidget* parent) {
  PasswordDialog prompt(ctx, parent);
  ctx.runner.run(prompt);
}

}  // namespace qb
