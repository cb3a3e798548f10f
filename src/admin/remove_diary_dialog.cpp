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
  setWindowTitle(Text(adminmsg::kRemoveCaption));
  setModal(true);
  buildControls();
  placeControls();

  const RegistryRow* row = currentRow();
  const bool has_password = row != nullptr && !row->PasswordCode.empty();
  lblRemoveName_->setText(
      Translated(adminmsg::RemoveNameLabel(row != nullptr ? row->OwnerName : std::string(), has_password)));
  fitNameLabel();
  lblRemoveInst2_->setVisible(has_password);
  txtRemovePassword_->setVisible(has_password);
  cmdRemoveOK_->setEnabled(!has_password);

  setTabOrder(txtRemovePassword_, cmdRemoveOK_);
  setTabOrder(cmdRemoveOK_, cmdRemoveCancel_);
  if (has_password) {
    txtRemovePassword_->setFocus();
  } else {
    cmdRemoveOK_->setFocus();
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
  lblRemoveInstr_ = addLabel("lblRemoveInstr", Text(adminmsg::kRemoveInstr));
  lblRemoveWarning_ = addLabel("lblRemoveWarning", Text(adminmsg::kRemoveWarning));
  lblRemoveName_ = addLabel("lblRemoveName", QString());
  lblRemoveInst2_ = addLabel("lblRemoveInst2", Text(adminmsg::kRemoveVerifyLabel));
  lblRemoveInst2_->setWordWrap(false);
  lblRemoveCancel_ = addLabel("lblRemoveCancel", Text(adminmsg::kRemoveCancelLabel));

  txtRemovePassword_ = new QLineEdit(this);
  txtRemovePassword_->setObjectName(QStringLiteral("txtRemovePassword"));
  LabelFor(lblRemoveInst2_, txtRemovePassword_);
  txtRemovePassword_->setMaxLength(kPasswordMaxLength);
  txtRemovePassword_->setEchoMode(QLineEdit::Password);
  // Styles differ in their mask character; this dialog has always shown '*'.
  txtRemovePassword_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
  txtRemovePassword_->setValidator(new StorableTextValidator(false, txtRemovePassword_));
  txtRemovePassword_->installEventFilter(this);
  connect(txtRemovePassword_, &QLineEdit::textChanged, this, [this] { onTxtRemovePasswordChanged(); });

  cmdRemoveOK_ = MakeButton(this, "cmdRemoveOK", adminmsg::kRemoveButton);
  cmdRemoveCancel_ = MakeButton(this, "cmdRemoveCancel", adminmsg::kCancelButton);
  connect(cmdRemoveOK_, &QPushButton::clicked, this, [this] { onCmdRemoveOKClicked(); });
  connect(cmdRemoveCancel_, &QPushButton::clicked, this, [this] { onCmdRemoveCancelClicked(); });
}

void RemoveDiaryDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(lblRemoveInstr_, kMargin, kInstrTop, kTextWidth, kInstrHeight);
  PlaceTwips(lblRemoveWarning_, kMargin, kWarningTop, kTextWidth, kWarningHeight);
  PlaceTwips(lblRemoveName_, kMargin, kNameTop, kTextWidth, kNameHeight);
  const int verify_width = WidthForTextTwips(lblRemoveInst2_, kVerifyLabelWidth);
  PlaceTwips(lblRemoveInst2_, kMargin, kVerifyTop, verify_width, kRowHeight);
  PlaceTwips(txtRemovePassword_, kMargin + verify_width, kVerifyTop, kPasswordWidth, kRowHeight);
  PlaceTwips(cmdRemoveOK_, kButtonLeft, kNameTop, kButtonWidth, kButtonHeight);
  PlaceTwips(lblRemoveCancel_, kMargin, kCancelTop - 120, kTextWidth, kNameHeight);
  PlaceTwips(cmdRemoveCancel_, kButtonLeft, kCancelTop, kButtonWidth, kButtonHeight);
}

// The sentence was laid out for a name of a usual length. A longer one
// widens the label to its longest word and makes it as tall as its lines;
// the controls beside and below it move over.
void RemoveDiaryDialog::fitNameLabel() {
  const QFontMetrics metrics(lblRemoveName_->font());
  int widest = 0;
  for (const QString& word : lblRemoveName_->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    widest = std::max(widest, metrics.horizontalAdvance(word) + kWordSlack);
  const QRect at = lblRemoveName_->geometry();
  const int wider = std::max(0, widest - at.width());
  const int taller = std::max(0, lblRemoveName_->heightForWidth(at.width() + wider) - at.height());
  if (wider == 0 && taller == 0) return;
  lblRemoveName_->setGeometry(at.x(), at.y(), at.width() + wider, at.height() + taller);
  cmdRemoveOK_->move(cmdRemoveOK_->x() + wider, cmdRemoveOK_->y());
  cmdRemoveCancel_->move(cmdRemoveCancel_->x() + wider, cmdRemoveCancel_->y() + taller);
  for (QWidget* below : {static_cast<QWidget*>(lblRemoveInst2_), static_cast<QWidget*>(txtRemovePassword_),
                         static_cast<QWidget*>(lblRemoveCancel_)})
    below->move(below->x(), below->y() + taller);
  setFixedSize(width() + wider, height() + taller);
}

const RegistryRow* RemoveDiaryDialog::currentRow() const {
  const OpenDiaryState& s = ctx_.state;
  if (s.CurrentDiary < 1 || s.CurrentDiary > s.DiaryCount || s.CurrentDiary > kMaxDiaries) return nullptr;
  return &s.Row(s.CurrentDiary);
}

bool RemoveDiaryDialog::typedSomething() const {
  return !TrimSpaces(FromQString(txtRemovePassword_->text())).empty();
}

void RemoveDiaryDialog::onTxtRemovePasswordChanged() {
  cmdRemoveOK_->setEnabled(typedSomething());
}

bool RemoveDiaryDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtRemovePassword_ && IsEnterKey(event)) {
    (typedSomething() ? cmdRemoveOK_ : cmdRemoveCancel_)->setFocus(Qt::OtherFocusReason);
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
  const bool matches = PasswordMatches(FromQString(txtRemovePassword_->text()), row->PasswordCode);
  // The typed password has done its work; it is not kept in the window.
  txtRemovePassword_->clear();
  if (!matches) {
    ctx_.messages().show(adminmsg::InvalidCurrentPassword());
    CloseDiaryState(s);
    reject();
    return;
  }
  const std::string owner = row->OwnerName;
  if (ctx_.messages().show(adminmsg::AreYouSure(owner)) != Answer::Yes) {
    reject();
    return;
  }
  if (!RemoveCurrentRow()) {
    reject();
    return;
  }
  ctx_.messages().show(adminmsg::DiaryRemoved(owner));
  // The editor is emptied next; that is no edit of an entry.
  s.SuppressChangeOnce = true;
  accept();
}

bool RemoveDiaryDialog::RemoveCurrentRow() {
  return RemoveCurrentDiaryRow(ctx_.state, ctx_.services).ok();
}

void RemoveDiaryDialog::onCmdRemoveCancelClicked() {
  reject();
}

}  // namespace qb
