#include "app/draft_keeper.h"

#include <algorithm>

#include "app/draft_messages.h"
#include "app/entry_editor.h"
#include "data/diary_file.h"
#include "data/draft_file.h"
#include "data/entries.h"
#include "platform/qt/qt_text.h"
#include "ui/report.h"

namespace qb {

DraftKeeper::DraftKeeper(AppContext& ctx, EntryEditor* editor, QObject* parent)
    : QObject(parent), ctx_(ctx), s_(ctx.state), editor_(editor) {
  timer_.setSingleShot(true);
  timer_.setInterval(kPauseMs);
  connect(&timer_, &QTimer::timeout, this, &DraftKeeper::writeDraft);
  // Connected after the main window's own handler, so EntryModified and
  // EntryEditable are already up to date when this runs.
  connect(editor_, &QPlainTextEdit::textChanged, this, &DraftKeeper::onEditorChanged);
}

std::string DraftKeeper::currentPath() const {
  return s_.CurrentDiary > 0 ? DraftPath(s_, s_.CurrentDiary) : std::string();
}

void DraftKeeper::onEditorChanged() {
  if (s_.CurrentDiary <= 0) return;
  const bool differs = TrimSpaces(EditorToStored(editor_->toPlainText())) != TrimSpaces(s_.EntryText);
  if (differs && s_.EntryEditable) {
    // Again from the start, so it is written once typing pauses; but never
    // later than the longest wait after the first change it would keep.
    if (!unkept_.isValid()) unkept_.start();
    const qint64 left = longestWaitMs_ - unkept_.elapsed();
    timer_.start(static_cast<int>(std::clamp<qint64>(left, 0, pauseMs_)));
  } else if (!differs) {
    // Undone, or filled with the stored text: nothing is left to keep.
    timer_.stop();
    unkept_.invalidate();
    if (ours_ == currentPath()) removeOurs();
  }
}

void DraftKeeper::writeDraft() {
  timer_.stop();
  unkept_.invalidate();
  if (s_.CurrentDiary <= 0 || !s_.EntryModified || !s_.EntryEditable) return;
  const Draft d{s_.EntryDate, TrimRightSpaces(EditorToStored(editor_->toPlainText()))};
  const std::string path = currentPath();
  // A draft is a safety net: a failure here must not interrupt the typing
  // with a message every few seconds. Recording reports its own failures.
  if (WriteDraft(ctx_.env(), path, s_.ScrambleKey, d).ok()) ours_ = path;
}

void DraftKeeper::removeOurs() {
  if (ours_.empty()) return;
  LeftoverMayStay(RemoveDraft(ctx_.env(), ours_));
  ours_.clear();
}

void DraftKeeper::afterRecord() {
  // A failure that closed the diary took the edit with it; its draft stays,
  // the only copy left, and is offered when the diary opens again.
  if (s_.CurrentDiary <= 0 || s_.EntryModified) return;
  timer_.stop();
  unkept_.invalidate();
  if (ours_ == currentPath()) removeOurs();
}

void DraftKeeper::atExit() {
  timer_.stop();
  if (s_.CurrentDiary > 0 && s_.EntryModified)
    writeDraft();
  else
    afterRecord();
}

void DraftKeeper::afterButtons() {
  const std::string path = currentPath();
  if (path == offeredFor_) return;
  offeredFor_ = path;
  if (!path.empty()) offerDraft(path);
}

std::string DraftKeeper::lastEntryText() {
  const Result<std::string> stored = ReadStoredRecord(ctx_.env(), s_, s_.EntryCount + 1);
  const Result<std::string> content = stored.ok() ? DecodeRecord(s_.ScrambleKey, *stored) : stored;
  if (!content.ok()) return {};
  return content->size() > 10 ? content->substr(10) : std::string();
}

void DraftKeeper::offerDraft(const std::string& path) {
  // No draft, or one that cannot be read (damaged, another key): nothing to
  // offer. A damaged one is left for the next draft to replace.
  const Result<Draft> read = ReadDraft(ctx_.env(), path, s_.ScrambleKey);
  if (!read.ok()) return;
  const Draft& d = *read;
  const Date today = ctx_.clock().Today();
  const bool todayShown = ParseDiaryDate(s_.EntryDate) == today;
  const std::string todayText = todayShown ? s_.EntryText : std::string();
  const auto last = ParseDiaryDate(s_.LastEntryDate);
  const bool lastIsDraftDay = s_.EntryCount > 0 && last && ParseDiaryDate(d.date) == last;
  const std::string lastText = !lastIsDraftDay                ? std::string()
                               : todayShown && *last == today ? s_.EntryText
                                                              : lastEntryText();
  // No discards the draft, and so does a text that is stored already. Yes
  // puts it into the editor or the diary; where it could not go, the draft
  // stays for the next opening.
  bool discard = true;
  bool placed = false;
  switch (DecideDraftFate(d, today, s_.EntryCount, s_.LastEntryDate, todayText, lastText)) {
    case DraftFate::kAlreadyStored:
      break;
    case DraftFate::kToday:
      if (ctx_.messages().show(app::msg::draft::DraftOfToday(d.date)) == Answer::Yes) {
        placed = putIntoEditor(d.text);
        discard = false;
      }
      break;
    case DraftFate::kEarlierDay:
      if (ctx_.messages().show(app::msg::draft::DraftOfEarlierDay(d.date)) == Answer::Yes)
        discard = storeAsEarlierDay(d);
      break;
    case DraftFate::kIntoToday:
      if (ctx_.messages().show(app::msg::draft::DraftOfPermanentDay(d.date)) == Answer::Yes) {
        placed = putIntoEditor(JoinDraftToToday(todayText, d.text));
        discard = false;
      }
      break;
  }
  if (placed) ours_ = path;  // goes once the entry is recorded, as if typed
  if (discard) LeftoverMayStay(RemoveDraft(ctx_.env(), path));
}

bool DraftKeeper::putIntoEditor(const std::string& text) {
  // Only the current day takes an edit; anything else would bring the
  // "Permanent" message and the stored text back.
  if (!s_.EntryEditable || ctx_.main == nullptr) return false;
  // An edit of the user's, as if typed: EntryModified set, recorded by the
  // next Record like any other.
  s_.SuppressChangeOnce = false;
  ctx_.main->setEditorText(text);
  return s_.EntryModified;
}

bool DraftKeeper::storeAsEarlierDay(const Draft& d) {
  s_.EntryDate = d.date;
  s_.EntryText = TrimSpaces(d.text);
  s_.EntryCount += 1;
  s_.RecordNumber = s_.EntryCount + 1;
  const bool stored = WriteCurrentEntry(ctx_).ok();
  if (!stored && s_.CurrentDiary > 0) {
    // Refused or a full disk: the file holds what it held; show the current
    // day from it again.
    s_.RecordNumber = 0;
    AlreadyReported(ReadCurrentEntry(ctx_));
  }
  ctx_.mainWindow().Buttons();
  return stored;
}

}  // namespace qb
