/*
 * Saves the open diary's entries between two dates to a file, as plain text, Markdown or jrnl's
 * JSON. The save handler reads the range, then lets the user choose the file, then runs the save;
 * stopping at either of the first two steps leaves the window open. The format is held nowhere but
 * in the option buttons: chooseFile() reads them for the file's type and suffix, and runSave()
 * reads them again to pick the writer. The window closes after a save that wrote at least one
 * entry, or on reject(); a failed or empty save keeps it open for another try.
 */
#include "transfer/save_text_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "data/journal_export.h"
#include "data/text_export.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "transfer/save_text_messages.h"
#include "transfer/transfer_controls.h"
#include "ui/date_range_form.h"
#include "ui/next_field.h"

namespace qb {

namespace sm = transfer::msg::save_text;

namespace {

// A diary this long takes long enough to save that the gauge is worth showing.
constexpr int kGaugeEntries = 100;

// Whether `folder` is the installation folder itself, by device and inode,
// so no spelling of it (a link, "..", a bind mount) gets past.
bool IsInstallationFolder(const std::string& folder, const std::string& installation) {
  // The overload with an error_code does not throw; a comparison that fails, for instance because
  // a path does not exist, gives false. Only the folder itself matches: a folder inside the
  // installation is a different one and gives false too.
  std::error_code ec;
  return std::filesystem::equivalent(folder, installation, ec) && !ec;
}

// The three forms a document can take: the two of text_export and jrnl's
// JSON, which text_export's per-entry form cannot make (it needs the
// bookmarks and a document around the entries).
enum class SavedForm { kText, kMarkdown, kJrnlJson };

// The switch names every form and has no default, so a compiler can point out a form added later
// without a case. Plain text leaves by the return at the end, which also gives the function a
// result for any other value.
QString Suffix(SavedForm form) {
  switch (form) {
    case SavedForm::kMarkdown:
      return QStringLiteral("md");
    case SavedForm::kJrnlJson:
      return QStringLiteral("json");
    case SavedForm::kText:
      break;
  }
  return QStringLiteral("txt");
}

// Must agree with Suffix() form by form, because chooseFile() gives the chooser both: this as the
// filter and the suffix for names typed without one.
const char* FileTypes(SavedForm form) {
  switch (form) {
    case SavedForm::kMarkdown:
      return sm::kMarkdownFiles;
    case SavedForm::kJrnlJson:
      return sm::kJsonFiles;
    case SavedForm::kText:
      break;
  }
  return sm::kTextFiles;
}

// The owner's name as a file name: nothing that would make it a path.
QString DefaultFileName(const std::string& owner, SavedForm form) {
  // Trimming comes first, so a name made of spaces counts as empty.
  QString name = ToQString(owner).trimmed();
  // With the slashes gone the name cannot lead into another folder: "A/B" saved as Markdown
  // becomes "A-B.md".
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  // An empty name would leave only the suffix, and a leading dot would make a hidden file or "..".
  // So an empty name gives "Diary.txt" and ".x" gives "Diary.x.txt".
  if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(QStringLiteral("Diary"));
  return name + QLatin1Char('.') + Suffix(form);
}

}  // namespace

SaveTextDialog::SaveTextDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmSaveText"));
  setWindowTitle(Translated(sm::kCaption));
  setModal(true);
  buildControls();
}

SaveTextDialog::~SaveTextDialog() = default;

