/*
 * Edits the program-wide settings in a fixed-size modal window, laid out from the top down in
 * twips. The check boxes and the threshold are loaded from the shared open-diary state and go back
 * to it only through OK, which then writes the registry. The two language lists act at once when
 * the user picks an entry, without OK. A FocusLeaveWatcher runs leaveThreshold when the focus
 * leaves the threshold field; the click handlers then ask it whether their click was the one that
 * left a refused value, and if so undo or ignore it.
 */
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
#include "ui/report.h"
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
// The second encryption row starts at 1200 + 330 + 60 = 1590 and ends at 1920, so the drive frame
// begins exactly where that row ends. It has to move with any change to the rows above.
constexpr int kDrivesTop = 1920;
// A least height; placeControls takes the frame's own size hint when that is larger.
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
  setWindowTitle(Text(admin::msg::kOptionsCaption));
  setModal(true);
  // placeControls measures the widgets and showSettings fills them, so buildControls must come
  // first.
  buildControls();
  placeControls();
  showSettings();
  // Connected after the opening values are in, so opening moves no focus and
  // shows no warning.
  connect(encryptionCheckBox_, &QCheckBox::toggled, this, [this](bool on) { onChkEncryptionToggled(on); });
  // toggled also fires when code changes the box, clicked only when the user does. Enabling the
  // field must follow both; undoing a refused click belongs to the user's click alone.
  connect(encryptionCheckBox_, &QCheckBox::clicked, this, [this](bool on) { onChkEncryptionClicked(on); });
  connect(backUpOnExitCheckBox_, &QCheckBox::clicked, this,
          [this](bool on) { onChkBackUpOnExitClicked(on); });
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdOptionOKClicked(); });

  setTabOrder(autoDateCheckBox_, backUpOnExitCheckBox_);
  setTabOrder(backUpOnExitCheckBox_, encryptionCheckBox_);
  setTabOrder(encryptionCheckBox_, encryptionEdit_);
  setTabOrder(encryptionEdit_, drives_->firstButton());
  setTabOrder(drives_->firstButton(), drives_->lastButton());
  setTabOrder(drives_->lastButton(), spellingLanguageCombo_);
  setTabOrder(spellingLanguageCombo_, languageCombo_);
  setTabOrder(languageCombo_, archive_->firstControl());
  setTabOrder(archive_->lastControl(), okButton_);
  autoDateCheckBox_->setFocus();
  // Any widget but the threshold field may be left freely; for that field the result of
  // leaveThreshold decides, and false counts as refused.
  watcher_ = new FocusLeaveWatcher(
      this, [this](QWidget* left, QWidget*) { return left != encryptionEdit_ || leaveThreshold(); });
}

OptionsDialog::~OptionsDialog() {
  // Children lose the focus while they are destroyed; no rule must see it.
  watcher_->stop();
}

