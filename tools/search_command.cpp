// search ROW TEXT: the program's memory search from the command line, through
// the same engine and with the same range rules as its search window.

#include <cstdio>

#include "commands.h"
#include "data/diary_file.h"
#include "data/search_engine.h"
#include "output_text.h"
#include "platform/cp1252.h"
#include "platform/date.h"
#include "platform/numbers.h"
#include "row_diary.h"
#include "tell.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

Text ReasonFor(int code) {
  if (code == err::kTypeMismatch) return msg::ReasonNoDate();
  return msg::Reason(code);
}

class Searcher {
 public:
  Searcher(RowDiary& d, const std::string& text, const SearchOptions& options)
      : s_(d.state), diary_(d.diary), d_(d), name_(d.name), text_(text), options_(options) {}

  int Run() {
    RecordReader reader(*diary_.file, diary_.record_length);
    const auto header_count = ReadEntryCount(d_, reader, kMaxEntries);
    if (!header_count) return kExitError;
    const long long count = *header_count;
    if (count == 0) {
      Tell(msg::NoEntriesToSearch());
      return kExitProblems;
    }
    if (diary_.records() < static_cast<uint64_t>(count) + 1) {
      Tell(msg::DiaryEndsEarly(name_, static_cast<long long>(diary_.records()), count));
      return kExitError;
    }
    SearchRequest request;
    request.text = text_;
    request.first_record = 2;
    request.last_record = static_cast<int>(count) + 1;
    request.limit = static_cast<size_t>(options_.limit);
    if (!options_.from.empty()) {
      const int status = NarrowToDates(static_cast<int>(count), &request);
      if (status != kExitOk) return status;
    }
    SearchResult result;
    Status st = SearchRecords(*diary_.file, diary_.record_length, s_.ScrambleKey, request, {}, &result);
    // The matches found before a failure are still worth having.
    std::string out;
    for (const SearchMatch& m : result.matches)
      out += std::to_string(m.record) + "\t" + ForOutput(m.date) + "\n";
    if (!Print(out)) return kExitError;
    if (!st.ok()) {
      fflush(stdout);
      Tell(msg::DiaryUnreadable(name_, ReasonFor(st.code())));
      return kExitError;
    }
    return result.matches.empty() ? kExitProblems : kExitOk;
  }

 private:
  // The window's range rules: the dates in either order, nothing after the
  // last entry, the earliest entry on or after From to the latest on or
  // before To. Returns kExitOk to go on with the search.
  int NarrowToDates(int count, SearchRequest* request) {
    Date from = *ParseUserDate(options_.from);
    Date to = *ParseUserDate(options_.to);
    if (to < from) std::swap(from, to);
    std::string last_date;
    Status st = LastEntryDate(count, &last_date);
    const auto last = ParseDiaryDate(last_date);
    if (st.ok() && !last) st = Status::Error(err::kTypeMismatch);
    if (!st.ok()) {
      Tell(msg::DiaryUnreadable(name_, ReasonFor(st.code())));
      return kExitError;
    }
    if (from > *last) {
      Tell(msg::RangeAfterLastEntry(ForOutput(last_date)));
      return kExitProblems;
    }
    const Result<SearchRange> range =
        FindSearchRange(*diary_.file, diary_.record_length, s_.ScrambleKey, count, from, to);
    if (!range.ok()) {
      Tell(msg::DiaryUnreadable(name_, ReasonFor(range.code())));
      return kExitError;
    }
    const int first = range->first, final = range->last;
    // None on or before To, or the dates fall between two entries (the
    // earliest on or after From comes after the latest on or before To). A
    // From before the first entry leaves `first` at 0.
    if (final == 0 || (first != 0 && first > final)) {
      Tell(msg::NoEntryInRange());
      return kExitProblems;
    }
    request->first_record = first == 0 ? 2 : first;
    request->last_record = final == 0 ? count + 1 : final;
    return kExitOk;
  }

  Status LastEntryDate(int count, std::string* date) {
    RecordReader reader(*diary_.file, diary_.record_length);
    std::string stored, content;
    bool end = false;
    Status st = reader.SkipTo(count + 1);
    if (st.ok()) st = reader.Next(&stored, &end);
    if (st.ok()) {
      Result<std::string> decoded = DecodeRecord(s_.ScrambleKey, stored);
      if (decoded.ok()) content = *decoded;
      st = decoded.status();
    }
    *date = content.substr(0, std::min<size_t>(content.size(), 10));
    return st;
  }

  // These are references into the caller's RowDiary, which must outlive the Searcher, as must the
  // options; the name and text are copies.
  const OpenDiaryState& s_;
  OpenedDiary& diary_;
  const RowDiary& d_;
  std::string name_;
  std::string text_;
  const SearchOptions& options_;
};

}  // namespace

int RunSearch(const InstallDir& dir, long long row_number, const SearchOptions& options) {
  bool storable = false;
  const std::string text = cp1252::FromUtf8(options.text, &storable);
  if (!storable) {
    Tell(msg::SearchTextNotStorable());
    return kExitError;
  }
  for (const auto& [name, value] : {std::pair{"--from", &options.from}, std::pair{"--to", &options.to}}) {
    if (!value->empty() && !ParseUserDate(*value)) {
      Tell(msg::BadSearchDate(name, *value));
      return kExitError;
    }
  }
  RowDiary d;
  if (const int status = OpenRowDiary(dir, row_number, &d); status != kExitOk) return status;
  return Searcher(d, text, options).Run();
}

}  // namespace qb::tool
