#include "row_diary.h"

#include <cstdio>

#include "commands.h"
#include "data/diary_header.h"
#include "output_text.h"
#include "password_prompt.h"
#include "platform/numbers.h"
#include "tool_messages.h"

namespace qb::tool {

int OpenRowDiary(const InstallDir& dir, long long row_number, RowDiary* out) {
  if (!LoadRegistry(dir, &out->state).ok()) return kExitError;
  if (row_number < 1 || row_number > out->state.DiaryCount) {
    fputs(msg::NoSuchRow(row_number, out->state.DiaryCount).c_str(), stderr);
    return kExitError;
  }
  out->row_number = static_cast<int>(row_number);
  const RegistryRow& row = out->row();
  if (!PasswordAccepted(row)) {
    fputs(msg::WrongPassword().c_str(), stderr);
    return kExitWrongPassword;
  }
  out->name = ForOutput(row.DiaryFileName);
  const Status opened = OpenDiary(dir, row.DiaryFileName, row.WordsSetting, &out->diary);
  if (!opened.ok()) {
    fputs(msg::DiaryUnreadable(out->name, opened.detail()).c_str(), stderr);
    return kExitError;
  }
  return kExitOk;
}

std::optional<long long> ReadEntryCount(const RowDiary& d, RecordReader& reader, long long most,
                                        std::string* header_out) {
  const Result<std::string> header = ReadHeaderContent(d.diary, reader, d.state.ScrambleKey);
  if (!header.ok()) {
    fputs(msg::DiaryUnreadable(d.name, header.status().detail()).c_str(), stderr);
    return std::nullopt;
  }
  if (header_out) *header_out = *header;
  const DiaryHeader decoded = DiaryHeader::Decode(*header);
  if (decoded.PasswordCode() != d.row().PasswordCode) {
    fputs(msg::PasswordCodeMismatch(d.name).c_str(), stderr);
    return std::nullopt;
  }
  const std::string field = decoded.Text(header::kEntryCount);
  const auto count = WholeNumber(field);
  if (!count || *count < 0 || *count > most) {
    fputs(msg::BadEntryCount(d.name, ForOutput(field)).c_str(), stderr);
    return std::nullopt;
  }
  return *count;
}

}  // namespace qb::tool
