#include "entry_walk.h"

#include <cstdio>
#include <limits>

#include "commands.h"
#include "data/diary_file.h"
#include "data/password.h"
#include "output_text.h"
#include "platform/cp1252.h"
#include "row_diary.h"
#include "tell.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

class Walker {
 public:
  Walker(RowDiary& d, EntrySink& sink)
      : d_(d), sink_(sink), name_(d.name), reader_(*d.diary.file, d.diary.record_length) {}

  int Run() {
    // The walk takes any count the header claims; the end of the file stops
    // it with its own message.
    std::string header;
    const auto count = ReadEntryCount(d_, reader_, std::numeric_limits<long long>::max(), &header);
    if (!count) return kExitError;
    sink_.Header(header);
    return WalkRecords(*count);
  }

 private:
  void LeaveOut(long long n, int code) {
    Tell(msg::RecordUnreadable(name_, static_cast<int>(n), msg::Reason(code)));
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
        Tell(msg::DiaryEndsEarly(name_, n - 1, count));
        return kExitError;
      }
      if (s.is(err::kBadRecordLength)) {
        // The length field alone is damaged; the records after it still stand.
        LeaveOut(n, s.code());
        if (!reader_.SkipTo(static_cast<int>(n + 1)).ok()) return kExitError;
        continue;
      }
      if (!s.ok()) {
        Tell(msg::DiaryUnreadable(name_, msg::Reason(s.code())));
        return kExitError;
      }
      // Any prefix unscrambles on its own, so a date outside the wanted range
      // costs ten characters, not the whole record.
      const std::string trimmed = TrimSpaces(stored);
      std::string date = trimmed.substr(0, 10);
      if (!ScrambleText(d_.state.ScrambleKey, false, date).ok()) {
        LeaveOut(n, err::kIllegalShift);
        continue;
      }
      if (!sink_.WantsDate(date)) continue;
      const Result<std::string> content = DecodeRecord(d_.state.ScrambleKey, stored);
      if (!content.ok()) {
        LeaveOut(n, err::kIllegalShift);
        continue;
      }
      sink_.AtRecord(n);
      if (!sink_.Entry(*content)) return kExitError;
    }
    return complete_ ? kExitOk : kExitError;
  }

  RowDiary& d_;
  EntrySink& sink_;
  std::string name_;
  RecordReader reader_;
  bool complete_ = true;
};

}  // namespace

int WalkEntries(const InstallDir& dir, long long row_number, EntrySink& sink) {
  RowDiary d;
  if (const int status = OpenRowDiary(dir, row_number, &d); status != kExitOk) return status;
  return Walker(d, sink).Run();
}

}  // namespace qb::tool
