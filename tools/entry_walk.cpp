#include "entry_walk.h"

#include <cstdio>

#include "commands.h"
#include "data/diary_file.h"
#include "data/password.h"
#include "output_text.h"
#include "password_prompt.h"
#include "platform/cp1252.h"
#include "registry_scan.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

class Walker {
 public:
  Walker(const OpenDiaryState& s, const RegistryRow& row, OpenedDiary& diary, EntrySink& sink)
      : s_(s),
        row_(row),
        diary_(diary),
        sink_(sink),
        name_(ForOutput(row.DiaryFileName)),
        reader_(*diary.file, diary.record_length) {}

  int Run() {
    const Result<std::string> header = ReadHeaderContent(diary_, reader_, s_.ScrambleKey);
    if (!header.ok()) {
      fputs(msg::DiaryUnreadable(name_, header.status().detail()).c_str(), stderr);
      return kExitError;
    }
    const std::string& content = *header;
    if (HeaderPassword(content) != row_.PasswordCode) {
      fputs(msg::PasswordCodeMismatch(name_).c_str(), stderr);
      return kExitError;
    }
    const std::string count_field = HeaderField(content, header::kEntryCount);
    const auto count = WholeNumber(count_field);
    if (!count || *count < 0) {
      fputs(msg::BadEntryCount(name_, ForOutput(count_field)).c_str(), stderr);
      return kExitError;
    }
    return WalkRecords(*count);
  }

 private:
  void LeaveOut(long long n, int code) {
    fputs(msg::RecordUnreadable(name_, static_cast<int>(n), msg::Reason(code)).c_str(), stderr);
    sink_.RecordLeftOut();
    complete_ = false;
  }

  int WalkRecords(long long count) {
    std::string stored, content;
    for (long long n = 2; n <= count + 1; ++n) {
      bool end = false;
      Status s = reader_.Next(&stored, &end);
      // A record cut short by the end of the file is the end of the diary too.
      if ((s.ok() && end) || s.is(err::kInputPastEnd)) {
        fputs(msg::DiaryEndsEarly(name_, n - 1, count).c_str(), stderr);
        return kExitError;
      }
      if (s.is(err::kBadRecordLength)) {
        // The length field alone is damaged; the records after it still stand.
        LeaveOut(n, s.code());
        if (!reader_.SkipTo(static_cast<int>(n + 1)).ok()) return kExitError;
        continue;
      }
      if (!s.ok()) {
        fputs(msg::DiaryUnreadable(name_, msg::Reason(s.code())).c_str(), stderr);
        return kExitError;
      }
      // Any prefix unscrambles on its own, so a date outside the wanted range
      // costs ten characters, not the whole record.
      const std::string trimmed = TrimSpaces(stored);
      std::string date = trimmed.substr(0, 10);
      if (!ScrambleText(s_.ScrambleKey, false, date).ok()) {
        LeaveOut(n, err::kIllegalShift);
        continue;
      }
      if (!sink_.WantsDate(date)) continue;
      if (!DecodeRecord(s_.ScrambleKey, stored, &content).ok()) {
        LeaveOut(n, err::kIllegalShift);
        continue;
      }
      if (!sink_.Entry(content)) return kExitError;
    }
    return complete_ ? kExitOk : kExitError;
  }

  const OpenDiaryState& s_;
  const RegistryRow& row_;
  OpenedDiary& diary_;
  EntrySink& sink_;
  std::string name_;
  RecordReader reader_;
  bool complete_ = true;
};

}  // namespace

int WalkEntries(const InstallDir& dir, long long row_number, EntrySink& sink) {
  OpenDiaryState s;
  if (!LoadRegistry(dir, &s).ok()) return kExitError;
  if (row_number < 1 || row_number > s.DiaryCount) {
    fputs(msg::NoSuchRow(row_number, s.DiaryCount).c_str(), stderr);
    return kExitError;
  }
  const RegistryRow& row = s.Row(static_cast<int>(row_number));
  if (!PasswordAccepted(row)) {
    fputs(msg::WrongPassword().c_str(), stderr);
    return kExitWrongPassword;
  }
  OpenedDiary diary;
  const Status opened = OpenDiary(dir, row.DiaryFileName, row.WordsSetting, &diary);
  if (!opened.ok()) {
    fputs(msg::DiaryUnreadable(ForOutput(row.DiaryFileName), opened.detail()).c_str(), stderr);
    return kExitError;
  }
  return Walker(s, row, diary, sink).Run();
}

}  // namespace qb::tool
