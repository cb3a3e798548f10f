// Buttons: what the main window shows and offers for the open-diary state,
// run after every action. Each part below is one thing the user sees.
#include <QAction>
#include <QDate>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>

#include "app/app_messages.h"
#include "app/draft_keeper.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "app/spelling_controller.h"
#include "data/bookmarks.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/messages.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "ui/report.h"

namespace qb {

namespace {

QString LongDate(const std::string& diary_date) {
  auto d = ParseDiaryDate(diary_date);
  if (!d) return {};
  return QLocale().toString(QDate(d->year, d->month, d->day), QLocale::LongFormat);
}

}  // namespace

void MainWindow::Buttons() {
  const auto offerDraft = qScopeGuard([this] { drafts_->afterButtons(); });
  const Date today = ctx_.clock().Today();
  if (closeOnAClockBehindTheDiary(today)) return;
  resetMovesAndMarks();
  const bool open = s_.CurrentDiary > 0;
  if (open) {
    showBookmarkOfTheEntry();
    showOpenDiary();
  } else {
    showNoDiary(FormatDiaryDate(today));
  }
  showOpenDiaryOffer();
  if (!ParseDiaryDate(s_.EntryDate)) s_.EntryDate = FormatDiaryDate(today);
  enableCommands(today);
  showCaptionAndCounts(open);
  enableMovesAndEditing(open, today);
  if (spelling_ != nullptr) spelling_->followEditability();
  // The edits as the editor now allows them, its entry settled.
  enableEditCommands(false);
}

// A last entry after today means the clock is wrong: the diary is closed
// rather than let entries go out of order, and the user may set the date.
bool MainWindow::closeOnAClockBehindTheDiary(const Date& today) {
  if (s_.CurrentDiary <= 0) return false;
  auto last = ParseDiaryDate(s_.LastEntryDate);
  if (!last || !(*last > today)) return false;
  const int remembered = s_.CurrentDiary;
  CloseDiaryState(s_);
  const Answer a = ctx_.messages().show(app::msg::SystemClockFailure(s_.LastEntryDate));
  setEditorText({});
  if (a != Answer::Yes) return false;
  showDateDialog();
  repaintMain();
  s_.CurrentDiary = remembered;
  // A failure has been shown and has closed the diary again.
  AlreadyReported(ReadCurrentEntry(ctx_));
  Buttons();
  return true;
}

void MainWindow::resetMovesAndMarks() {
  entryGaugeBar_->hide();
  showEntryGaugeLabel(false);
  for (QPushButton* b : {searchButton_, previousButton_, nextButton_, gotoButton_, hideButton_})
    b->setEnabled(false);
  entryMarkedLabel_->hide();
}

void MainWindow::showBookmarkOfTheEntry() {
  if (s_.BookmarkCount <= 0) return;
  // The same reading of a slot's number as the go-to and bookmark dialogs.
  if (const int slot = BookmarkOfRecord(s_, s_.RecordNumber); slot > 0) {
    entryMarkedLabel_->setText(ToQString(TrimSpaces(BookmarkSlot(s_, slot).Name)));
    entryMarkedLabel_->show();
  }
}

void MainWindow::showNoDiary(const std::string& todayText) {
  s_.LastEntryDate = todayText;
  s_.EntryDate = todayText;
  fillEditor({});
  entryEdit_->setMaxLength(0);
  entryEdit_->setReadOnly(true);
  // With the focus there, its caret shows it, though nothing can be typed.
  entryEdit_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void MainWindow::showOpenDiary() {
  // An edit that could not be stored stays in the editor instead of the
  // stored text, so a later Record tries it again.
  if (s_.EntryModified && unstoredEdit_ == std::pair(s_.CurrentDiary, s_.RecordNumber))
    s_.SuppressChangeOnce = false;
  else
    fillEditor(s_.EntryText);
  entryEdit_->setReadOnly(false);
  entryEdit_->setMaxLength(EditorMaxLength(s_.Row(s_.CurrentDiary).WordsSetting));
  hideButton_->setEnabled(true);
}

void MainWindow::showOpenDiaryOffer() {
  const bool offerOpen = s_.CurrentDiary <= 0 && s_.DiaryCount > 0;
  openDiaryLabel_->setVisible(offerOpen);
  openDiaryPicture_->setVisible(offerOpen);
}

void MainWindow::showCaptionAndCounts(bool open) {
  setWindowTitle(open ? Translated(Phrase::Fill(QB_TR_NOOP("Quillbook", "Quillbook - %1's Diary"),
                                                {s_.Row(s_.CurrentDiary).OwnerName}))
                      : Translated(QB_TR_NOOP("Quillbook", "Quillbook - No diary in use")));
  wordsLeftCountLabel_->setText(QString::number(wordsLeft()));
  currentDateLabel_->setText(LongDate(s_.EntryDate));
}

// Every command of the table by its rule, for the state Buttons has settled.
void MainWindow::enableCommands(const Date& today) {
  for (const CommandRecord& c : CommandTable()) enableCommand(c, today);
}

// An entry is editable (white) only when it is the current day's; a stored
// entry of an earlier day is permanent and stays grey. Moving back needs an
// entry before this one, moving on a permanent entry to go to.
void MainWindow::enableMovesAndEditing(bool open, const Date& today) {
  s_.EntryEditable = false;
  paintEditor(Shade::ClosedPage);
  if (entryEdit_->isEnabled() && entryEdit_->isVisible()) entryEdit_->setFocus();
  if (s_.RecordNumber > 2 && open) previousButton_->setEnabled(true);
  if (ShowsPermanentEntry(s_, today)) {
    nextButton_->setEnabled(true);
    return;
  }
  if (open) {
    s_.EntryEditable = true;
    paintEditor(Shade::Page);
  }
}
}  // namespace qb
