/*
 * Carries out the closing steps one after another on the shared AppContext. A step checks its own
 * condition, shows its own failure and returns nothing, so a failure in one does not stop the
 * next.
 */
#include "app/exit.h"

#include "app/app_messages.h"
#include "data/backup.h"
#include "data/backup_archive.h"
#include "data/registry.h"
#include "ui/archive_backup_setting.h"
#include "ui/passphrase_text.h"
#include "ui/report.h"

#include <chrono>

namespace qb {

void RunExitSteps(AppContext& ctx) {
  // Comes before the back-ups because BackUpEveryDiary reads BackupOnExit from the same state
  // afterwards: a switch-off during the registry write counts in this very exit.
  SaveRegistryAtExit(ctx);
  BackUpEveryDiary(ctx);
  ArchiveBackUpAtExit(ctx);
}

void SaveRegistryAtExit(AppContext& ctx) {
  if (!ctx.state.RegistryComplete) return;
  // A failure has switched the back-up off; it is told, and the exit goes on.
  Report(ctx, WriteRegistry(ctx.state, ctx.services));
}

void BackUpEveryDiary(AppContext& ctx) {
  OpenDiaryState& s = ctx.state;
  if (s.BackupOnExit != 1) return;
  bool failed = false;
  // Diaries are numbered from 1. If the second of three fails, the third is still tried.
  for (int r = 1; r <= s.DiaryCount; ++r) {
    const Status st = BackUpDiary(ctx.env(), s, r);
    if (st.is(err::kDiskFull)) {
      ctx.messages().show(app::msg::BackupDiskFull());
      return;
    }
    if (!st.ok()) failed = true;
  }
  if (failed) ctx.messages().show(app::msg::NoBackUp());
}

void ArchiveBackUpAtExit(AppContext& ctx) {
  const ArchiveBackUpSetting setting = RememberedArchiveBackUp();
  if (!setting.on || ctx.state.DiaryCount == 0) return;
  // Whole seconds from the system clock, not from ctx.clock().
  const int64_t created =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
          .count();
  std::string written;
  const Status st = WriteBackUpArchive(ctx.env(), ctx.state, setting.key, setting.folder, setting.keep,
                                       ctx.clock().Now(), created, &written);
  if (!st.ok()) ctx.messages().show(app::msg::ArchiveBackUpFailed(ShownPath(setting.folder), st.code()));
}

}  // namespace qb