void OptionsDialog::buildControls() {
  auto check = [this](const char* name, const char* text) { return MakeCheckBox(this, name, text); };
  autoDateCheckBox_ = check("chkAutoDate", admin::msg::kAutoDate);
  backUpOnExitCheckBox_ = check("chkBackUpOnExit", admin::msg::kBackUpOnExit);
  encryptionCheckBox_ = check("chkEncryption", admin::msg::kEncryption);
  encryptionNoteLabel_ = MakeLabel(this, "lblContOfEncryption", admin::msg::kContOfEncryption);
  encryptionNote2Label_ = MakeLabel(this, "lblContOfEncryption2", admin::msg::kContOfEncryption2);
  encryptionEdit_ = new QLineEdit(this);
  encryptionEdit_->setObjectName(QStringLiteral("txtEncryption"));
  encryptionEdit_->setMaxLength(kThresholdFieldLength);
  encryptionEdit_->installEventFilter(this);
  NameField(encryptionEdit_, Translated(admin::msg::kEncryptionName));
  drives_ = new DriveFolderBox(ctx_, this);
  spellingLanguageLabel_ = MakeLabel(this, "lblSpellingLanguage", admin::msg::kSpellingLanguage);
  spellingLanguageCombo_ = new QComboBox(this);
  spellingLanguageCombo_->setObjectName(QStringLiteral("cboSpellingLanguage"));
  LabelFor(spellingLanguageLabel_, spellingLanguageCombo_);
  if (Spelling* sp = ctx_.spelling; sp != nullptr && sp->available()) {
    spellingLanguageCombo_->addItems(sp->languages());
    // indexOf gives -1 when the current language is not among the installed ones, which leaves the
    // list with no entry selected.
    spellingLanguageCombo_->setCurrentIndex(static_cast<int>(sp->languages().indexOf(sp->language())));
    // activated fires on the user's choice only, so the index set above does not store a language.
    // The handler keeps the raw Spelling pointer, which must outlive this dialog.
    connect(spellingLanguageCombo_, &QComboBox::activated, this,
            [this, sp](int i) { sp->setLanguage(spellingLanguageCombo_->itemText(i)); });
  } else {
    // Nothing to choose among: no dictionary is installed.
    spellingLanguageLabel_->hide();
    spellingLanguageCombo_->hide();
  }
  languageLabel_ = MakeLabel(this, "lblLanguage", admin::msg::kLanguage);
  languageCombo_ = new QComboBox(this);
  languageCombo_->setObjectName(QStringLiteral("cboLanguage"));
  LabelFor(languageLabel_, languageCombo_);
  // Each language by its own name, as a person who reads only that one
  // looks for it.
  languageCombo_->addItem(Text(admin::msg::kLanguageAutomatic), QString());
  languageCombo_->addItem(QStringLiteral("English"), QStringLiteral("en"));
  languageCombo_->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
  languageCombo_->addItem(QStringLiteral(u"Fran\u00e7ais"), QStringLiteral("fr"));
  // A stored choice that is not in the list makes findData return -1, and max turns that into
  // index 0, the automatic entry.
  languageCombo_->setCurrentIndex(std::max(0, languageCombo_->findData(LanguageChoice())));
  languageCombo_->setToolTip(Text(admin::msg::kLanguageNextStart));
  connect(languageCombo_, &QComboBox::activated, this,
          [this](int i) { KeepLanguageChoice(languageCombo_->itemData(i).toString()); });
  archive_ = new ArchiveBackUpBox(ctx_, this);
  okButton_ = MakeButton(this, "cmdOptionOK", admin::msg::kOkButton);
}

void OptionsDialog::placeControls() {
  const int inner = kWidth - 2 * kMargin;
  PlaceTwips(autoDateCheckBox_, kMargin, kAutoDateTop, inner, kRowHeight);
  PlaceTwips(backUpOnExitCheckBox_, kMargin, kBackUpTop, inner, kRowHeight);
  PlaceTwips(encryptionCheckBox_, kMargin, kEncryptionTop,
             WidthForTextTwips(encryptionCheckBox_, kEncryptionWidth), kRowHeight);
  const int second_row = kEncryptionTop + kRowHeight + 60;
  const int indent = kMargin + 300;
  PlaceTwips(encryptionNoteLabel_, indent, second_row, kLengthOfWidth, kRowHeight);
  PlaceTwips(encryptionEdit_, indent + kLengthOfWidth, second_row, kFieldWidth, kRowHeight);
  PlaceTwips(encryptionNote2Label_, indent + kLengthOfWidth + kFieldWidth + 90, second_row,
             WidthForTextTwips(encryptionNote2Label_, kWordsWidth), kRowHeight);
  // The drive frame is as tall as its rows need in this font; OK and the
  // window's foot follow it.
  const int drives_height = std::max(kDrivesHeight, PixelsToTwipsY(drives_->sizeHint().height()));
  PlaceTwips(drives_, kMargin, kDrivesTop, inner, drives_height);
  // The language of the windows under the drives.
  const int language_top = kDrivesTop + drives_height + 120;
  PlaceTwips(languageLabel_, kMargin, language_top + 30, kLanguageLabelWidth, kRowHeight);
  PlaceTwips(languageCombo_, kMargin + kLanguageLabelWidth, language_top, kLanguageWidth, kRowHeight + 30);
  // The encrypted back-up under the language, as tall as its rows need.
  const int archive_top = language_top + kRowHeight + 30 + 120;
  const int archive_height = PixelsToTwipsY(archive_->sizeHint().height());
  PlaceTwips(archive_, kMargin, archive_top, inner, archive_height);
  const int button_top = archive_top + archive_height + 120;
  // The spelling language beside OK.
  PlaceTwips(spellingLanguageLabel_, kMargin, button_top + 60, kLanguageLabelWidth, kRowHeight);
  PlaceTwips(spellingLanguageCombo_, kMargin + kLanguageLabelWidth, button_top + 30, kLanguageWidth,
             kRowHeight + 30);
  PlaceTwips(okButton_, kWidth - kMargin - kButtonWidth, button_top, kButtonWidth, kButtonHeight);
  // The height follows the contents. With the drive frame at its least height of 1500, the
  // language row is at 1920 + 1500 + 120 = 3540 and the archive box at 4020; for an archive box of
  // height h, OK is at 4140 + h and the window is 4980 + h tall.
  setFixedSize(TwipsSize(kWidth, button_top + kButtonHeight + kFoot));
}

