/*
 * Saves the registry and then backs up the diaries, each step deciding from the shared state
 * whether it runs.
 */
#include "app/exit.h"

#include "app/app_messages.h"
#include "data/backup.h"
#include "data/registry.h"

namespace qb {

void RunExitSteps(AppContext& ctx) {
  // The registry goes first: a failed write switches the back-up off, and BackUpEveryDiary then
  // returns at its BackupOnExit test.
  SaveRegistryAtExit(ctx);
  BackUpEveryDiary(ctx);
}

void SaveRegistryAtExit(AppContext& ctx) {
  if (!ctx.state.RegistryComplete) return;
  // A failure has been shown and has switched the back-up off.
  AlreadyReported(WriteRegistry(ctx.state, ctx.services));
}

void BackUpEveryDiary(AppContext& ctx) {
  OpenDiaryState& s = ctx.state;
  if (s.BackupOnExit != 1) return;
  bool failed = false;
  for (int r = 1; r <= s.DiaryCount; ++r) {
    const Status st = BackUpDiary(ctx.env(), s, r);
    if (st.is(err::kDiskFull)) {
      ctx.messages().show(msg::BackupDiskFull());
      return;
    }
    if (!st.ok()) failed = true;
  }
  if (failed) ctx.messages().show(msg::NoBackUp());
}

}  // namespace qb
