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
#include "ui/next_field.h"
#include "ui/passphrase_text.h"

namespace qb {

BackUpPassphraseDialog::BackUpPassphraseDialog(AppContext& ctx, QWidget* parent)
    : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmBackUpPassphrase"));
  setWindowTitle(Translated(backupmsg::kPassphraseCaption));
  setModal(true);
  auto* prompt = MakeLabel(this, "lblBackUpPassphrasePrompt", backupmsg::kPassphrasePrompt);
  prompt->setWordWrap(true);
  prompt->setMinimumWidth(TwipsToPixelsX(5400));
  auto* lblPassphrase = MakeLabel(this, "lblBackUpPassphrase", backupmsg::kPassphrase);
  txtBackUpPassphrase_ = MakePassphraseBox(this, "txtBackUpPassphrase");
  LabelFor(lblPassphrase, txtBackUpPassphrase_);
  auto* lblAgain = MakeLabel(this, "lblBackUpAgain", backupmsg::kPassphraseAgain);
  txtBackUpAgain_ = MakePassphraseBox(this, "txtBackUpAgain");
  LabelFor(lblAgain, txtBackUpAgain_);
  cmdBackUpPassphraseOK_ = MakeNonDefaultButton(this, "cmdBackUpPassphraseOK", backupmsg::kOk);
  cmdBackUpPassphraseCancel_ = MakeNonDefaultButton(this, "cmdBackUpPassphraseCancel", backupmsg::kCancel);
  auto* fields = new QFormLayout;
  fields->addRow(lblPassphrase, txtBackUpPassphrase_);
  fields->addRow(lblAgain, txtBackUpAgain_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdBackUpPassphraseOK_);
  buttons->addWidget(cmdBackUpPassphraseCancel_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(prompt);
  top->addLayout(fields);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);
  setTabOrder(txtBackUpPassphrase_, txtBackUpAgain_);
  setTabOrder(txtBackUpAgain_, cmdBackUpPassphraseOK_);
  setTabOrder(cmdBackUpPassphraseOK_, cmdBackUpPassphraseCancel_);
  txtBackUpPassphrase_->installEventFilter(this);
  txtBackUpAgain_->installEventFilter(this);
  connect(cmdBackUpPassphraseOK_, &QPushButton::clicked, this, [this] { onCmdBackUpPassphraseOKClicked(); });
  connect(cmdBackUpPassphraseCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

BackUpPassphraseDialog::~BackUpPassphraseDialog() {
  ClearPassphraseBox(txtBackUpPassphrase_);
  ClearPassphraseBox(txtBackUpAgain_);
  ForgetPassphrase(taken_);
}

void BackUpPassphraseDialog::activate() {
  txtBackUpPassphrase_->setFocus();
}

bool BackUpPassphraseDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterKey(event)) {
    if (watched == txtBackUpPassphrase_) {
      MoveToNextField(txtBackUpPassphrase_);
      return true;
    }
    if (watched == txtBackUpAgain_) {
      onCmdBackUpPassphraseOKClicked();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void BackUpPassphraseDialog::onCmdBackUpPassphraseOKClicked() {
  if (txtBackUpPassphrase_->text().isEmpty()) {
    ctx_.messages().show(backupmsg::NoPassphrase());
    txtBackUpPassphrase_->setFocus();
    return;
  }
  if (txtBackUpPassphrase_->text() != txtBackUpAgain_->text()) {
    ctx_.messages().show(backupmsg::PassphrasesDiffer());
    ClearPassphraseBox(txtBackUpPassphrase_);
    ClearPassphraseBox(txtBackUpAgain_);
    txtBackUpPassphrase_->setFocus();
    return;
  }
  taken_ = PassphraseOf(txtBackUpPassphrase_);
  ClearPassphraseBox(txtBackUpPassphrase_);
  ClearPassphraseBox(txtBackUpAgain_);
  accept();
}

void BackUpPassphraseDialog::reject() {
  ClearPassphraseBox(txtBackUpPassphrase_);
  ClearPassphraseBox(txtBackUpAgain_);
  QDialog::reject();
}

std::string BackUpPassphraseDialog::takePassphrase() {
  std::string out = std::move(taken_);
  taken_.clear();
  return out;
}

}  // namespace qb
