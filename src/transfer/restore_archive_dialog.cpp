/*
 * Asks for an archive, a folder and a passphrase, and restores the archive into that folder. The
 * restore button's handler first refuses empty paths, then opens the archive and checks the
 * folder, and only then unlocks the archive and restores it under a gauge. Failures at both stages
 * go through showFailure(), which leaves the window open with the focus in the box to correct. The
 * passphrase is taken out of its box at the start of each attempt, so a second attempt needs it
 * typed again. The window closes only after a successful restore or on reject().
 */
#include "transfer/restore_archive_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>

#include "data/archive.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "transfer/archive_window_messages.h"
#include "transfer/transfer_controls.h"
#include "ui/passphrase_text.h"

namespace qb {

namespace am = transfer::msg::archive;

namespace {

// A path as the user typed or chose it, without spaces at its ends.
std::string PathIn(const QLineEdit* box) {
  // Text made of spaces alone comes out empty, and the restore's own checks then refuse it.
  return PathFromQString(box->text().trimmed());
}

}  // namespace

RestoreArchiveDialog::RestoreArchiveDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmRestoreArchive"));
  setWindowTitle(Translated(am::kRestoreCaption));
  setModal(true);
  buildControls();
}

RestoreArchiveDialog::~RestoreArchiveDialog() {
  // Covers a dialog destroyed without passing through reject(). The box still exists at this
  // point, because child widgets are deleted by the base class's destructor, after this body.
  ClearPassphraseBox(passphraseEdit_);
}

