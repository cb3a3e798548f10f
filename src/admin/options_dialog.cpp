#include "admin/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>

#include "admin/admin_messages.h"
#include "admin/archive_backup_box.h"
#include "admin/diary_names.h"
#include "admin/drive_folder_box.h"
#include "admin/focus_leave_watcher.h"
#include "data/diary_admin.h"
#include "data/registry.h"
#include "platform/numbers.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/language_setting.h"
#include "ui/registry_guard.h"
#include "ui/spelling.h"

namespace qb {

namespace {

// The dialog's layout, in twips.
constexpr int kWidth = 6360;
constexpr int kMargin = twips::kWideMargin;
constexpr int kRowHeight = 330;
constexpr int kAutoDateTop = 240;
constexpr int kBackUpTop = 720;
constexpr int kEncryptionTop = 1200;
constexpr int kEncryptionWidth = 3480;
constexpr int kLengthOfWidth = 1620;
constexpr int kFieldWidth = 660;
constexpr int kWordsWidth = 660;
constexpr int kButtonWidth = twips::kButtonWidth;
constexpr int kButtonHeight = 405;
constexpr int kDrivesTop = 1920;
constexpr int kDrivesHeight = 1500;
constexpr int kFoot = 435;  // from OK's bottom edge to the window's
constexpr int kLanguageLabelWidth = 1740;
constexpr int kLanguageWidth = 1800;
// Nothing longer is a threshold, and a sign and four digits must fit.
constexpr int kThresholdFieldLength = 6;

QString Text(const char* text) {
  return Translated(text);
}

}  // namespace

OptionsDialog::OptionsDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmOptions"));
  setWindowTitle(Text(adminmsg::kOptionsCaption));
  setModal(true);
  buildControls();
  placeControls();
  showSettings();
  // Connected after the opening values are in, so opening moves no focus and
  // shows no warning.
  connect(chkEncryption_, &QCheckBox::toggled, this, [this](bool on) { onChkEncryptionToggled(on); });
  connect(chkEncryption_, &QCheckBox::clicked, this, [this](bool on) { onChkEncryptionClicked(on); });
  connect(chkBackUpOnExit_, &QCheckBox::clicked, this, [this](bool on) { onChkBackUpOnExitClicked(on); });
  connect(cmdOptionOK_, &QPushButton::clicked, this, [this] { onCmdOptionOKClicked(); });

  setTabOrder(chkAutoDate_, chkBackUpOnExit_);
  setTabOrder(chkBackUpOnExit_, chkEncryption_);
  setTabOrder(chkEncryption_, txtEncryption_);
  setTabOrder(txtEncryption_, drives_->firstButton());
  setTabOrder(drives_->firstButton(), drives_->lastButton());
  setTabOrder(drives_->lastButton(), cboSpellingLanguage_);
  setTabOrder(cboSpellingLanguage_, cboLanguage_);
  setTabOrder(cboLanguage_, archive_->firstControl());
  setTabOrder(archive_->lastControl(), cmdOptionOK_);
  chkAutoDate_->setFocus();
  watcher_ = new FocusLeaveWatcher(
      this, [this](QWidget* left, QWidget*) { return left != txtEncryption_ || leaveThreshold(); });
}

OptionsDialog::~OptionsDialog() {
  // Children lose the focus while they are destroyed; no rule must see it.
  watcher_->stop();
}

