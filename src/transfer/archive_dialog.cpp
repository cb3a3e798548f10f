/*
 * Asks for a passphrase twice and for a target file, then writes the installation's members into
 * an encrypted archive there. OK or Enter in the second box leads through the passphrase check and
 * the file chooser to runArchive, which lists the members, derives the opening from the passphrase
 * and writes, each step only if the one before worked. The passphrase leaves the boxes just before
 * that work and is forgotten as soon as the opening has been made. A failed archive leaves the
 * dialog open with empty boxes; success closes it.
 */
#include "transfer/archive_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <chrono>
#include <filesystem>
#include <system_error>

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

// Compares the folders themselves, not their spelling, so a symbolic link or a relative path to
// the installation is recognised too. A folder that cannot be looked up gives false.
bool IsInstallationFolder(const std::string& folder, const std::string& installation) {
  std::error_code ec;
  return std::filesystem::equivalent(folder, installation, ec) && !ec;
}

// "Quillbook 2027-01-03.qba": a name that sorts by the day it was made.
QString DefaultArchiveName(const DateTime& now) {
  // The zero padding is what makes the names sort by day: unpadded, "2027-10-1" would come before
  // "2027-2-1".
  return QStringLiteral("Quillbook %1-%2-%3.%4")
      .arg(now.date.year, 4, 10, QLatin1Char('0'))
      .arg(now.date.month, 2, 10, QLatin1Char('0'))
      .arg(now.date.day, 2, 10, QLatin1Char('0'))
      .arg(QString::fromLatin1(am::kArchiveSuffix));
}

int64_t SecondsSince1970() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

}  // namespace

ArchiveDialog::ArchiveDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmArchive"));
  setWindowTitle(Translated(am::kArchiveCaption));
  setModal(true);
  buildControls();
}

// Covers a dialog destroyed without passing through reject() or runArchive.
ArchiveDialog::~ArchiveDialog() {
  clearPassphrases();
}

void ArchiveDialog::buildControls() {
  archivePromptLabel_ = MakeLabel(this, "lblArchivePrompt", am::kArchivePrompt);
  archivePromptLabel_->setWordWrap(true);
  archivePromptLabel_->setMinimumWidth(TwipsToPixelsX(5400));
  auto* lblPassphrase = MakeLabel(this, "lblArchivePassphrase", am::kPassphrase);
  passphraseEdit_ = MakePassphraseBox(this, "txtArchivePassphrase");
  LabelFor(lblPassphrase, passphraseEdit_);
  auto* lblAgain = MakeLabel(this, "lblArchiveAgain", am::kPassphraseAgain);
  passphraseAgainEdit_ = MakePassphraseBox(this, "txtArchiveAgain");
  LabelFor(lblAgain, passphraseAgainEdit_);
  okButton_ = MakeNonDefaultButton(this, "cmdArchiveOK", am::kSaveArchive);
  cancelButton_ = MakeNonDefaultButton(this, "cmdArchiveCancel", am::kCancel);

  archiveWaitPanel_ = new QGroupBox(this);
  archiveWaitPanel_->setObjectName(QStringLiteral("fraArchiveWait"));
  auto* wait_text = MakeLabel(archiveWaitPanel_, "lblArchiveWait", am::kArchiveWait);
  wait_text->setWordWrap(true);
  archiveGauge_ = MakeGaugeBar(archiveWaitPanel_, "gagArchiveGauge");
  gauge_ = std::make_unique<ProgressGauge>(archiveGauge_);
  auto* wait = new QVBoxLayout(archiveWaitPanel_);
  wait->addWidget(wait_text);
  wait->addWidget(archiveGauge_);
  archiveWaitPanel_->hide();

  auto* fields = new QFormLayout;
  fields->addRow(lblPassphrase, passphraseEdit_);
  fields->addRow(lblAgain, passphraseAgainEdit_);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(archivePromptLabel_);
  top->addLayout(fields);
  top->addWidget(archiveWaitPanel_);
  top->addLayout(buttons);
  // Ties the window to its layout's size: it grows when the wait panel is shown, shrinks when the
  // panel is hidden, and cannot be resized by hand.
  top->setSizeConstraint(QLayout::SetFixedSize);

  setTabOrder(passphraseEdit_, passphraseAgainEdit_);
  setTabOrder(passphraseAgainEdit_, okButton_);
  setTabOrder(okButton_, cancelButton_);
  // A filter sees a key before the box and the dialog do, so eventFilter decides what Enter means
  // in these two boxes.
  passphraseEdit_->installEventFilter(this);
  passphraseAgainEdit_->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdArchiveOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
}

