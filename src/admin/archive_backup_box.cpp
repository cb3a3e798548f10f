/*
 * Lets a person set up the encrypted back-up, with the remembered ArchiveBackUpSetting as the
 * state that counts and the controls as a view of it. A change is made by reading the setting
 * afresh, altering one part and storing it at once; show() copies the stored values back into the
 * controls. Ticking the check box runs chooseFolder() and makeKey() for whatever is still missing.
 * Both store their own result, so a copy of the setting read before them is out of date
 * afterwards.
 */
#include "admin/archive_backup_box.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "admin/archive_backup_messages.h"
#include "admin/backup_passphrase_dialog.h"
#include "data/archive_keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"
#include "ui/archive_backup_setting.h"
#include "ui/passphrase_text.h"

namespace qb {

ArchiveBackUpBox::ArchiveBackUpBox(AppContext& ctx, QWidget* parent)
    : QGroupBox(Translated(admin::msg::archive_backup::kFrame), parent), ctx_(ctx) {
  setObjectName(QStringLiteral("fraArchiveBackUp"));
  archiveOnExitCheckBox_ = MakeCheckBox(this, "chkArchiveOnExit", admin::msg::archive_backup::kOnExit);
  archiveFolderEdit_ = new QLineEdit(this);
  archiveFolderEdit_->setObjectName(QStringLiteral("txtArchiveFolder"));
  // Read-only, so that a path gets in only through chooseFolder(), which also stores it.
  archiveFolderEdit_->setReadOnly(true);
  NameField(archiveFolderEdit_, Translated(admin::msg::archive_backup::kFolderName));
  archiveFolderButton_ = MakeNonDefaultButton(this, "cmdArchiveFolder", admin::msg::archive_backup::kBrowse);
  archiveKeepLabel_ = MakeLabel(this, "lblArchiveKeep", admin::msg::archive_backup::kKeep);
  archiveKeepSpin_ = new QSpinBox(this);
  archiveKeepSpin_->setObjectName(QStringLiteral("spnArchiveKeep"));
  archiveKeepSpin_->setRange(1, kMostBackUpsKept);
  archiveKeepSpin_->setSuffix(Translated(admin::msg::archive_backup::kKeepSuffix));
  LabelFor(archiveKeepLabel_, archiveKeepSpin_);
  // The box's own field is what a screen reader lands in.
  if (auto* field = archiveKeepSpin_->findChild<QLineEdit*>())
    NameField(field, Translated(admin::msg::archive_backup::kKeepName));
  archivePassphraseButton_ =
      MakeNonDefaultButton(this, "cmdArchivePassphrase", admin::msg::archive_backup::kChangePassphrase);
  auto* grid = new QGridLayout(this);
  grid->addWidget(archiveOnExitCheckBox_, 0, 0, 1, 3);
  grid->addWidget(archiveFolderEdit_, 1, 0, 1, 2);
  grid->addWidget(archiveFolderButton_, 1, 2);
  grid->addWidget(archiveKeepLabel_, 2, 0);
  grid->addWidget(archiveKeepSpin_, 2, 1);
  grid->addWidget(archivePassphraseButton_, 2, 2);
  grid->setColumnStretch(1, 1);
  show();
  // clicked comes only from the person, while toggled would also fire when show() calls
  // setChecked() and would start the set-up questions again.
  connect(archiveOnExitCheckBox_, &QCheckBox::clicked, this,
          [this](bool on) { onChkArchiveOnExitClicked(on); });
  connect(archiveFolderButton_, &QPushButton::clicked, this, [this] { chooseFolder(); });
  // The setting is read again for each step of the box, so storing the new count keeps the folder,
  // key and on/off state as last stored.
  connect(archiveKeepSpin_, &QSpinBox::valueChanged, this, [](int n) {
    ArchiveBackUpSetting s = RememberedArchiveBackUp();
    s.keep = n;
    RememberArchiveBackUp(s);
  });
  connect(archivePassphraseButton_, &QPushButton::clicked, this, [this] { onCmdArchivePassphraseClicked(); });
  setTabOrder(archiveOnExitCheckBox_, archiveFolderButton_);
  setTabOrder(archiveFolderButton_, archiveKeepSpin_);
  setTabOrder(archiveKeepSpin_, archivePassphraseButton_);
}

// The head of the tab chain built in the constructor; the two must change together.
QWidget* ArchiveBackUpBox::firstControl() const {
  return archiveOnExitCheckBox_;
}

QWidget* ArchiveBackUpBox::lastControl() const {
  return archivePassphraseButton_;
}

// Hides QWidget::show() within this class: it refills the controls and does not make the frame
// visible.
void ArchiveBackUpBox::show() {
  const ArchiveBackUpSetting s = RememberedArchiveBackUp();
  archiveOnExitCheckBox_->setChecked(s.on);
  const QString folder = QFile::decodeName(QByteArray::fromStdString(s.folder));
  archiveFolderEdit_->setText(QDir::toNativeSeparators(folder));
  archiveFolderEdit_->setToolTip(QDir::toNativeSeparators(folder));
  // Without the blocker setValue() would fire valueChanged and store the setting again from a mere
  // refresh. A stored count outside the spin box's range is shown clamped but not written back.
  const QSignalBlocker quiet(archiveKeepSpin_);
  archiveKeepSpin_->setValue(s.keep);
  // A passphrase can be changed only once a key exists; the first one is asked for by the check
  // box.
  archivePassphraseButton_->setEnabled(s.has_key);
}

void ArchiveBackUpBox::onChkArchiveOnExitClicked(bool on) {
  ArchiveBackUpSetting s = RememberedArchiveBackUp();
  if (on) {
    // The first time: a folder and a key, or the back-up stays off.
    const bool ready = (!s.folder.empty() || chooseFolder()) && (s.has_key || makeKey());
    // Read again because chooseFolder() and makeKey() may have stored a folder or key that the
    // first copy lacks. If a folder is chosen but the passphrase window is cancelled, the folder
    // stays stored, on becomes false and show() unticks the box.
    s = RememberedArchiveBackUp();
    s.on = ready;
  } else {
    s.on = false;
  }
  RememberArchiveBackUp(s);
  show();
}

bool ArchiveBackUpBox::chooseFolder() {
  ArchiveBackUpSetting s = RememberedArchiveBackUp();
  QFileDialog chooser(
      window(), Translated(admin::msg::archive_backup::kChooseFolder),
      s.folder.empty() ? QDir::homePath() : QFile::decodeName(QByteArray::fromStdString(s.folder)));
  chooser.setObjectName(QStringLiteral("dlgArchiveFolder"));
  chooser.setFileMode(QFileDialog::Directory);
  chooser.setOption(QFileDialog::ShowDirsOnly, true);
  const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  window()->activateWindow();
  if (chosen) {
    // Only an accepted choice reaches the setting; a cancelled chooser leaves the former folder in
    // place.
    s.folder = PathFromQString(chooser.selectedFiles().first());
    RememberArchiveBackUp(s);
  }
  show();
  return chosen;
}

bool ArchiveBackUpBox::makeKey() {
  BackUpPassphraseDialog dlg(ctx_, window());
  if (ctx_.runner.run(dlg) != QDialog::Accepted) return false;
  std::string passphrase = dlg.takePassphrase();
  ArchiveBackUpSetting s = RememberedArchiveBackUp();
  const Status st = MakeBackUpKey(passphrase, DefaultArchiveKdfCost(), &s.key);
  // Wiped before the status is looked at, so the failure path does not keep the passphrase either.
  ForgetPassphrase(passphrase);
  if (!st.ok()) {
    ctx_.messages().show(admin::msg::archive_backup::KeyNotMade());
    return false;
  }
  // The key was written into a local copy, so until this store a failure leaves the former key, if
  // there was one, in use.
  s.has_key = true;
  RememberArchiveBackUp(s);
  return true;
}

void ArchiveBackUpBox::onCmdArchivePassphraseClicked() {
  if (makeKey()) ctx_.messages().show(admin::msg::archive_backup::PassphraseChanged());
  show();
}

}  // namespace qb