void OptionsDialog::buildControls() {
  auto check = [this](const char* name, const char* text) { return MakeCheckBox(this, name, text); };
  chkAutoDate_ = check("chkAutoDate", adminmsg::kAutoDate);
  chkBackUpOnExit_ = check("chkBackUpOnExit", adminmsg::kBackUpOnExit);
  chkEncryption_ = check("chkEncryption", adminmsg::kEncryption);
  lblContOfEncryption_ = MakeLabel(this, "lblContOfEncryption", adminmsg::kContOfEncryption);
  lblContOfEncryption2_ = MakeLabel(this, "lblContOfEncryption2", adminmsg::kContOfEncryption2);
  txtEncryption_ = new QLineEdit(this);
  txtEncryption_->setObjectName(QStringLiteral("txtEncryption"));
  txtEncryption_->setMaxLength(kThresholdFieldLength);
  txtEncryption_->installEventFilter(this);
  NameField(txtEncryption_, Translated(adminmsg::kEncryptionName));
  drives_ = new DriveFolderBox(ctx_, this);
  lblSpellingLanguage_ = MakeLabel(this, "lblSpellingLanguage", adminmsg::kSpellingLanguage);
  cboSpellingLanguage_ = new QComboBox(this);
  cboSpellingLanguage_->setObjectName(QStringLiteral("cboSpellingLanguage"));
  LabelFor(lblSpellingLanguage_, cboSpellingLanguage_);
  if (Spelling* sp = ctx_.spelling; sp != nullptr && sp->available()) {
    cboSpellingLanguage_->addItems(sp->languages());
    cboSpellingLanguage_->setCurrentIndex(static_cast<int>(sp->languages().indexOf(sp->language())));
    connect(cboSpellingLanguage_, &QComboBox::activated, this,
            [this, sp](int i) { sp->setLanguage(cboSpellingLanguage_->itemText(i)); });
  } else {
    // Nothing to choose among: no dictionary is installed.
    lblSpellingLanguage_->hide();
    cboSpellingLanguage_->hide();
  }
  lblLanguage_ = MakeLabel(this, "lblLanguage", adminmsg::kLanguage);
  cboLanguage_ = new QComboBox(this);
  cboLanguage_->setObjectName(QStringLiteral("cboLanguage"));
  LabelFor(lblLanguage_, cboLanguage_);
  // Each language by its own name, as a person who reads only that one
  // looks for it.
  cboLanguage_->addItem(Text(adminmsg::kLanguageAutomatic), QString());
  cboLanguage_->addItem(QStringLiteral("English"), QStringLiteral("en"));
  cboLanguage_->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
  cboLanguage_->addItem(QStringLiteral(u"Fran\u00e7ais"), QStringLiteral("fr"));
  cboLanguage_->setCurrentIndex(std::max(0, cboLanguage_->findData(LanguageChoice())));
  cboLanguage_->setToolTip(Text(adminmsg::kLanguageNextStart));
  connect(cboLanguage_, &QComboBox::activated, this,
          [this](int i) { KeepLanguageChoice(cboLanguage_->itemData(i).toString()); });
  archive_ = new ArchiveBackUpBox(ctx_, this);
  cmdOptionOK_ = MakeButton(this, "cmdOptionOK", adminmsg::kOkButton);
}

void OptionsDialog::placeControls() {
  const int inner = kWidth - 2 * kMargin;
  PlaceTwips(chkAutoDate_, kMargin, kAutoDateTop, inner, kRowHeight);
  PlaceTwips(chkBackUpOnExit_, kMargin, kBackUpTop, inner, kRowHeight);
  PlaceTwips(chkEncryption_, kMargin, kEncryptionTop, WidthForTextTwips(chkEncryption_, kEncryptionWidth),
             kRowHeight);
  const int second_row = kEncryptionTop + kRowHeight + 60;
  const int indent = kMargin + 300;
  PlaceTwips(lblContOfEncryption_, indent, second_row, kLengthOfWidth, kRowHeight);
  PlaceTwips(txtEncryption_, indent + kLengthOfWidth, second_row, kFieldWidth, kRowHeight);
  PlaceTwips(lblContOfEncryption2_, indent + kLengthOfWidth + kFieldWidth + 90, second_row,
             WidthForTextTwips(lblContOfEncryption2_, kWordsWidth), kRowHeight);
  // The drive frame is as tall as its rows need in this font; OK and the
  // window's foot follow it.
  const int drives_height = std::max(kDrivesHeight, PixelsToTwipsY(drives_->sizeHint().height()));
  PlaceTwips(drives_, kMargin, kDrivesTop, inner, drives_height);
  // The language of the windows under the drives.
  const int language_top = kDrivesTop + drives_height + 120;
  PlaceTwips(lblLanguage_, kMargin, language_top + 30, kLanguageLabelWidth, kRowHeight);
  PlaceTwips(cboLanguage_, kMargin + kLanguageLabelWidth, language_top, kLanguageWidth, kRowHeight + 30);
  // The encrypted back-up under the language, as tall as its rows need.
  const int archive_top = language_top + kRowHeight + 30 + 120;
  const int archive_height = PixelsToTwipsY(archive_->sizeHint().height());
  PlaceTwips(archive_, kMargin, archive_top, inner, archive_height);
  const int button_top = archive_top + archive_height + 120;
  // The spelling language beside OK.
  PlaceTwips(lblSpellingLanguage_, kMargin, button_top + 60, kLanguageLabelWidth, kRowHeight);
  PlaceTwips(cboSpellingLanguage_, kMargin + kLanguageLabelWidth, button_top + 30, kLanguageWidth,
             kRowHeight + 30);
  PlaceTwips(cmdOptionOK_, kWidth - kMargin - kButtonWidth, button_top, kButtonWidth, kButtonHeight);
  setFixedSize(TwipsSize(kWidth, button_top + kButtonHeight + kFoot));
}

