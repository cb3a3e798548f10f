// dump ROW: every entry of one diary, in record order, after its password.

#include <cstdio>

#include "commands.h"
#include "data/diary_file.h"
#include "output_text.h"
#include "password_prompt.h"
#include "platform/cp1252.h"
#include "registry_scan.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

std::string EntryLine(const std::string& content) {
  const size_t date_length = std::min<size_t>(content.size(), 10);
  // Trailing spaces are dropped as every reader drops them: the program never
  // stores them, and the writer's end guard is one of them.
  return ForOutput(content.substr(0, date_length)) + "\t" +
         ForOutput(TrimRightSpaces(content.substr(date_length))) + "\n";
}

class Dumper {
 public:
  Dumper(const OpenDiaryState& s, const RegistryRow& row, OpenedDiary& diary)
      : s_(s),
        row_(row),
        diary_(diary),
        name_(ForOutput(row.DiaryFileName)),
        reader_(*diary.file, diary.record_length) {}

  int Run() {
    std::string content, reason;
    if (!ReadHeaderContent(diary_, reader_, s_.ScrambleKey, &content, &reason)) {
      fputs(msg::DiaryUnreadable(name_, reason).c_str(), stderr);
      return kExitError;
    }
    if (HeaderPassword(content) != row_.PasswordCode) {
      fputs(msg::PasswordCodeMismatch(name_).c_str(), stderr);
      return kExitError;
    }
    const std::string count_field = HeaderField(content, 1, 5);
    const auto count = ParseWholeNumber(count_field);
    if (!count || *count < 0) {
      fputs(msg::BadEntryCount(name_, ForOutput(count_field)).c_str(), stderr);
      return kExitError;
    }
    return DumpEntries(*count);
  }

 private:
  int DumpEntries(long long count) {
    bool complete = true;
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
        fputs(msg::RecordUnreadable(name_, static_cast<int>(n), msg::Reason(s.code())).c_str(), stderr);
        complete = false;
        if (!reader_.SkipTo(static_cast<int>(n + 1)).ok()) return kExitError;
        continue;
      }
      if (!s.ok()) {
        fputs(msg::DiaryUnreadable(name_, msg::Reason(s.code())).c_str(), stderr);
        return kExitError;
      }
      if (!DecodeRecord(s_.ScrambleKey, stored, &content).ok()) {
        fputs(msg::RecordUnreadable(name_, static_cast<int>(n), msg::Reason(err::kIllegalShift)).c_str(),
              stderr);
        complete = false;
        continue;
      }
      if (!Print(EntryLine(content))) return kExitError;
    }
    return complete ? kExitOk : kExitError;
  }

  const OpenDiaryState& s_;
  const RegistryRow& row_;
  OpenedDiary& diary_;
  std::string name_;
  RecordReader reader_;
};

}  // namespace

int RunDump(const InstallDir& dir, long long row_number) {
  OpenDiaryState s;
  if (!LoadRegistry(dir, &s)) return kExitError;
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
  std::string reason;
  if (!OpenDiary(dir, row.DiaryFileName, row.WordsSetting, &diary, &reason)) {
    fputs(msg::DiaryUnreadable(ForOutput(row.DiaryFileName), reason).c_str(), stderr);
    return kExitError;
  }
  return Dumper(s, row, diary).Run();
}

}  // namespace qb::tool