void OptionsDialog::showSettings() {
  const OpenDiaryState& s = ctx_.state;
  autoDateCheckBox_->setChecked(s.VerifyDateAtStartup == 1);
  backUpOnExitCheckBox_->setChecked(s.BackupOnExit == 1);
  encryptionEdit_->setText(QString::number(s.GaugeThresholdWords));
  encryptionCheckBox_->setChecked(s.GaugeThresholdWords > 0);
  // Set directly because toggled is not connected yet while the constructor loads the settings. A
  // threshold of 0 stands for the gauge being off.
  encryptionEdit_->setEnabled(s.GaugeThresholdWords > 0);
}

bool OptionsDialog::thresholdInRange() const {
  // Both ends are allowed, 0 and kMaxWords. The comparison uses the unrounded number, so a value
  // slightly over the maximum is refused, not rounded down to it.
  const double words = LeadingNumber(FromQString(encryptionEdit_->text()));
  return words >= 0 && words <= kMaxWords;
}

bool OptionsDialog::leaveThreshold() {
  if (!thresholdInRange()) {
    ctx_.messages().show(admin::msg::InvalidSetting());
    encryptionEdit_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (LeadingNumber(FromQString(encryptionEdit_->text())) == 0) {
    // Text that reads as 0 becomes a plain 0 and switches the gauge off; unchecking the box runs
    // onChkEncryptionToggled, which disables the field.
    encryptionEdit_->setText(QStringLiteral("0"));
    encryptionCheckBox_->setChecked(false);
  }
  return true;
}

void OptionsDialog::onChkEncryptionToggled(bool on) {
  encryptionEdit_->setEnabled(on);
  if (on && isVisible()) encryptionEdit_->setFocus(Qt::OtherFocusReason);
}

// Qt emits toggled before clicked. If the box was on, the refused click has already switched it
// off and disabled the field; setting it back on runs onChkEncryptionToggled again, which enables
// the field and gives it the focus.
void OptionsDialog::onChkEncryptionClicked(bool on) {
  // The click that left a refused threshold does not change the box.
  if (watcher_->takeRefusedClick(encryptionCheckBox_)) encryptionCheckBox_->setChecked(!on);
}

void OptionsDialog::onChkBackUpOnExitClicked(bool on) {
  if (watcher_->takeRefusedClick(backUpOnExitCheckBox_)) {
    // setChecked emits no clicked signal, so this does not call the handler again; the return
    // keeps the warning for a real choice to switch back-ups off.
    backUpOnExitCheckBox_->setChecked(!on);
    return;
  }
  if (!on) ctx_.messages().show(admin::msg::BackupWarning());
}

bool OptionsDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter moves on to OK rather than pressing it. The focus change runs the threshold check, and
  // returning true keeps the key from the dialog, which could otherwise press its default button.
  if (watched == encryptionEdit_ && IsEnterKey(event)) {
    okButton_->setFocus(Qt::OtherFocusReason);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void OptionsDialog::onCmdOptionOKClicked() {
  // The click that left a refused threshold must not save; the message has been shown and the
  // field has the focus again.
  if (watcher_->takeRefusedClick(okButton_)) return;
  const bool gauge = encryptionCheckBox_->isChecked();
  // A threshold never left (one the registry brought in) is checked here.
  if (gauge && !thresholdInRange()) {
    ctx_.messages().show(admin::msg::InvalidSetting());
    encryptionEdit_->setFocus(Qt::OtherFocusReason);
    return;
  }
  OpenDiaryState& s = ctx_.state;
  // Asked before the state is touched, so rejecting here leaves the settings in memory as they
  // were.
  if (!RegistryWritable(ctx_)) {
    reject();
    return;
  }
  const int verify_before = s.VerifyDateAtStartup, gauge_before = s.GaugeThresholdWords;
  s.VerifyDateAtStartup = autoDateCheckBox_->isChecked() ? 1 : 0;
  s.BackupOnExit = backUpOnExitCheckBox_->isChecked() ? 1 : 0;
  // Halves go to the even number, as the wizard rounds its words setting.
  s.GaugeThresholdWords =
      gauge ? static_cast<int>(std::nearbyint(LeadingNumber(FromQString(encryptionEdit_->text())))) : 0;
  if (!Report(ctx_, WriteRegistry(s, ctx_.services))) {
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