void OptionsDialog::showSettings() {
  const OpenDiaryState& s = ctx_.state;
  chkAutoDate_->setChecked(s.VerifyDateAtStartup == 1);
  chkBackUpOnExit_->setChecked(s.BackupOnExit == 1);
  txtEncryption_->setText(QString::number(s.GaugeThresholdWords));
  chkEncryption_->setChecked(s.GaugeThresholdWords > 0);
  txtEncryption_->setEnabled(s.GaugeThresholdWords > 0);
}

bool OptionsDialog::thresholdInRange() const {
  const double words = LeadingNumber(FromQString(txtEncryption_->text()));
  return words >= 0 && words <= kMaxWords;
}

bool OptionsDialog::leaveThreshold() {
  if (!thresholdInRange()) {
    ctx_.messages().show(adminmsg::InvalidSetting());
    txtEncryption_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (LeadingNumber(FromQString(txtEncryption_->text())) == 0) {
    txtEncryption_->setText(QStringLiteral("0"));
    chkEncryption_->setChecked(false);
  }
  return true;
}

void OptionsDialog::onChkEncryptionToggled(bool on) {
  txtEncryption_->setEnabled(on);
  if (on && isVisible()) txtEncryption_->setFocus(Qt::OtherFocusReason);
}

void OptionsDialog::onChkEncryptionClicked(bool on) {
  // The click that left a refused threshold does not change the box.
  if (watcher_->takeRefusedClick(chkEncryption_)) chkEncryption_->setChecked(!on);
}

void OptionsDialog::onChkBackUpOnExitClicked(bool on) {
  if (watcher_->takeRefusedClick(chkBackUpOnExit_)) {
    chkBackUpOnExit_->setChecked(!on);
    return;
  }
  if (!on) ctx_.messages().show(adminmsg::BackupWarning());
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtEncryption_ && IsEnterKey(event)) {
    cmdOptionOK_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void OptionsDialog::onCmdOptionOKClicked() {
  if (watcher_->takeRefusedClick(cmdOptionOK_)) return;
  const bool gauge = chkEncryption_->isChecked();
  // A threshold never left (one the registry brought in) is checked here.
  if (gauge && !thresholdInRange()) {
    ctx_.messages().show(adminmsg::InvalidSetting());
    txtEncryption_->setFocus(Qt::OtherFocusReason);
    return;
  }
  OpenDiaryState& s = ctx_.state;
  if (!RegistryWritable(ctx_)) {
    reject();
    return;
  }
  const int verify_before = s.VerifyDateAtStartup, gauge_before = s.GaugeThresholdWords;
  s.VerifyDateAtStartup = chkAutoDate_->isChecked() ? 1 : 0;
  s.BackupOnExit = chkBackUpOnExit_->isChecked() ? 1 : 0;
  // Halves go to the even number, as the wizard rounds its words setting.
  s.GaugeThresholdWords =
      gauge ? static_cast<int>(std::nearbyint(LeadingNumber(FromQString(txtEncryption_->text())))) : 0;
  if (!WriteRegistry(s, ctx_.services).ok()) {
    // The registry keeps the old settings, and so does memory; back-ups stay
    // off after a registry failure, as everywhere.
    s.VerifyDateAtStartup = verify_before;
    s.GaugeThresholdWords = gauge_before;
    reject();
    return;
  }
  accept();
}

}  // namespace qb
