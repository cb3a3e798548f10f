/*
 * Asks for a new passphrase in two boxes and hands it over once. OK, or Enter as
 * PassphrasePairEnter() decides, leads to the check in onCmdBackUpPassphraseOKClicked(), which
 * moves the text into taken_, empties the boxes and accepts. The caller then fetches it with
 * takePassphrase(). The other ways out go through reject(), which leaves taken_ empty.
 */
#include "admin/backup_passphrase_dialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "admin/archive_backup_messages.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/passphrase_text.h"

namespace qb {

BackUpPassphraseDialog::BackUpPassphraseDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmBackUpPassphrase"));
  setWindowTitle(Translated(admin::msg::archive_backup::kPassphraseCaption));
  setModal(true);
  auto* prompt = MakeLabel(this, "lblBackUpPassphrasePrompt", admin::msg::archive_backup::kPassphrasePrompt);
  prompt->setWordWrap(true);
  prompt->setMinimumWidth(TwipsToPixelsX(5400));
  auto* lblPassphrase = MakeLabel(this, "lblBackUpPassphrase", admin::msg::archive_backup::kPassphrase);
  passphraseEdit_ = MakePassphraseBox(this, "txtBackUpPassphrase");
  LabelFor(lblPassphrase, passphraseEdit_);
  auto* lblAgain = MakeLabel(this, "lblBackUpAgain", admin::msg::archive_backup::kPassphraseAgain);
  passphraseAgainEdit_ = MakePassphraseBox(this, "txtBackUpAgain");
  LabelFor(lblAgain, passphraseAgainEdit_);
  okButton_ = MakeNonDefaultButton(this, "cmdBackUpPassphraseOK", admin::msg::archive_backup::kOk);
  cancelButton_ =
      MakeNonDefaultButton(this, "cmdBackUpPassphraseCancel", admin::msg::archive_backup::kCancel);
  auto* fields = new QFormLayout;
  fields->addRow(lblPassphrase, passphraseEdit_);
  fields->addRow(lblAgain, passphraseAgainEdit_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(prompt);
  top->addLayout(fields);
  top->addLayout(buttons);
  // The window takes the size its layout asks for and cannot be resized by hand.
  top->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(passphraseEdit_, passphraseAgainEdit_);
  setTabOrder(passphraseAgainEdit_, okButton_);
  setTabOrder(okButton_, cancelButton_);
  // The filter sees a key before the line edit does, which lets eventFilter() handle Enter first.
  passphraseEdit_->installEventFilter(this);
  passphraseAgainEdit_->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdBackUpPassphraseOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
}

// Also covers a window that was accepted but whose passphrase was never taken. The boxes are
// children, destroyed only after this body, so they can still be used here.
BackUpPassphraseDialog::~BackUpPassphraseDialog() {
  ClearPassphraseBox(passphraseEdit_);
  ClearPassphraseBox(passphraseAgainEdit_);
  ForgetPassphrase(taken_);
}

void BackUpPassphraseDialog::activate() {
  passphraseEdit_->setFocus();
}

bool BackUpPassphraseDialog::eventFilter(QObject* watched, QEvent* event) {
  if (PassphrasePairEnter(watched, event, passphraseEdit_, passphraseAgainEdit_,
                          [this] { onCmdBackUpPassphraseOKClicked(); }))
    return true;
  return QDialog::eventFilter(watched, event);
}

// When the check fails the window stays open and taken_ is untouched. The text must be copied
// before the boxes are cleared.
void BackUpPassphraseDialog::onCmdBackUpPassphraseOKClicked() {
  if (!NewPassphraseTyped(ctx_.messages(), passphraseEdit_, passphraseAgainEdit_,
                          admin::msg::archive_backup::NoPassphrase(),
                          admin::msg::archive_backup::PassphrasesDiffer()))
    return;
  taken_ = PassphraseOf(passphraseEdit_);
  ClearPassphraseBox(passphraseEdit_);
  ClearPassphraseBox(passphraseAgainEdit_);
  accept();
}

// Overridden because Escape and the window's close button come here too, not just Cancel.
void BackUpPassphraseDialog::reject() {
  ClearPassphraseBox(passphraseEdit_);
  ClearPassphraseBox(passphraseAgainEdit_);
  QDialog::reject();
}

std::string BackUpPassphraseDialog::takePassphrase() {
  std::string out = std::move(taken_);
  // A moved-from string has no specified content, so it is cleared explicitly; a second call then
  // returns an empty string.
  taken_.clear();
  return out;
}

}  // namespace qb
