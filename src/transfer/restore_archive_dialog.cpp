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

namespace am = archive_messages;

namespace {

// A path as the user typed or chose it, without spaces at its ends.
std::string PathIn(const QLineEdit* box) {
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
  ClearPassphraseBox(txtRestorePassphrase_);
}

void RestoreArchiveDialog::buildControls() {
  lblRestorePrompt_ = MakeLabel(this, "lblRestorePrompt", am::kRestorePrompt);
  lblRestorePrompt_->setWordWrap(true);
  lblRestorePrompt_->setMinimumWidth(TwipsToPixelsX(5400));
  auto* lblFile = MakeLabel(this, "lblRestoreFile", am::kRestoreFile);
  txtRestoreFile_ = new QLineEdit(this);
  txtRestoreFile_->setObjectName(QStringLiteral("txtRestoreFile"));
  LabelFor(lblFile, txtRestoreFile_);
  cmdRestoreFile_ = MakeNonDefaultButton(this, "cmdRestoreFile", am::kBrowseFile);
  auto* lblInto = MakeLabel(this, "lblRestoreInto", am::kRestoreInto);
  txtRestoreInto_ = new QLineEdit(this);
  txtRestoreInto_->setObjectName(QStringLiteral("txtRestoreInto"));
  LabelFor(lblInto, txtRestoreInto_);
  cmdRestoreInto_ = MakeNonDefaultButton(this, "cmdRestoreInto", am::kBrowseFolder);
  auto* lblPassphrase = MakeLabel(this, "lblRestorePassphrase", am::kPassphrase);
  txtRestorePassphrase_ = MakePassphraseBox(this, "txtRestorePassphrase");
  LabelFor(lblPassphrase, txtRestorePassphrase_);
  cmdRestoreOK_ = MakeNonDefaultButton(this, "cmdRestoreOK", am::kRestore);
  cmdRestoreCancel_ = MakeNonDefaultButton(this, "cmdRestoreCancel", am::kCancel);

  fraRestoreWait_ = new QGroupBox(this);
  fraRestoreWait_->setObjectName(QStringLiteral("fraRestoreWait"));
  auto* wait_text = MakeLabel(fraRestoreWait_, "lblRestoreWait", am::kRestoreWait);
  wait_text->setWordWrap(true);
  gagRestoreGauge_ = MakeGaugeBar(fraRestoreWait_, "gagRestoreGauge");
  gauge_ = std::make_unique<ProgressGauge>(gagRestoreGauge_);
  auto* wait = new QVBoxLayout(fraRestoreWait_);
  wait->addWidget(wait_text);
  wait->addWidget(gagRestoreGauge_);
  fraRestoreWait_->hide();

  auto* grid = new QGridLayout;
  grid->addWidget(lblFile, 0, 0);
  grid->addWidget(txtRestoreFile_, 0, 1);
  grid->addWidget(cmdRestoreFile_, 0, 2);
  grid->addWidget(lblInto, 1, 0);
  grid->addWidget(txtRestoreInto_, 1, 1);
  grid->addWidget(cmdRestoreInto_, 1, 2);
  grid->addWidget(lblPassphrase, 2, 0);
  grid->addWidget(txtRestorePassphrase_, 2, 1);
  grid->setColumnMinimumWidth(1, TwipsToPixelsX(3600));
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdRestoreOK_);
  buttons->addWidget(cmdRestoreCancel_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(lblRestorePrompt_);
  top->addLayout(grid);
  top->addWidget(fraRestoreWait_);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(txtRestoreFile_, cmdRestoreFile_);
  setTabOrder(cmdRestoreFile_, txtRestoreInto_);
  setTabOrder(txtRestoreInto_, cmdRestoreInto_);
  setTabOrder(cmdRestoreInto_, txtRestorePassphrase_);
  setTabOrder(txtRestorePassphrase_, cmdRestoreOK_);
  setTabOrder(cmdRestoreOK_, cmdRestoreCancel_);
  for (QLineEdit* box : {txtRestoreFile_, txtRestoreInto_, txtRestorePassphrase_})
    box->installEventFilter(this);
  connect(cmdRestoreFile_, &QPushButton::clicked, this, [this] { onCmdRestoreFileClicked(); });
  connect(cmdRestoreInto_, &QPushButton::clicked, this, [this] { onCmdRestoreIntoClicked(); });
  connect(cmdRestoreOK_, &QPushButton::clicked, this, [this] { onCmdRestoreOKClicked(); });
  connect(cmdRestoreCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void RestoreArchiveDialog::activate() {
  txtRestoreFile_->setFocus();
}

bool RestoreArchiveDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterKey(event)) {
    // Enter moves on from box to box; in the passphrase's, the restore begins.
    if (watched == txtRestoreFile_) {
      txtRestoreInto_->setFocus();
      return true;
    }
    if (watched == txtRestoreInto_) {
      txtRestorePassphrase_->setFocus();
      return true;
    }
    if (watched == txtRestorePassphrase_) {
      onCmdRestoreOKClicked();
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
  const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  activateWindow();
  if (chosen) txtRestoreFile_->setText(QDir::toNativeSeparators(chooser.selectedFiles().first()));
  (chosen ? txtRestoreInto_ : txtRestoreFile_)->setFocus();
}

void RestoreArchiveDialog::onCmdRestoreIntoClicked() {
  QFileDialog chooser(this, Translated(am::kChooseRestoreFolder), QDir::homePath());
  chooser.setObjectName(QStringLiteral("dlgRestoreFolder"));
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly, true);
  const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  activateWindow();
  if (chosen) txtRestoreInto_->setText(QDir::toNativeSeparators(chooser.selectedFiles().first()));
  (chosen ? txtRestorePassphrase_ : txtRestoreInto_)->setFocus();
}

void RestoreArchiveDialog::onCmdRestoreOKClicked() {
  const std::string archive = PathIn(txtRestoreFile_);
  const std::string into = PathIn(txtRestoreInto_);
  if (archive.empty()) {
    ctx_.messages().show(am::NoArchiveChosen());
    txtRestoreFile_->setFocus();
    return;
  }
  if (into.empty()) {
    ctx_.messages().show(am::NoFolderChosen());
    txtRestoreInto_->setFocus();
    return;
  }
  std::string passphrase = PassphraseOf(txtRestorePassphrase_);
  ClearPassphraseBox(txtRestorePassphrase_);
  ArchiveReader reader(ctx_.env());
  Status st = reader.Open(archive);
  if (st.ok()) st = CheckRestoreTarget(ctx_.env(), into);
  if (!st.ok()) {
    ForgetPassphrase(passphrase);
    showFailure(st, true, archive, into);
    return;
  }
  fraRestoreWait_->show();
  fraRestoreWait_->repaint();
  gauge_->setMax(1000);
  gauge_->setValue(0);
  gauge_->repaint();
  st = reader.Unlock(passphrase);
  ForgetPassphrase(passphrase);
  if (st.ok())
    st = RestoreArchive(ctx_.env(), reader, into, [this](uint64_t done, uint64_t total) {
      gauge_->setValue(total == 0 ? 1000 : static_cast<long>(done * 1000 / total));
      gauge_->repaint();
    });
  fraRestoreWait_->hide();
  if (!st.ok()) {
    showFailure(st, false, archive, into);
    return;
  }
  ctx_.messages().show(am::Restored(ShownPath(into)));
  HideAndClose(*this, ctx_, QDialog::Accepted);
}

void RestoreArchiveDialog::showFailure(const Status& st, bool opening, const std::string& archive,
                                       const std::string& into) {
  QLineEdit* mend = txtRestoreFile_;
  if (st.is(err::kArchiveNotOpened)) {
    ctx_.messages().show(am::ArchiveNotOpened());
    mend = txtRestorePassphrase_;
  } else if (st.is(err::kArchiveUnknownVersion)) {
    ctx_.messages().show(am::ArchiveUnknownVersion());
  } else if (st.is(err::kArchiveTargetNotEmpty)) {
    ctx_.messages().show(am::FolderNotEmpty(ShownPath(into)));
    mend = txtRestoreInto_;
  } else if (opening) {
    ctx_.messages().show(am::ArchiveUnreadable(st.code(), ShownPath(archive)));
  } else {
    ctx_.messages().show(am::RestoreFailed(st.code()));
  }
  mend->setFocus();
  mend->selectAll();
}

void RestoreArchiveDialog::reject() {
  ClearPassphraseBox(txtRestorePassphrase_);
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

}  // namespace qb
