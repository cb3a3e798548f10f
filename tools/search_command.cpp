// search ROW TEXT: the program's memory search from the command line, through
// the same engine and with the same range rules as its search window.

#include <cstdio>

#include "commands.h"
#include "data/diary_file.h"
#include "data/search_engine.h"
#include "output_text.h"
#include "password_prompt.h"
#include "platform/cp1252.h"
#include "platform/date.h"
#include "platform/numbers.h"
#include "registry_scan.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

constexpr int kTypeMismatchReason = kTypeMismatch;

std::string ReasonFor(int code) {
  if (code == kTypeMismatchReason) return "an entry in it does not start with a date";
  return msg::Reason(code);
}

class Searcher {
 public:
  Searcher(const OpenDiaryState& s, const RegistryRow& row, OpenedDiary& diary, const std::string& text,
           const SearchOptions& options)
      : s_(s),
        row_(row),
        diary_(diary),
        name_(ForOutput(row.DiaryFileName)),
        text_(text),
        options_(options) {}

  int Run() {
    long long count = 0;
    if (!ReadHeader(&count)) return kExitError;
    if (count == 0) return kExitProblems;
    if (diary_.records() < static_cast<uint64_t>(count) + 1) {
      fputs(msg::DiaryEndsEarly(name_, static_cast<long long>(diary_.records()), count).c_str(), stderr);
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
      fputs(msg::DiaryUnreadable(name_, ReasonFor(st.code())).c_str(), stderr);
      return kExitError;
    }
    return result.matches.empty() ? kExitProblems : kExitOk;
  }

 private:
  bool ReadHeader(long long* count) {
    RecordReader reader(*diary_.file, diary_.record_length);
    const Result<std::string> header = ReadHeaderContent(diary_, reader, s_.ScrambleKey);
    if (!header.ok()) {
      fputs(msg::DiaryUnreadable(name_, header.status().detail()).c_str(), stderr);
      return false;
    }
    const std::string& content = *header;
    if (HeaderPassword(content) != row_.PasswordCode) {
      fputs(msg::PasswordCodeMismatch(name_).c_str(), stderr);
      return false;
    }
    const std::string field = HeaderField(content, header::kEntryCount);
    const auto n = WholeNumber(field);
    if (!n || *n < 0 || *n > kMaxEntries) {
      fputs(msg::BadEntryCount(name_, ForOutput(field)).c_str(), stderr);
      return false;
    }
    *count = *n;
    return true;
  }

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
    if (st.ok() && !last) st = Status::Error(kTypeMismatch);
    if (!st.ok()) {
      fputs(msg::DiaryUnreadable(name_, ReasonFor(st.code())).c_str(), stderr);
      return kExitError;
    }
    if (from > *last) {
      fputs(msg::RangeAfterLastEntry(ForOutput(last_date)).c_str(), stderr);
      return kExitProblems;
    }
    int first = 0, final = 0;
    st = FindSearchRange(*diary_.file, diary_.record_length, s_.ScrambleKey, count, from, to, &first, &final);
    if (!st.ok()) {
      fputs(msg::DiaryUnreadable(name_, ReasonFor(st.code())).c_str(), stderr);
      return kExitError;
    }
    if (first == 0 && final == 0) {
      fputs(msg::NoEntryInRange().c_str(), stderr);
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
    if (st.ok()) st = DecodeRecord(s_.ScrambleKey, stored, &content);
    *date = content.substr(0, std::min<size_t>(content.size(), 10));
    return st;
  }

  const OpenDiaryState& s_;
  const RegistryRow& row_;
  OpenedDiary& diary_;
  std::string name_;
  std::string text_;
  const SearchOptions& options_;
};

}  // namespace

int RunSearch(const InstallDir& dir, long long row_number, const SearchOptions& options) {
  bool storable = false;
  const std::string text = cp1252::FromUtf8(options.text, &storable);
  if (!storable) {
    fputs(msg::SearchTextNotStorable().c_str(), stderr);
    return kExitError;
  }
  for (const auto& [name, value] : {std::pair{"--from", &options.from}, std::pair{"--to", &options.to}}) {
    if (!value->empty() && !ParseUserDate(*value)) {
      fputs(msg::BadSearchDate(name, *value).c_str(), stderr);
      return kExitError;
    }
  }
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
  return Searcher(s, row, diary, text, options).Run();
}

}  // namespace qb::tool
