// The entry editor seen from the main window: filling and painting it, its
// notifications (a changed text, a key), the words-left estimate, and Record,
// the only place where an entry is written.
#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <algorithm>
#include <climits>

#include "app/app_messages.h"
#include "app/draft_keeper.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/bookmarks.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/messages.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_text.h"
#include "ui/report.h"
#include "ui/stored_font.h"

namespace qb {

void MainWindow::fillEditor(const std::string& cp1252) {
  // Another entry shown: what was left out of the last one is no news here.
  if (notStoredEntry_ != std::pair(s_.CurrentDiary, s_.EntryDate)) clearNotStored();
  // A programmatic fill is not an edit. The flag is cleared again even when
  // the text was already there, so that it never swallows the user's first
  // keystroke.
  if (EditorToStored(entryEdit_->toPlainText()) != cp1252) {
    s_.SuppressChangeOnce = true;
    setEditorText(cp1252);
  }
  s_.SuppressChangeOnce = false;
}

void MainWindow::setEditorText(const std::string& cp1252) {
  entryEdit_->setPlainText(StoredToEditor(cp1252));
}

void MainWindow::setEditorGrey() {
  paintEditor(Shade::ClosedPage);
}

void MainWindow::paintEditor(Shade shade) {
  PaintEntryBox(*entryEdit_, shade);
}

void MainWindow::setEditorMaxLength(int n) {
  entryEdit_->setMaxLength(n);
}

int MainWindow::wordsLeft() const {
  if (s_.CurrentDiary <= 0) return 0;
  const int room = EditorMaxLength(s_.Row(s_.CurrentDiary).WordsSetting) - entryEdit_->storedLength();
  return std::max(0, room) / 8;
}

void MainWindow::onTxtEntryChanged() {
  clearNotStored();
  const std::string editorText = EditorToStored(entryEdit_->toPlainText());
  const bool differ = TrimSpaces(editorText) != TrimSpaces(s_.EntryText);
  if (differ) {
    if (!s_.SuppressChangeOnce) s_.EntryModified = true;
  } else {
    s_.EntryModified = false;
  }
  enableCommand(Command::SysDate);
  if (!s_.SuppressChangeOnce && !s_.EntryEditable && differ) {
    setEditorText(s_.EntryText);  // nested notification: texts equal again
    ctx_.messages().show(app::msg::PermanentEntry());
  }
  wordsLeftCountLabel_->setText(QString::number(wordsLeft()));
  s_.SuppressChangeOnce = false;
}

void MainWindow::showNotStored(const QString& left_out, int not_fitted, bool pasted) {
  if (left_out.isEmpty() && not_fitted == 0) return;
  notStored_.left_out += left_out;
  notStored_.not_fitted += not_fitted;
  notStored_.pasted = notStored_.pasted || pasted;
  notStoredEntry_ = {s_.CurrentDiary, s_.EntryDate};
  showNotStoredLine();
}

void MainWindow::showNotice(const QString& text) {
  if (text.isEmpty()) return;
  notStored_.notices << text;
  notStoredEntry_ = {s_.CurrentDiary, s_.EntryDate};
  showNotStoredLine();
}

void MainWindow::clearNotStored() {
  if (notStored_.empty()) return;
  notStored_ = {};
  showNotStoredLine();
}

void MainWindow::showNotStoredLine() {
  if (notStored_.empty()) {
    notStoredLabel_->clear();
    notStoredLabel_->setToolTip({});
    notStoredLabel_->hide();
    return;
  }
  // Fewer of the characters are named until the words fit the line's room;
  // the tooltip has them all.
  const int width = notStoredLabel_->width(), room = notStoredLabel_->height();
  int shown = 40;
  QString text = NotStoredText(notStored_, shown);
  while (shown > 4 &&
         notStoredLabel_->fontMetrics().boundingRect(0, 0, width, INT_MAX, Qt::TextWordWrap, text).height() >
             room) {
    shown /= 2;
    text = NotStoredText(notStored_, shown);
  }
  notStoredLabel_->setText(text);
  notStoredLabel_->setToolTip(NotStoredText(notStored_, INT_MAX));
  notStoredLabel_->show();
}

bool MainWindow::onTxtEntryKey(QKeyEvent* e) {
  if (!s_.EntryEditable) return false;
  if (IsEnterKey(e) && entryEdit_->toPlainText().isEmpty()) {
    // An entry cannot begin with empty lines typed into an empty editor.
    s_.EntryModified = false;
    return false;
  }
  return true;
}

void MainWindow::Record() {
  const auto settleDraft = qScopeGuard([this] { drafts_->afterRecord(); });
  unstoredEdit_ = {0, 0};
  const int countBefore = s_.EntryCount;
  const int recordBefore = s_.RecordNumber;
  const std::string textBefore = s_.EntryText;
  std::string text = EditorToStored(entryEdit_->toPlainText());
  // Only spaces, line breaks and control characters: nothing to keep.
  const bool blank =
      std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) > 32; });
  if (blank) {
    fillEditor({});
    text.clear();
  }
  // A stored entry has been emptied: it goes only when the user says so.
  if (TrimSpaces(text).empty() && !s_.EntryText.empty()) {
    if (ctx_.messages().show(app::msg::EntryErased()) != Answer::Yes) {
      fillEditor(TrimSpaces(s_.EntryText));
      s_.EntryModified = false;
      return;
    }
    s_.EntryCount -= 1;
    if (!WriteCurrentEntry(ctx_).ok()) {
      keepUnstoredEdit(countBefore, recordBefore, textBefore);
      return;
    }
    forgetBookmarksOf(recordBefore);
    s_.EntryModified = false;
    enableCommand(Command::SysDate);
    return;
  }
  if (!blank) {
    const Date today = ctx_.clock().Today();
    if (s_.EntryCount == 0) {
      s_.EntryCount = 1;
    } else {
      auto last = ParseDiaryDate(s_.LastEntryDate);
      auto shown = ParseDiaryDate(s_.EntryDate);
      if (last && *last < today && shown != last) s_.EntryCount += 1;
    }
    if (s_.EntryCount > kMaxEntries) {
      // The header cannot count a 10,000th entry; keep the text in the editor.
      ctx_.messages().show(data::msg::DiaryFull());
      keepUnstoredEdit(countBefore, recordBefore, textBefore);
      return;
    }
    s_.RecordNumber = s_.EntryCount + 1;
    s_.EntryText = TrimSpaces(text);
    if (!WriteCurrentEntry(ctx_).ok()) {
      keepUnstoredEdit(countBefore, recordBefore, textBefore);
      return;
    }
  }
  s_.EntryModified = false;
  enableCommand(Command::SysDate);
}