void ArchiveDialog::activate() {
  passphraseEdit_->setFocus();
}

bool ArchiveDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the first box moves on; in the second, the archive is written.
  if (PassphrasePairEnter(watched, event, passphraseEdit_, passphraseAgainEdit_,
                          [this] { onCmdArchiveOKClicked(); }))
    return true;
  return QDialog::eventFilter(watched, event);
}

void ArchiveDialog::clearPassphrases() {
  ClearPassphraseBox(passphraseEdit_);
  ClearPassphraseBox(passphraseAgainEdit_);
}

void ArchiveDialog::onCmdArchiveOKClicked() {
  if (!NewPassphraseTyped(ctx_.messages(), passphraseEdit_, passphraseAgainEdit_, am::NoPassphrase(),
                          am::PassphrasesDiffer()))
    return;
  // The file is chosen while the passphrase is still in the boxes, so that cancelling the chooser
  // loses nothing and OK can be tried again.
  const std::string path = chooseFile();
  if (path.empty()) {
    okButton_->setFocus();
    return;
  }
  std::string passphrase = PassphraseOf(passphraseEdit_);
  // From here the local string holds the passphrase; runArchive takes it by non-const reference so
  // that it can wipe this very string and not a copy.
  clearPassphrases();
  runArchive(passphrase, path);
}

std::string ArchiveDialog::chooseFile() {
  // Each round opens a new chooser, until the user cancels or picks a file outside the
  // installation folder. The refusal is shown before the next round begins.
  for (;;) {
    QFileDialog chooser(this, Translated(am::kChooseArchive), QDir::homePath());
    chooser.setObjectName(QStringLiteral("dlgArchiveFile"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setNameFilter(Translated(am::kArchiveFiles));
    // Added by the chooser to a name typed without a suffix: "March" becomes "March.qba".
    chooser.setDefaultSuffix(QString::fromLatin1(am::kArchiveSuffix));
    chooser.selectFile(DefaultArchiveName(ctx_.clock().Now()));
    const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
    activateWindow();
    if (!chosen) return {};
    std::string path = PathFromQString(chooser.selectedFiles().first());
    const std::string folder = DirName(path);
    if (!IsInstallationFolder(folder, ctx_.state.AppPath)) return path;
    ctx_.messages().show(am::IntoInstallation(ShownPath(folder)));
  }
}

void ArchiveDialog::runArchive(std::string& passphrase, const std::string& path) {
  archiveWaitPanel_->show();
  // Painted at once, because the work below starts before control returns to the event loop.
  archiveWaitPanel_->repaint();
  // The gauge counts thousandths of the whole, whatever the archive's size: 3 of 8 done gives 3000
  // / 8 = 375. A total of 0 shows as full and avoids a division by zero.
  gauge_->setMax(1000);
  gauge_->setValue(0);
  gauge_->repaint();
  std::vector<ArchiveMember> members;
  const Result<std::vector<ArchiveMember>> listed = InstallationMembers(ctx_.env(), ctx_.state, 0);
  // st carries the first failure through the whole method: each later step runs only while it is
  // Ok, so the message at the end names the step that stopped the work.
  Status st = listed.status();
  if (listed.ok()) members = *listed;
  ArchiveOpening opening;
  if (st.ok()) st = PassphraseOpening(passphrase, DefaultArchiveKdfCost(), &opening);
  // Outside the checks on purpose: the passphrase is forgotten after a failure as well.
  // WriteArchive needs only the opening made from it.
  ForgetPassphrase(passphrase);
  if (st.ok())
    st = WriteArchive(ctx_.env(), path, opening, members, SecondsSince1970(),
                      [this](uint64_t done, uint64_t total) {
                        gauge_->setValue(total == 0 ? 1000 : static_cast<long>(done * 1000 / total));
                        gauge_->repaint();
                      });
  archiveWaitPanel_->hide();
  if (!st.ok()) {
    ctx_.messages().show(am::ArchiveFailed(st.code(), ShownPath(path)));
    // The boxes were emptied before the work began, so another attempt starts with typing the
    // passphrase again.
    cancelButton_->setFocus();
    return;
  }
  ctx_.messages().show(am::Archived(ShownPath(path)));
  HideAndClose(*this, ctx_, QDialog::Accepted);
}

// Cancel, Esc and the title bar's close button all arrive here, so each of them empties the boxes
// before the dialog goes.
void ArchiveDialog::reject() {
  clearPassphrases();
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

}  // namespace qb
