/*
 * Asks for the password of the open diary, if it has one, and for a confirmation, then takes the
 * diary out of the registry. The constructor shapes the window to the current row: without a
 * password the field is hidden and the remove button is ready at once. onCmdRemoveOKClicked goes
 * through row, writable registry, password, confirmation and removal in that order and ends in
 * reject at the first that fails; accept means that the row is gone.
 */
#include "admin/remove_diary_dialog.h"

#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "admin/admin_messages.h"
#include "admin/diary_names.h"
#include "data/diary_admin.h"
#include "data/diary_file.h"
#include "data/failure.h"
#include "data/password.h"
#include "data/registry.h"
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
constexpr int kHeight = 4200;
constexpr int kMargin = twips::kWideMargin;
constexpr int kTextWidth = 4920;
constexpr int kInstrTop = 180;
constexpr int kInstrHeight = 480;
constexpr int kWarningTop = 720;
constexpr int kWarningHeight = 720;
// Also the top of the remove button, which stands beside the name sentence; fitNameLabel relies on
// that when it moves the button sideways only.
constexpr int kNameTop = 1560;
constexpr int kNameHeight = 720;
constexpr int kVerifyTop = 2400;
constexpr int kVerifyLabelWidth = 1500;
constexpr int kRowHeight = twips::kFieldHeight;
constexpr int kPasswordWidth = 2400;
constexpr int kButtonLeft = 5640;
constexpr int kButtonWidth = twips::kWideButtonWidth;
constexpr int kButtonHeight = twips::kTallButtonHeight;
constexpr int kCancelTop = 3360;
// Pixels kept free beside a word so that the label does not break it.
constexpr int kWordSlack = 4;

QString Text(const char* text) {
  return Translated(text);
}

}  // namespace

RemoveDiaryDialog::RemoveDiaryDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmRemoveDiary"));
  setWindowTitle(Text(admin::msg::kRemoveCaption));
  setModal(true);
  buildControls();
  placeControls();

  const RegistryRow* row = currentRow();
  // With no current row the sentence is built with an empty name and the remove button stays
  // enabled; pressing it finds no row and closes the window.
  const bool has_password = row != nullptr && !row->PasswordCode.empty();
  nameLabel_->setText(
      Translated(admin::msg::RemoveNameLabel(row != nullptr ? row->OwnerName : std::string(), has_password)));
  // Must follow both the sentence, whose words it measures, and placeControls, whose geometry it
  // enlarges.
  fitNameLabel();
  verifyLabel_->setVisible(has_password);
  passwordEdit_->setVisible(has_password);
  okButton_->setEnabled(!has_password);

  setTabOrder(passwordEdit_, okButton_);
  setTabOrder(okButton_, cancelButton_);
  if (has_password) {
    passwordEdit_->setFocus();
  } else {
    okButton_->setFocus();
  }
}

QLabel* RemoveDiaryDialog::addLabel(const char* name, const QString& text) {
  // An owner name is shown as typed, never taken for markup.
  QLabel* label = MakeLabel(this, name, "");
  label->setText(text);
  label->setWordWrap(true);
  return label;
}

void RemoveDiaryDialog::buildControls() {
  instructionsLabel_ = addLabel("lblRemoveInstr", Text(admin::msg::kRemoveInstr));
  warningLabel_ = addLabel("lblRemoveWarning", Text(admin::msg::kRemoveWarning));
  nameLabel_ = addLabel("lblRemoveName", QString());
  verifyLabel_ = addLabel("lblRemoveInst2", Text(admin::msg::kRemoveVerifyLabel));
  // Kept on one line, because placeControls asks for a width that fits its text and starts the
  // password field at its right edge.
  verifyLabel_->setWordWrap(false);
  cancelNoteLabel_ = addLabel("lblRemoveCancel", Text(admin::msg::kRemoveCancelLabel));

  passwordEdit_ = new QLineEdit(this);
  passwordEdit_->setObjectName(QStringLiteral("txtRemovePassword"));
  LabelFor(verifyLabel_, passwordEdit_);
  passwordEdit_->setMaxLength(kPasswordMaxLength);
  passwordEdit_->setEchoMode(QLineEdit::Password);
  // Styles differ in their mask character; '*' whatever the style, so
  // the field looks the same on every desktop and as the help shows it.
  passwordEdit_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  passwordEdit_->setValidator(new StorableTextValidator(false, passwordEdit_));
  passwordEdit_->installEventFilter(this);
  // textChanged also fires when code clears the field, so clearing a typed password disables the
  // remove button as well.
  connect(passwordEdit_, &QLineEdit::textChanged, this, [this] { onTxtRemovePasswordChanged(); });

  okButton_ = MakeButton(this, "cmdRemoveOK", admin::msg::kRemoveButton);
  cancelButton_ = MakeButton(this, "cmdRemoveCancel", admin::msg::kCancelButton);
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdRemoveOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdRemoveCancelClicked(); });
}

void RemoveDiaryDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(instructionsLabel_, kMargin, kInstrTop, kTextWidth, kInstrHeight);
  PlaceTwips(warningLabel_, kMargin, kWarningTop, kTextWidth, kWarningHeight);
  PlaceTwips(nameLabel_, kMargin, kNameTop, kTextWidth, kNameHeight);
  const int verify_width = WidthForTextTwips(verifyLabel_, kVerifyLabelWidth);
  PlaceTwips(verifyLabel_, kMargin, kVerifyTop, verify_width, kRowHeight);
  PlaceTwips(passwordEdit_, kMargin + verify_width, kVerifyTop, kPasswordWidth, kRowHeight);
  PlaceTwips(okButton_, kButtonLeft, kNameTop, kButtonWidth, kButtonHeight);
  PlaceTwips(cancelNoteLabel_, kMargin, kCancelTop - 120, kTextWidth, kNameHeight);
  PlaceTwips(cancelButton_, kButtonLeft, kCancelTop, kButtonWidth, kButtonHeight);
}

// The sentence was laid out for a name of a usual length. A longer one
// widens the label to its longest word and makes it as tall as its lines;
// the controls beside and below it move over.
void RemoveDiaryDialog::fitNameLabel() {
  const QFontMetrics metrics(nameLabel_->font());
  int widest = 0;
  for (const QString& word : nameLabel_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word) + kWordSlack);
  const QRect at = nameLabel_->geometry();
  // Example in pixels: a label 328 wide whose longest word takes 350 plus 4 of slack needs 354, so
  // wider is 26. Shorter words give 0; the label never shrinks.
  const int wider = std::max(0, widest - at.width());
  // The height is asked for the widened label, since a wider label may need fewer lines.
  const int taller = std::max(0, nameLabel_->heightForWidth(at.width() + wider) - at.height());
  if (wider == 0 && taller == 0) return;
  nameLabel_->setGeometry(at.x(), at.y(), at.width() + wider, at.height() + taller);
  okButton_->move(okButton_->x() + wider, okButton_->y());
  // Cancel is both right of the sentence and below it, so it moves both ways; the controls in the
  // loop stand only below it and move down.
  cancelButton_->move(cancelButton_->x() + wider, cancelButton_->y() + taller);
  for (QWidget* below : {static_cast<QWidget*>(verifyLabel_), static_cast<QWidget*>(passwordEdit_),
                         static_cast<QWidget*>(cancelNoteLabel_)})
    below->move(below->x(), below->y() + taller);
  setFixedSize(width() + wider, height() + taller);
}

// Diaries are numbered from 1. The test against kMaxDiaries holds even if DiaryCount is larger
// than the table. The pointer goes into the shared state, so it must not be used after the row has
// been removed.
const RegistryRow* RemoveDiaryDialog::currentRow() const {
  const OpenDiaryState& s = ctx_.state;
  if (s.CurrentDiary < 1 || s.CurrentDiary > s.DiaryCount || s.CurrentDiary > kMaxDiaries) return nullptr;
  return &s.Row(s.CurrentDiary);
}

bool RemoveDiaryDialog::typedSomething() const {
  return !TrimSpaces(FromQString(passwordEdit_->text())).empty();
}

void RemoveDiaryDialog::onTxtRemovePasswordChanged() {
  okButton_->setEnabled(typedSomething());
}

bool RemoveDiaryDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter moves the focus and presses nothing: it goes to the remove button once something other
  // than spaces is typed, otherwise to Cancel.
  if (watched == passwordEdit_ && IsEnterKey(event)) {
    (typedSomething() ? okButton_ : cancelButton_)->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void RemoveDiaryDialog::onCmdRemoveOKClicked() {
  const RegistryRow* row = currentRow();
  if (row == nullptr) {
    reject();
    return;
  }
  OpenDiaryState& s = ctx_.state;
  if (!RegistryWritable(ctx_)) {
    reject();
    return;
  }
  // Compared before the field is cleared. For a diary without a password the hidden field gives an
  // empty text to compare.
  const bool matches = PasswordMatches(FromQString(passwordEdit_->text()), row->PasswordCode);
  // The typed password has done its work; it is not kept in the window.
  passwordEdit_->clear();
  if (!matches) {
    ctx_.messages().show(admin::msg::InvalidCurrentPassword());
    // There is one try only: a wrong password also closes the open diary, whereas declining the
    // confirmation below leaves it as it is.
    CloseDiaryState(s);
    reject();
    return;
  }
  // Copied because row points into the table that removeCurrentRow changes, and the name is still
  // needed for the last message.
  const std::string owner = row->OwnerName;
  if (ctx_.messages().show(admin::msg::AreYouSure(owner)) != Answer::Yes) {
    reject();
    return;
  }
  if (!removeCurrentRow()) {
    reject();
    return;
  }
  ctx_.messages().show(admin::msg::DiaryRemoved(owner));
  // The editor is emptied next; that is no edit of an entry.
  s.SuppressChangeOnce = true;
  accept();
}

bool RemoveDiaryDialog::removeCurrentRow() {
  return Report(ctx_, RemoveCurrentDiaryRow(ctx_.state, ctx_.services));
}

// There is nothing to undo: this window changes no shared state before the remove button's handler
// runs.
void RemoveDiaryDialog::onCmdRemoveCancelClicked() {
  reject();
}

}  // namespace qb