void SaveTextDialog::buildControls() {
  promptLabel_ = MakeLabel(this, "lblSaveText", sm::kPrompt);
  saveFromLabel_ = MakeLabel(this, "lblSaveFrom", sm::kFrom);
  saveFromEdit_ = MakeDateBox(this, "txtSaveFrom", sm::kFirst);
  saveFromLabel_->setBuddy(saveFromEdit_);
  saveToLabel_ = MakeLabel(this, "lblSaveTo", sm::kTo);
  saveToEdit_ = MakeDateBox(this, "txtSaveTo", sm::kLast);
  saveToLabel_->setBuddy(saveToEdit_);
  firstLastNoteLabel_ = MakeLabel(this, "lblFirstLast", sm::kFirstOrLast);
  formatLabel_ = MakeLabel(this, "lblSaveFormat", sm::kFormat);
  savePlainOption_ = MakeOption(this, "optSavePlain", sm::kPlainText);
  // One format is chosen from the start. Both chooseFile() and runSave() take plain text to be the
  // case where neither of the other two is checked.
  savePlainOption_->setChecked(true);
  saveMarkdownOption_ = MakeOption(this, "optSaveMarkdown", sm::kMarkdown);
  saveJsonOption_ = MakeOption(this, "optSaveJson", sm::kJrnlJson);
  notScrambledLabel_ = MakeLabel(this, "lblNotScrambled", sm::kNotScrambled);
  notScrambledLabel_->setWordWrap(true);
  okButton_ = MakeNonDefaultButton(this, "cmdSaveOK", sm::kSave);
  cancelButton_ = MakeNonDefaultButton(this, "cmdSaveCancel", sm::kCancel);

  saveWaitPanel_ = new QGroupBox(this);
  saveWaitPanel_->setObjectName(QStringLiteral("fraSaveWait"));
  saveWaitLabel_ = MakeLabel(saveWaitPanel_, "lblSaveWait", sm::kWait);
  saveWaitLabel_->setWordWrap(true);
  saveGauge_ = MakeGaugeBar(saveWaitPanel_, "gagSaveGauge");
  savedCountLabel_ = MakeLabel(saveWaitPanel_, "lblEntriesSaved", "0");
  auto* saved_words = MakeLabel(saveWaitPanel_, "lblSaved", sm::kEntriesSaved);
  gauge_ = std::make_unique<ProgressGauge>(saveGauge_);
  auto* wait = new QVBoxLayout(saveWaitPanel_);
  wait->addWidget(saveWaitLabel_);
  wait->addWidget(saveGauge_);
  auto* count = new QHBoxLayout;
  count->addWidget(savedCountLabel_);
  count->addWidget(saved_words);
  count->addStretch();
  wait->addLayout(count);
  saveWaitPanel_->hide();

  auto* grid = new QGridLayout;
  grid->addWidget(saveFromLabel_, 0, 0);
  grid->addWidget(saveFromEdit_, 0, 1);
  grid->addWidget(saveToLabel_, 0, 2);
  grid->addWidget(saveToEdit_, 0, 3);
  grid->setColumnStretch(4, 1);
  auto* formats = new QHBoxLayout;
  formats->addWidget(formatLabel_);
  formats->addWidget(savePlainOption_);
  formats->addWidget(saveMarkdownOption_);
  formats->addWidget(saveJsonOption_);
  formats->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(promptLabel_);
  top->addLayout(grid);
  top->addWidget(firstLastNoteLabel_);
  top->addLayout(formats);
  top->addWidget(notScrambledLabel_);
  top->addWidget(saveWaitPanel_);
  top->addLayout(buttons);
  // The window follows the layout's size hint, so it grows when runSave() shows the wait panel and
  // shrinks again when the panel is hidden.
  top->setSizeConstraint(QLayout::SetFixedSize);
  notScrambledLabel_->setMinimumWidth(TwipsToPixelsX(5400));

  setTabOrder(saveFromEdit_, saveToEdit_);
  setTabOrder(saveToEdit_, savePlainOption_);
  setTabOrder(savePlainOption_, saveMarkdownOption_);
  setTabOrder(saveMarkdownOption_, saveJsonOption_);
  setTabOrder(saveJsonOption_, okButton_);
  setTabOrder(okButton_, cancelButton_);

  // The list's type is written out because text boxes and option buttons have different pointer
  // types, from which a bare braced list could not deduce one. The boxes need the filter for
  // Enter, the options for the arrow keys.
  for (QWidget* w : std::initializer_list<QWidget*>{saveFromEdit_, saveToEdit_, savePlainOption_,
                                                    saveMarkdownOption_, saveJsonOption_})
    w->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdSaveOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
}

void SaveTextDialog::activate() {
  saveFromEdit_->setFocus();
  saveFromEdit_->selectAll();
}

bool SaveTextDialog::eventFilter(QObject* watched, QEvent* event) {
  // The order must match the one on screen, since the arrow keys step through this array.
  const std::array<QRadioButton*, 3> options = {savePlainOption_, saveMarkdownOption_, saveJsonOption_};
  const auto at = std::find(options.begin(), options.end(), watched);
  // For the date boxes `at` is the end of the array, so their arrow keys are left alone.
  // IsOptionStepKey() has to come before the cast below, which relies on the event being a key
  // event.
  if (at != options.end() && IsOptionStepKey(event)) {
    // The arrow keys choose the next or the previous format, round the
    // three, the way a click does.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    // Stepping back is done as two steps forward, so the remainder never sees a negative number:
    // from the first option (0 + 2) % 3 = 2 is the last, and from the last one forward (2 + 1) % 3
    // = 0 is the first.
    const long step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : 2;
    QRadioButton* other = options[static_cast<size_t>((at - options.begin() + step) % 3)];
    other->setFocus();
    // The focus alone does not check an option; click() does, and the others are unchecked with
    // it.
    other->click();
    return true;
  }
  if (IsEnterKey(event)) {
    // Enter in From moves on; in To, the range is complete and the save begins.
    if (watched == saveFromEdit_) {
      MoveToNextField(saveFromEdit_);
      // To follows From in the tab order set in buildControls(); with its text selected, typing
      // replaces what is there.
      saveToEdit_->selectAll();
      return true;
    }
    if (watched == saveToEdit_) {
      onCmdSaveOKClicked();
      return true;
    }
  }
  // Enter on one of the options matches neither date box and takes the ordinary path, like all
  // other events.
  return QDialog::eventFilter(watched, event);
}

