#include "ui/report.h"

#include "data/entries.h"
#include "data/failure.h"
#include "data/messages.h"

namespace qb {

namespace {

// Reading the current day takes the header's font into the state; the editor
// shows it from there.
void ApplyHeaderFont(AppContext& ctx) {
  if (ctx.state.CurrentDiary > 0) ctx.mainWindow().applyEditorFont(ctx.state.Font);
}

// A stored entry just read (not the new one, which has nothing stored) is
// painted at once, as its unscrambling may have taken a while.
void PaintStoredEntry(AppContext& ctx) {
  const OpenDiaryState& s = ctx.state;
  if (s.CurrentDiary > 0 && s.RecordNumber >= 2 && s.RecordNumber < s.EntryCount + 2)
    ctx.mainWindow().repaintMain();
}

}  // namespace

bool Report(AppContext& ctx, const Status& st) {
  for (const Message& m : data::msg::Reported(st)) ctx.messages().show(m);
  return st.ok();
}

void ReportDataFileFailure(AppContext& ctx, int code) {
  Report(ctx, DiaryFileFailed(ctx.state, Status::Error(code)));
}

Status ReadCurrentEntry(AppContext& ctx) {
  const bool current_day = ctx.state.RecordNumber == 0;
  Status st = ReadCurrentEntry(ctx.state, ctx.services);
  if (st.ok() && current_day) ApplyHeaderFont(ctx);
  if (st.ok()) PaintStoredEntry(ctx);
  Report(ctx, st);
  return st;
}

Status WriteCurrentEntry(AppContext& ctx) {
  Status st = WriteCurrentEntry(ctx.state, ctx.services);
  if (st.ok()) ApplyHeaderFont(ctx);
  if (st.ok()) PaintStoredEntry(ctx);
  Report(ctx, st);
  return st;
}

}  // namespace qb
