#include "admin/reinstate.h"

#include "admin/diary_names.h"
#include "admin/new_file_messages.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/header_check.h"
#include "data/messages.h"
#include "data/password.h"
#include "data/registry.h"
#include "ui/registry_guard.h"
#include "ui/report.h"

namespace qb {

namespace {

// The row added for the file, taken away again when the diary could not be
// read or the registry not written.
void ForgetNewRow(OpenDiaryState& s) {
  s.Row(s.DiaryCount) = RegistryRow{};
  s.DiaryCount -= 1;
  CloseDiaryState(s);
}

}  // namespace

ReinstateEnd ReinstateDiary(AppContext& ctx, const ReinstateFields& fields) {
  OpenDiaryState& s = ctx.state;
  if (!RegistryWritable(ctx)) return ReinstateEnd::kNotStarted;
  const std::string path = s.AppPath + fields.file;
  if (!ctx.env().FileExists(path)) {
    ctx.messages().show(admin::msg::new_file::NoDiaryFile());
    return ReinstateEnd::kFileRefused;
  }
  // A second row on the same file would write it with its own words setting
  // and ruin the first one's records.
  if (const RegistryRow* row = RowWithFile(s, fields.file)) {
    ctx.messages().show(admin::msg::new_file::AlreadyRegistered(row->OwnerName));
    return ReinstateEnd::kFileRefused;
  }
  if (RegisteredRows(s) >= kMaxDiaries) {
    ctx.messages().show(data::msg::QuillbookFull());
    return ReinstateEnd::kNotStarted;
  }

  const Result<HeaderStart> start = ReadHeaderStart(ctx.env(), path, s.ScrambleKey);
  if (start.ok() && !PasswordMatches(fields.password_code, start->header.PasswordCode())) {
    ctx.messages().show(admin::msg::new_file::IncorrectPassword());
    return ReinstateEnd::kPasswordRefused;
  }
  const Result<ReinstatableHeader> header = start.ok() ? CheckReinstatableHeader(*start) : start.status();
  if (!header.ok()) {
    // The number in this message is a file error; an empty header is no
    // file error but our own finding about its content, so it shows as 0.
    ctx.messages().show(
        admin::msg::new_file::NotReinstatable(header.status().is(err::kEmptyHeader) ? 0 : header.code()));
    CloseDiaryState(s);
    return ReinstateEnd::kNotReinstated;
  }

  s.DiaryCount = RegisteredRows(s) + 1;
  s.CurrentDiary = s.DiaryCount;
  RegistryRow& row = s.Row(s.DiaryCount);
  row.OwnerName = fields.owner;
  row.PasswordCode = fields.password_code;
  row.DiaryFileName = fields.file;
  row.WordsSetting = header->words;
  s.EntryCount = header->entry_count;
  s.RecordNumber = 0;
  s.BookmarkCount = 0;
  // The diary is read before the registry names it, so a file that cannot
  // be read is never registered. Either failure has shown its message; the
  // row is forgotten and the wizard stays open, as after any refusal.
  const bool registered = ReadCurrentEntry(ctx).ok() && Report(ctx, WriteRegistry(s, ctx.services));
  if (!registered) {
    ForgetNewRow(s);
    return ReinstateEnd::kNotReinstated;
  }
  ctx.messages().show(admin::msg::new_file::Reinstated(row.OwnerName));
  return ReinstateEnd::kReinstated;
}

}  // namespace qb
