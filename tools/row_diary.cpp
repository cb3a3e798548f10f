/*
 * Brings a command from a row number to an opened diary with a checked header, through one
 * RowDiary that each step fills further. OpenRowDiary comes first, as ReadEntryCount uses the
 * diary, key and row it leaves there. A failure is told at the step where it happens, so callers
 * only pass the status on.
 */
#include "row_diary.h"

#include <cstdio>

#include "commands.h"
#include "data/diary_header.h"
#include "output_text.h"
#include "password_prompt.h"
#include "platform/numbers.h"
#include "tell.h"
#include "tool_messages.h"

namespace qb::tool {

int OpenRowDiary(const InstallDir& dir, long long row_number, RowDiary* out) {
  if (!LoadRegistry(dir, &out->state).ok()) return kExitError;
  if (row_number < 1 || row_number > out->state.DiaryCount) {
    Tell(msg::NoSuchRow(row_number, out->state.DiaryCount));
    return kExitError;
  }
  // row() looks the row up by this field, so it is set before the call. Narrowing to int comes
  // after the check against DiaryCount.
  out->row_number = static_cast<int>(row_number);
  const RegistryRow& row = out->row();
  if (!PasswordAccepted(row)) {
    Tell(msg::WrongPassword());
    return kExitWrongPassword;
  }
  out->name = ForOutput(row.DiaryFileName);
  const Outcome opened = OpenDiary(dir, row.DiaryFileName, row.WordsSetting, &out->diary);
  if (!opened.ok()) {
    Tell(msg::DiaryUnreadable(out->name, opened.reason));
    return kExitError;
  }
  return kExitOk;
}

std::optional<long long> ReadEntryCount(const RowDiary& d, RecordReader& reader, long long most,
                                        std::string* header_out) {
  std::string header;
  const Outcome read = ReadHeaderContent(d.diary, reader, d.state.ScrambleKey, &header);
  if (!read.ok()) {
    Tell(msg::DiaryUnreadable(d.name, read.reason));
    return std::nullopt;
  }
  // Copied before the checks below, so the caller has the header even when they fail.
  if (header_out) *header_out = header;
  const DiaryHeader decoded = DiaryHeader::Decode(header);
  if (decoded.PasswordCode() != d.row().PasswordCode) {
    Tell(msg::PasswordCodeMismatch(d.name));
    return std::nullopt;
  }
  const std::string field = decoded.Text(header::kEntryCount);
  const auto count = WholeNumber(field);
  // Both ends are allowed: with `most` at 100, 0 and 100 pass, -1 and 101 fail.
  if (!count || *count < 0 || *count > most) {
    Tell(msg::BadEntryCount(d.name, ForOutput(field)));
    return std::nullopt;
  }
  return *count;
}

}  // namespace qb::tool