void SaveTextDialog::onCmdSaveOKClicked() {
  // FIRST and LAST stand for the ends of the diary; a range given backwards
  // is the same range, as in every other window.
  DateRangeForm form;
  form.from = saveFromEdit_;
  form.to = saveToEdit_;
  form.invalid = sm::InvalidDate;
  // These are the same constants the boxes were made with in buildControls(); the two places must
  // stay in step, or the words in the boxes would no longer be known as the ends of the diary.
  form.first_word = sm::kFirst;
  form.last_word = sm::kLast;
  form.select_refused = true;
  const std::optional<DateRange> range = ReadDateRange(ctx_, form);
  // Without a range no file is asked for. The text for a refused date was handed over in
  // form.invalid, so none is shown here.
  if (!range) return;
  const std::string path = chooseFile();
  // An empty path means the user gave up the chooser; a folder that is refused is dealt with
  // inside chooseFile() and does not come back here.
  if (path.empty()) {
    okButton_->setFocus();
    return;
  }
  runSave(range->from, range->to, path);
}

std::string SaveTextDialog::chooseFile() {
  const SavedForm form = saveJsonOption_->isChecked()       ? SavedForm::kJrnlJson
                         : saveMarkdownOption_->isChecked() ? SavedForm::kMarkdown
                                                            : SavedForm::kText;
  // Goes round until a file outside the installation folder is chosen or the user cancels. Each
  // round builds a new chooser, which starts in the home folder with the default name again, so a
  // name typed in the round before is not kept.
  for (;;) {
    QFileDialog chooser(this, Translated(sm::kChooseFile), QDir::homePath());
    chooser.setObjectName(QStringLiteral("dlgSaveTextFile"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setNameFilter(Translated(FileTypes(form)));
    // The chooser adds this to a name typed without a suffix, so "Trip" becomes "Trip.json" when
    // the JSON form is chosen.
    chooser.setDefaultSuffix(Suffix(form));
    chooser.selectFile(DefaultFileName(ctx_.state.Row(ctx_.state.CurrentDiary).OwnerName, form));
    const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
    // The focus comes back to this window, wherever the save dialog left it.
    activateWindow();
    if (!chosen) return {};
    std::string path = FromQString(chooser.selectedFiles().first());
    const std::string folder = DirName(path);
    if (!IsInstallationFolder(folder, ctx_.state.AppPath)) return path;
    ctx_.messages().show(sm::IntoInstallation(FromQString(QDir::toNativeSeparators(ToQString(folder)))));
  }
}

void SaveTextDialog::runSave(const Date& from, const Date& to, const std::string& path) {
  OpenDiaryState& s = ctx_.state;
  // Only the text writer uses this. With JSON chosen it comes out as kText and is not looked at,
  // because the call below takes the other branch.
  const ExportFormat format =
      saveMarkdownOption_->isChecked() ? ExportFormat::kMarkdown : ExportFormat::kText;
  // Goes by the length of the whole diary, not of the range: saving a single day from a diary of
  // 100 entries shows the panel, saving everything from one of 99 does not.
  const bool show_gauge = s.EntryCount >= kGaugeEntries;
  if (show_gauge) {
    saveWaitPanel_->show();
    saveWaitPanel_->repaint();
  }
  gauge_->setMax(s.EntryCount + 1);
  gauge_->setValue(0);
  // paints() tells whether a repaint() of the gauge really drew something. The callback compares
  // it with this value and renews the count's label only then, so the label is redrawn no more
  // often than the gauge.
  int painted = gauge_->paints();
  int saved = 0;
  // Captures by reference the locals of this call, which is sound as long as the writers use it
  // only until they return. `record` moves the gauge, while `so_far` is the number shown as saved.
  const SaveProgress progress = [&](int record, int so_far) {
    if (!show_gauge) return;
    gauge_->setValue(record);
    gauge_->repaint();
    if (gauge_->paints() != painted) {
      painted = gauge_->paints();
      savedCountLabel_->setText(QString::number(so_far));
      savedCountLabel_->repaint();
    }
  };
  // Both writers run to their end here and put the number of entries they saved into `saved`. The
  // bookmarks are gathered only for the JSON form.
  const Status st =
      saveJsonOption_->isChecked()
          ? SaveEntriesAsJrnlJson(ctx_.env(), OpenDiarySource(s), from, to, BookmarksByRecord(s), path,
                                  &saved, progress)
          : SaveEntriesAsText(ctx_.env(), OpenDiarySource(s), from, to, format, path, &saved, progress);
  saveWaitPanel_->hide();
  // Must be looked at before `saved`: a save that fails early can leave the count at 0, and would
  // then be reported as a range without entries.
  if (!st.ok()) {
    ctx_.messages().show(sm::SaveFailed(st.code(), path));
    cancelButton_->setFocus();
    return;
  }
  // Nothing fell within the range; the window stays open with the focus in From, so another range
  // can be tried.
  if (saved == 0) {
    ctx_.messages().show(sm::NothingToSave());
    saveFromEdit_->setFocus();
    return;
  }
  ctx_.messages().show(sm::Saved(saved, path));
  HideAndClose(*this, ctx_, QDialog::Accepted);
}

// Cancel and Escape both end here. No file is touched by leaving, since the writing happens only
// within runSave().
void SaveTextDialog::reject() {
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

}  // namespace qb