void RestoreArchiveDialog::buildControls() {
  restorePromptLabel_ = MakeLabel(this, "lblRestorePrompt", am::kRestorePrompt);
  restorePromptLabel_->setWordWrap(true);
  // A wrapping label would settle for narrow lines; this width sets the line length and, with it,
  // how wide the window is at least.
  restorePromptLabel_->setMinimumWidth(TwipsToPixelsX(5400));
  auto* lblFile = MakeLabel(this, "lblRestoreFile", am::kRestoreFile);
  restoreFileEdit_ = new QLineEdit(this);
  restoreFileEdit_->setObjectName(QStringLiteral("txtRestoreFile"));
  LabelFor(lblFile, restoreFileEdit_);
  restoreFileButton_ = MakeNonDefaultButton(this, "cmdRestoreFile", am::kBrowseFile);
  auto* lblInto = MakeLabel(this, "lblRestoreInto", am::kRestoreInto);
  restoreIntoEdit_ = new QLineEdit(this);
  restoreIntoEdit_->setObjectName(QStringLiteral("txtRestoreInto"));
  LabelFor(lblInto, restoreIntoEdit_);
  restoreIntoButton_ = MakeNonDefaultButton(this, "cmdRestoreInto", am::kBrowseFolder);
  auto* lblPassphrase = MakeLabel(this, "lblRestorePassphrase", am::kPassphrase);
  passphraseEdit_ = MakePassphraseBox(this, "txtRestorePassphrase");
  LabelFor(lblPassphrase, passphraseEdit_);
  okButton_ = MakeNonDefaultButton(this, "cmdRestoreOK", am::kRestore);
  cancelButton_ = MakeNonDefaultButton(this, "cmdRestoreCancel", am::kCancel);

  restoreWaitPanel_ = new QGroupBox(this);
  restoreWaitPanel_->setObjectName(QStringLiteral("fraRestoreWait"));
  auto* wait_text = MakeLabel(restoreWaitPanel_, "lblRestoreWait", am::kRestoreWait);
  wait_text->setWordWrap(true);
  restoreGauge_ = MakeGaugeBar(restoreWaitPanel_, "gagRestoreGauge");
  gauge_ = std::make_unique<ProgressGauge>(restoreGauge_);
  auto* wait = new QVBoxLayout(restoreWaitPanel_);
  wait->addWidget(wait_text);
  wait->addWidget(restoreGauge_);
  restoreWaitPanel_->hide();

  auto* grid = new QGridLayout;
  grid->addWidget(lblFile, 0, 0);
  grid->addWidget(restoreFileEdit_, 0, 1);
  grid->addWidget(restoreFileButton_, 0, 2);
  grid->addWidget(lblInto, 1, 0);
  grid->addWidget(restoreIntoEdit_, 1, 1);
  grid->addWidget(restoreIntoButton_, 1, 2);
  grid->addWidget(lblPassphrase, 2, 0);
  grid->addWidget(passphraseEdit_, 2, 1);
  grid->setColumnMinimumWidth(1, TwipsToPixelsX(3600));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(restorePromptLabel_);
  top->addLayout(grid);
  top->addWidget(restoreWaitPanel_);
  top->addLayout(buttons);
  // Ties the window's size to the layout's size hint: it grows when the wait panel is shown,
  // shrinks when the panel is hidden, and cannot be resized by the user.
  top->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(restoreFileEdit_, restoreFileButton_);
  setTabOrder(restoreFileButton_, restoreIntoEdit_);
  setTabOrder(restoreIntoEdit_, restoreIntoButton_);
  setTabOrder(restoreIntoButton_, passphraseEdit_);
  setTabOrder(passphraseEdit_, okButton_);
  setTabOrder(okButton_, cancelButton_);
  for (QLineEdit* box : {restoreFileEdit_, restoreIntoEdit_, passphraseEdit_}) box->installEventFilter(this);
  connect(restoreFileButton_, &QPushButton::clicked, this, [this] { onCmdRestoreFileClicked(); });
  connect(restoreIntoButton_, &QPushButton::clicked, this, [this] { onCmdRestoreIntoClicked(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdRestoreOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
}

void RestoreArchiveDialog::activate() {
  restoreFileEdit_->setFocus();
}

// The filter is installed on the three text boxes only, so Enter on a button does not come through
// here.
bool RestoreArchiveDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterKey(event)) {
    // Enter moves on from box to box; in the passphrase's, the restore begins.
    if (watched == restoreFileEdit_) {
      restoreIntoEdit_->setFocus();
      return true;
    }
    if (watched == restoreIntoEdit_) {
      passphraseEdit_->setFocus();
      return true;
    }
    if (watched == passphraseEdit_) {
      onCmdRestoreOKClicked();
      // The key counts as handled even when the restore was refused or failed, so the same key
      // press does not reach the box or the dialog as well.
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void RestoreArchiveDialog::onCmdRestoreFileClicked() {
  QFileDialog chooser(this, Translated(am::kChooseRestoreFile), QDir::homePath());
  chooser.setObjectName(QStringLiteral("dlgRestoreFile"));
  chooser.setAcceptMode(QFileDialog::AcceptOpen);
  chooser.setFileMode(QFileDialog::ExistingFile);
  chooser.setNameFilters({Translated(am::kArchiveFiles), QStringLiteral("*")});
  // An accepted dialog with an empty selection counts as nothing chosen, which keeps first() below
  // from being called on an empty list.
  const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  // Makes this window active again before the focus is set. After a choice the focus goes on to
  // the folder's box; after a cancel it stays with the file's, whose text is left as it was.
  activateWindow();
  if (chosen) restoreFileEdit_->setText(QDir::toNativeSeparators(chooser.selectedFiles().first()));
  (chosen ? restoreIntoEdit_ : restoreFileEdit_)->setFocus();
}

// Works like the file chooser, with the passphrase box as the next stop. The folder is not judged
// here, since a path can also be typed into the box; CheckRestoreTarget() looks at it when the
// restore begins.
void RestoreArchiveDialog::onCmdRestoreIntoClicked() {
  QFileDialog chooser(this, Translated(am::kChooseRestoreFolder), QDir::homePath());
  chooser.setObjectName(QStringLiteral("dlgRestoreFolder"));
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly, true);
  const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  activateWindow();
  if (chosen) restoreIntoEdit_->setText(QDir::toNativeSeparators(chooser.selectedFiles().first()));
  (chosen ? passphraseEdit_ : restoreIntoEdit_)->setFocus();
}

void RestoreArchiveDialog::onCmdRestoreOKClicked() {
  const std::string archive = PathIn(restoreFileEdit_);
  const std::string into = PathIn(restoreIntoEdit_);
  // Both checks for empty paths come before the passphrase is taken, so a forgotten path does not
  // cost the user what was typed in the passphrase box.
  if (archive.empty()) {
    ctx_.messages().show(am::NoArchiveChosen());
    restoreFileEdit_->setFocus();
    return;
  }
  if (into.empty()) {
    ctx_.messages().show(am::NoFolderChosen());
    restoreIntoEdit_->setFocus();
    return;
  }
  // The passphrase leaves its box before anything can fail. The local copy then goes to
  // ForgetPassphrase() on both ways onward: when the checks fail, and right after Unlock().
  std::string passphrase = PassphraseOf(passphraseEdit_);
  ClearPassphraseBox(passphraseEdit_);
  ArchiveReader reader(ctx_.env());
  // Opening the archive and checking the folder come before Unlock(), so a wrong file or folder is
  // reported without the wait panel ever showing. The folder is checked only if the archive
  // opened, and st keeps the first failure.
  Status st = reader.Open(archive);
  if (st.ok()) st = CheckRestoreTarget(ctx_.env(), into);
  if (!st.ok()) {
    ForgetPassphrase(passphrase);
    showFailure(st, true, archive, into);
    return;
  }
  restoreWaitPanel_->show();
  // Unlock() and the restore both run before the event loop is reached again, so the panel must be
  // painted now to be seen at all.
  restoreWaitPanel_->repaint();
  gauge_->setMax(1000);
  gauge_->setValue(0);
  gauge_->repaint();
  st = reader.Unlock(passphrase);
  // Done before the result is looked at, so it happens whether or not the unlocking worked. The
  // restore needs only the unlocked reader, and the passphrase is not kept through the long part
  // of the work.
  ForgetPassphrase(passphrase);
  if (st.ok())
    st = RestoreArchive(ctx_.env(), reader, into, [this](uint64_t done, uint64_t total) {
      // The gauge counts in thousandths, which fit a long where the uint64_t amounts might not.
      // The multiplication comes first because the division drops fractions: 300 of 1200 gives
      // 300000 / 1200 = 250, while 300 / 1200 would already be 0. A total of 0 shows as full and
      // avoids dividing by zero.
      gauge_->setValue(total == 0 ? 1000 : static_cast<long>(done * 1000 / total));
      gauge_->repaint();
    });
  restoreWaitPanel_->hide();
  if (!st.ok()) {
    showFailure(st, false, archive, into);
    return;
  }
  ctx_.messages().show(am::Restored(ShownPath(into)));
  HideAndClose(*this, ctx_, QDialog::Accepted);
}

void RestoreArchiveDialog::showFailure(const Status& st, bool opening, const std::string& archive,
                                       const std::string& into) {
  // `mend` is the box that gets the focus at the end: the archive's unless the cause points to the
  // passphrase or the folder. Causes with a message of their own are tried first, at whichever
  // stage they arose; `opening` only chooses between the two general messages for the rest.
  QLineEdit* mend = restoreFileEdit_;
  if (st.is(err::kArchiveNotOpened)) {
    ctx_.messages().show(am::ArchiveNotOpened());
    mend = passphraseEdit_;
  } else if (st.is(err::kArchiveUnknownVersion)) {
    ctx_.messages().show(am::ArchiveUnknownVersion());
  } else if (st.is(err::kArchiveTargetNotEmpty)) {
    ctx_.messages().show(am::FolderNotEmpty(ShownPath(into)));
    mend = restoreIntoEdit_;
  } else if (opening) {
    ctx_.messages().show(am::ArchiveUnreadable(st.code(), ShownPath(archive)));
  } else {
    ctx_.messages().show(am::RestoreFailed(st.code()));
  }
  mend->setFocus();
  // With the text selected, typing replaces the path that was refused.
  mend->selectAll();
}

void RestoreArchiveDialog::reject() {
  // Done here and not left to the destructor, because the dialog object can live on after its
  // window has closed.
  ClearPassphraseBox(passphraseEdit_);
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

}  // namespace qb
