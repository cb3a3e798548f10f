/*
 * Carries one parsed journal from the choice of a form to the finished bookmarks. Choosing a
 * source leads to readJournalAt, which fills days_, previews it and enables the import button;
 * changing the form discards the reading through clearJournal. importJournal writes days_ to a
 * transfer file, has an ImportDialog merge that file, then makes the bookmarks from the same
 * days_. So days_ has to stay as it was read until the bookmarks are in, and read_ tells whether
 * it holds a completed reading.
 */
#include "transfer/journal_import_dialog.h"

#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>

#include "data/bookmarks.h"
#include "data/failure.h"
#include "data/journal_transfer.h"
#include "platform/cp1252.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "transfer/import_dialog.h"
#include "transfer/journal_messages.h"
#include "transfer/transfer_controls.h"
#include "ui/report.h"

namespace qb {

namespace jm = transfer::msg::journal;

namespace {

// In twips: the least width of the preview label, which in turn keeps the whole dialog at least
// this wide.
constexpr int kWidth = 6600;

// The list's items, in order: the form each reads, and whether it is a
// folder (jrnl is either, so it stands twice).
struct JournalSource {
  JournalFormat format;
  bool folder;
};
// The combo box position is the index here, so the rows must follow the order of jm::kFormats:
// item 1, for instance, is jrnl as a folder. An item added to kFormats alone still compiles, but
// its row would be value-initialized, with folder false.
constexpr std::array<JournalSource, jm::kFormats.size()> kSources = {{{JournalFormat::kJrnl, false},
                                                                      {JournalFormat::kJrnl, true},
                                                                      {JournalFormat::kJrnlJson, false},
                                                                      {JournalFormat::kDayOne, true},
                                                                      {JournalFormat::kDayOneJson, false},
                                                                      {JournalFormat::kRedNotebook, true},
                                                                      {JournalFormat::kDatedFiles, true}}};

QString Utf8(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

}  // namespace

JournalImportDialog::JournalImportDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmImportJournal"));
  setWindowTitle(Translated(jm::kCaption));
  setModal(true);
  buildControls();
}

JournalImportDialog::~JournalImportDialog() = default;

void JournalImportDialog::buildControls() {
  formatLabel_ = MakeLabel(this, "lblJournalFormat", jm::kFormat);
  formatCombo_ = new QComboBox(this);
  formatCombo_->setObjectName(QStringLiteral("cboJournalFormat"));
  for (const char* item : jm::kFormats) formatCombo_->addItem(Translated(item));
  LabelFor(formatLabel_, formatCombo_);
  sourceLabel_ = MakeLabel(this, "lblJournalSource", jm::kSource);
  sourceEdit_ = new QLineEdit(this);
  sourceEdit_->setObjectName(QStringLiteral("txtJournalSource"));
  // Display only: the path comes from the chooser and is not read back from this box.
  sourceEdit_->setReadOnly(true);
  sourceEdit_->setFocusPolicy(Qt::NoFocus);
  LabelFor(sourceLabel_, sourceEdit_);
  chooseButton_ = MakeNonDefaultButton(this, "cmdJournalChoose", jm::kChoose);
  previewLabel_ = MakeLabel(this, "lblJournalPreview", jm::kNoSource);
  previewLabel_->setWordWrap(true);
  leftOutLabel_ = MakeLabel(this, "lblJournalLeftOut", jm::kLeftOut);
  leftOutList_ = new QListWidget(this);
  leftOutList_->setObjectName(QStringLiteral("lstJournalLeftOut"));
  LabelFor(leftOutLabel_, leftOutList_);
  leftOutList_->setFixedHeight(TwipsToPixelsY(1500));
  importButton_ = MakeNonDefaultButton(this, "cmdJournalImport", jm::kImport);
  importButton_->setEnabled(false);
  cancelButton_ = MakeNonDefaultButton(this, "cmdJournalCancel", jm::kCancel);

  auto* grid = new QGridLayout;
  grid->addWidget(formatLabel_, 0, 0);
  grid->addWidget(formatCombo_, 0, 1, 1, 2);
  grid->addWidget(sourceLabel_, 1, 0);
  grid->addWidget(sourceEdit_, 1, 1);
  grid->addWidget(chooseButton_, 1, 2);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(importButton_);
  buttons->addWidget(cancelButton_);
  auto* top = new QVBoxLayout(this);
  top->addLayout(grid);
  top->addWidget(previewLabel_);
  top->addWidget(leftOutLabel_);
  top->addWidget(leftOutList_);
  top->addLayout(buttons);
  // The window is held at the layout's size hint, so it follows the wrapped preview as that text
  // grows or shrinks, and the user cannot resize it.
  top->setSizeConstraint(QLayout::SetFixedSize);
  previewLabel_->setMinimumWidth(TwipsToPixelsX(kWidth));

  setTabOrder(formatCombo_, chooseButton_);
  setTabOrder(chooseButton_, leftOutList_);
  setTabOrder(leftOutList_, importButton_);
  setTabOrder(importButton_, cancelButton_);

  // Another form makes what was read stale.
  connect(formatCombo_, &QComboBox::currentIndexChanged, this, [this] { clearJournal(); });
  connect(chooseButton_, &QPushButton::clicked, this, [this] { onCmdChooseClicked(); });
  connect(importButton_, &QPushButton::clicked, this, [this] { importJournal(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
}

void JournalImportDialog::activate() {
  formatCombo_->setCurrentIndex(0);
  // setCurrentIndex signals only a change of index. With the first form already chosen the
  // connected clearing does not run, so it is done here as well.
  clearJournal();
  formatCombo_->setFocus();
}

JournalFormat JournalImportDialog::format() const {
  // With nothing selected the index is -1, which counts as the first item; at() throws on an index
  // past the table.
  return kSources.at(static_cast<size_t>(std::max(formatCombo_->currentIndex(), 0))).format;
}

bool JournalImportDialog::formatIsFolder() const {
  return kSources.at(static_cast<size_t>(std::max(formatCombo_->currentIndex(), 0))).folder;
}

// Resets the data and the controls that show it together, so the import button is not left enabled
// over days that are gone.
void JournalImportDialog::clearJournal() {
  days_ = JournalDays{};
  read_ = false;
  sourceEdit_->clear();
  previewLabel_->setText(Translated(jm::kNoSource));
  leftOutList_->clear();
  importButton_->setEnabled(false);
}

void JournalImportDialog::onCmdChooseClicked() {
  const bool folder = formatIsFolder();
  QFileDialog chooser(this, Translated(folder ? jm::kChooseFolder : jm::kChooseFile), QDir::homePath());
  chooser.setObjectName(QStringLiteral("dlgJournalSource"));
  chooser.setAcceptMode(QFileDialog::AcceptOpen);
  chooser.setFileMode(folder ? QFileDialog::Directory : QFileDialog::ExistingFile);
  if (folder) chooser.setOption(QFileDialog::ShowDirsOnly);
  // Accepting alone is not enough: first() below needs a list that is not empty.
  const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
  activateWindow();
  if (!chosen) {
    chooseButton_->setFocus();
    return;
  }
  const QByteArray path = chooser.selectedFiles().first().toUtf8();
  readJournalAt(std::string(path.constData(), static_cast<size_t>(path.size())));
}

void JournalImportDialog::readJournalAt(const std::string& path) {
  // Clearing comes first because it empties the path box too. A reading that fails then leaves its
  // path on view, with read_ false and the import button disabled.
  clearJournal();
  sourceEdit_->setText(Utf8(path));
  Result<std::vector<JournalEntry>> entries = ReadJournal(ctx_.env(), format(), path);
  if (!entries.ok()) {
    ctx_.messages().show(jm::JournalUnreadable(
        entries.status().detail_phrase().Recoded([](const std::string& s) { return cp1252::FromUtf8(s); })));
    chooseButton_->setFocus();
    return;
  }
  // The entries are moved from here, so later steps take their figures from days_.
  days_ = JoinJournalDays(std::move(entries).value(), ctx_.clock().Today());
  const int words = ctx_.state.Row(ctx_.state.CurrentDiary).WordsSetting;
  const int room = RecordLength(words) - 2;
  // The front and back days stand for the ends of the range, which relies on days_.days being in
  // date order; a dash replaces each when there are no days.
  const std::string first = days_.days.empty() ? "-" : FormatDiaryDate(days_.days.front().date);
  const std::string last = days_.days.empty() ? "-" : FormatDiaryDate(days_.days.back().date);
  previewLabel_->setText(Translated(
      jm::Preview(days_.entries_found, first, last, days_.days_joined, JournalBookmarksWanted(days_))));
  // What the reader left out, then the days this diary's records cannot
  // hold, which the merge will list as lost, each by its date.
  std::vector<std::pair<Date, QString>> lines;
  for (const JournalLeftOut& item : days_.left_out)
    lines.emplace_back(item.date, TranslatedUtf8(DescribeLeftOut(item)));
  // A text fits when its size plus 10 is at most room. With a room of 1000, a size of 990 fits,
  // while 991 makes 1001 and is listed with 990 as the limit. The day stays in days_ and still
  // goes to the merge.
  for (const JournalDay& d : days_.days)
    if (d.text.size() + 10 > static_cast<size_t>(room))
      lines.emplace_back(d.date,
                         Translated(jm::TooLongForDiary(FormatDiaryDate(d.date), d.text.size(), room - 10)));
  // Only the dates are compared, and the stable sort keeps a date's left-out items ahead of its
  // too-long line.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [date, line] : lines) leftOutList_->addItem(line);
  // Set even when there are no days or too many; in both cases the import button stays disabled.
  read_ = true;
  if (days_.days.empty()) {
    ctx_.messages().show(jm::NothingToImport());
    chooseButton_->setFocus();
    return;
  }
  // Exactly kMaxEntries days pass. The diary's own entries are not counted here, so the merge can
  // still refuse the total.
  if (days_.days.size() > static_cast<size_t>(kMaxEntries)) {
    ctx_.messages().show(jm::TooManyDays(days_.days.size()));
    chooseButton_->setFocus();
    return;
  }
  importButton_->setEnabled(true);
  importButton_->setDefault(true);
  importButton_->setFocus();
}

void JournalImportDialog::importJournal() {
  // This method is public, so it checks for itself instead of relying on the button's state.
  if (!read_ || days_.days.empty()) return;
  OpenDiaryState& s = ctx_.state;
  const std::string transfer = s.AppPath + std::string(kJournalTransferName);
  const Status written = WriteJournalTransfer(ctx_.env(), days_, transfer);
  if (!written.ok()) {
    // A refusal is reported as too many days, other failures by their code. The dialog stays open
    // with days_ intact, so the import can be tried again.
    ctx_.messages().show(written.is(err::kRefused) ? jm::TooManyDays(days_.days.size())
                                                   : jm::JournalNotWritten(written.code()));
    cancelButton_->setFocus();
    return;
  }
  hide();
  // Import Entries' own window merges it, with its gauge, its messages and
  // its lost entries, and opens the rebuilt diary again when it closes.
  ImportDialog merge(ctx_, parentWidget());
  // Has to precede the run: without a preset path, ImportDialog's activation stops at its drive
  // choice.
  merge.mergeOnActivation(transfer);
  ctx_.runner.run(merge);
  // The transfer file is only a carrier, removed whether or not the merge succeeded.
  if (ctx_.env().FileExists(transfer)) LeftoverMayStay(ctx_.env().RemoveFile(transfer));
  // A merge that ran to its end may still leave no diary open, when reading the rebuilt one
  // failed; CurrentDiary is then 0 and no bookmarks are tried.
  if (merge.merged() && s.CurrentDiary > 0 && JournalBookmarksWanted(days_) > 0) {
    int added = 0;
    std::vector<JournalLeftOut> not_made;
    const Status marked = AddJournalBookmarks(s, ctx_.services, days_, &added, &not_made);
    if (marked.ok()) {
      std::vector<Phrase> lines;
      lines.reserve(not_made.size());
      for (const JournalLeftOut& item : not_made)
        lines.push_back(
            DescribeLeftOut(item).Recoded([](const std::string& s) { return cp1252::FromUtf8(s); }));
      ctx_.messages().show(jm::Bookmarks(added, lines));
    } else {
      // As the Bookmark window reports a header it cannot write: the
      // entries are in, the diary is closed behind the message.
      ReportDataFileFailure(ctx_, marked.code());
    }
  }
  // The result follows the merge alone: bookmarks that could not be written still end in Accepted,
  // since the entries are in.
  HideAndClose(*this, ctx_, merge.merged() ? QDialog::Accepted : QDialog::Rejected);
}

void JournalImportDialog::reject() {
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

}  // namespace qb