// An erased entry's record is the next new entry's, so a bookmark left on it
// would mark a day its owner never chose.
void MainWindow::forgetBookmarksOf(int record) {
  bool changed = false;
  while (const int slot = BookmarkOfRecord(s_, record)) {
    RemoveBookmark(s_, slot);
    changed = true;
  }
  if (!changed) return;
  if (const Status st = WriteBookmarks(s_, ctx_.services); !st.ok()) ReportDataFileFailure(ctx_, st.code());
}

void MainWindow::recordPendingEdit() {
  if (s_.EntryModified) Record();
}

void MainWindow::keepUnstoredEdit(int count, int record, const std::string& text) {
  if (s_.CurrentDiary <= 0) {
    // The failure closed the diary; the text went with it.
    s_.EntryModified = false;
    return;
  }
  // Refused, or a full disk: the file holds what it held, so the state goes
  // back to that. Counting the entry anyway would put the next store one
  // record too far, over a record never written. The editor keeps the text
  // as an edit still to be recorded, so a later Record (at the exit at the
  // latest) tries again.
  s_.EntryCount = count;
  s_.RecordNumber = record;
  s_.EntryText = text;
  s_.EntryModified = true;
  unstoredEdit_ = {s_.CurrentDiary, s_.RecordNumber};
}
}  // namespace qb
