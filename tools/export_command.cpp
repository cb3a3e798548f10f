// export ROW [--from DATE] [--to DATE] [--format text|markdown|json]: a diary's
// entries, unscrambled, on standard output for an archive outside the program
// or another journal program (json: jrnl's JSON form, bookmarks as starred).

#include <cstdio>
#include <optional>
#include <utility>

#include "commands.h"
#include "data/diary_header.h"
#include "data/journal_export.h"
#include "data/text_export.h"
#include "entry_walk.h"
#include "export_messages.h"
#include "output_text.h"
#include "registry_scan.h"
#include "tell.h"

namespace qb::tool {
namespace {

struct ExportRequest {
  long long row = 0;
  std::optional<Date> from, to;
  ExportFormat format = ExportFormat::kText;
  bool json = false;  // jrnl's JSON form instead of `format`
};

bool Fail(const Text& message) {
  Tell(message);
  return false;
}

// Dates as the program's date boxes take them: "mm-dd-yyyy", also with '/' or
// '.' and one-digit months and days.
bool ParseDateOption(const std::string& option, const std::string& text, std::optional<Date>* out) {
  if (out->has_value()) return Fail(msg::ExportRepeatedOption(option));
  *out = ParseUserDate(text);
  return out->has_value() || Fail(msg::ExportBadDate(option, ForOutput(text)));
}

bool ParseExport(const std::vector<std::string>& args, ExportRequest* r) {
  std::optional<std::string> row_text;
  bool format_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--from" || a == "--to" || a == "--format") {
      if (i + 1 >= args.size()) return Fail(msg::ExportMissingValue(a));
      const std::string& value = args[++i];
      if (a == "--from" && !ParseDateOption(a, value, &r->from)) return false;
      if (a == "--to" && !ParseDateOption(a, value, &r->to)) return false;
      if (a == "--format") {
        if (format_given) return Fail(msg::ExportRepeatedOption(a));
        format_given = true;
        if (value == "text")
          r->format = ExportFormat::kText;
        else if (value == "markdown")
          r->format = ExportFormat::kMarkdown;
        else if (value == "json")
          r->json = true;
        else
          return Fail(msg::ExportBadFormat(ForOutput(value)));
      }
    } else if (a.starts_with("--")) {
      return Fail(msg::UnknownOption(ForOutput(a)));
    } else if (row_text) {
      return Fail(msg::ExtraArgument(ForOutput(a)));
    } else {
      row_text = a;
    }
  }
  if (!row_text) return Fail(msg::ExportMissingRow());
  const auto row = WholeNumber(*row_text);
  if (!row || row_text->find(' ') != std::string::npos) return Fail(msg::BadRow(ForOutput(*row_text)));
  r->row = *row;
  // A range given backwards is turned round, as search and the windows do.
  if (r->from && r->to && *r->from > *r->to) std::swap(*r->from, *r->to);
  return true;
}

class ExportSink : public EntrySink {
 public:
  explicit ExportSink(const ExportRequest& r) : r_(r) {}

  bool WantsDate(const std::string& date) override {
    if (!r_.from && !r_.to) return true;
    const auto d = ParseDiaryDate(date);
    if (!d) {
      // A range cannot place an entry without a date; saying so keeps the
      // archive from silently missing it.
      Tell(msg::ExportUndatedEntry(ForOutput(date)));
      undated_ = true;
      return false;
    }
    return (!r_.from || *d >= *r_.from) && (!r_.to || *d <= *r_.to);
  }
  bool Entry(const std::string& content) override {
    ++exported_;
    if (!r_.json) return Print(FormatEntry(r_.format, content));
    const auto mark = bookmarks_.find(static_cast<int>(record_));
    return Print(JrnlJsonEntry(content, mark == bookmarks_.end() ? nullptr : &mark->second, exported_ == 1));
  }
  void Header(const std::string& content) override {
    if (r_.json) bookmarks_ = BookmarksByRecord(DiaryHeader::Decode(content).Bookmarks());
  }
  void AtRecord(long long record) override { record_ = record; }
  bool undated() const { return undated_; }
  long long exported() const { return exported_; }

 private:
  const ExportRequest& r_;
  bool undated_ = false;
  BookmarkedRecords bookmarks_;
  long long record_ = 0;
  long long exported_ = 0;
};

}  // namespace

int RunExport(const InstallDir& dir, const std::vector<std::string>& arguments) {
  ExportRequest request;
  if (!ParseExport(arguments, &request)) return kExitError;
  ExportSink sink(request);
  // The JSON document stands whole even when a record had to be left out.
  if (request.json && !Print(JrnlJsonStart())) return kExitError;
  int status = WalkEntries(dir, request.row, sink);
  if (request.json && !Print(JrnlJsonEnd())) status = kExitError;
  if (status != kExitOk) return status;
  if (sink.undated()) return kExitError;
  if (sink.exported() == 0) {
    Tell((request.from || request.to ? msg::ExportNothingInRange() : msg::ExportNoEntries()));
    return kExitProblems;
  }
  return kExitOk;
}

}  // namespace qb::tool
