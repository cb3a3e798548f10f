// jrnl's plain-text journal: entries one after another, each starting with
// a line "[YYYY-MM-DD HH:MM] Title" (also with seconds and AM/PM, as some
// versions write by default), the body on the lines after it. A line that
// starts with a bracket but not with a date ("[1] a note") is body text.

#include <string>

#include "data/journal.h"

namespace qb {

namespace jrnl_text {

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int Digits(std::string_view s, size_t at, size_t n) {
  int v = 0;
  for (size_t k = 0; k < n; ++k) v = v * 10 + (s[at + k] - '0');
  return v;
}

// "[dddd-dd-dd d": the start of a date line, whether or not the rest is sound.
bool LooksLikeDateLine(std::string_view line) {
  if (line.size() < 13 || line[0] != '[' || line[5] != '-' || line[8] != '-' || line[11] != ' ') return false;
  for (size_t i : {1, 2, 3, 4, 6, 7, 9, 10, 12})
    if (!IsDigit(line[i])) return false;
  return true;
}

enum class LineKind { kBody, kEntry, kBroken };

struct DateLine {
  Date day;
  int minutes = 0;
  std::string title;
  Phrase fault;  // for kBroken
};

// Reads "[YYYY-MM-DD HH:MM[:SS][ AM|PM]] Title".
LineKind ReadDateLine(std::string_view line, DateLine* out) {
  if (!LooksLikeDateLine(line)) return LineKind::kBody;
  const size_t close = line.find(']');
  if (close == std::string_view::npos) {
    out->fault = QB_TR_NOOP("Quillbook", "the date in brackets is not closed");
    return LineKind::kBroken;
  }
  const std::string_view stamp = line.substr(1, close - 1);
  out->day = Date{Digits(stamp, 0, 4), Digits(stamp, 5, 2), Digits(stamp, 8, 2)};
  if (!IsValidDate(out->day.year, out->day.month, out->day.day)) {
    out->fault =
        Phrase::Fill(QB_TR_NOOP("Quillbook", "%1 is not a date"), {std::string(stamp.substr(0, 10))});
    return LineKind::kBroken;
  }
  std::string_view time = stamp.substr(11);
  bool twelve = false, pm = false;
  if (time.ends_with(" AM") || time.ends_with(" am") || time.ends_with(" PM") || time.ends_with(" pm")) {
    twelve = true;
    pm = time[time.size() - 2] == 'P' || time[time.size() - 2] == 'p';
    time.remove_suffix(3);
  }
  const bool hm = time.size() == 5 && time[2] == ':' && IsDigit(time[0]) && IsDigit(time[1]) &&
                  IsDigit(time[3]) && IsDigit(time[4]);
  const bool hms = time.size() == 8 && time[2] == ':' && time[5] == ':' && IsDigit(time[0]) &&
                   IsDigit(time[1]) && IsDigit(time[3]) && IsDigit(time[4]) && IsDigit(time[6]) &&
                   IsDigit(time[7]);
  int hour = hm || hms ? Digits(time, 0, 2) : -1;
  const int minute = hm || hms ? Digits(time, 3, 2) : -1;
  const int second = hms ? Digits(time, 6, 2) : 0;
  if (twelve) hour = hour >= 1 && hour <= 12 ? hour % 12 + (pm ? 12 : 0) : -1;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second > 59) {
    out->fault =
        Phrase::Fill(QB_TR_NOOP("Quillbook", "\"%1\" is not a time"), {std::string(time.substr(0, 20))});
    return LineKind::kBroken;
  }
  out->minutes = hour * 60 + minute;
  std::string_view title = line.substr(close + 1);
  while (!title.empty() && (title.front() == ' ' || title.front() == '\t')) title.remove_prefix(1);
  out->title = std::string(title);
  return LineKind::kEntry;
}

bool IsBlank(std::string_view line) {
  return line.find_first_not_of(" \t") == std::string_view::npos;
}

// The entry in hand gets its body: the lines after its date line, without
// the blank lines that part it from the next entry.
void FinishEntry(std::vector<std::string_view>& body, JournalEntry& e) {
  while (!body.empty() && IsBlank(body.back())) body.pop_back();
  size_t first = 0;
  while (first < body.size() && IsBlank(body[first])) ++first;
  for (size_t i = first; i < body.size(); ++i) {
    e.body.append(body[i]);
    if (i + 1 < body.size()) e.body.push_back('\n');
  }
  body.clear();
  // jrnl marks a starred entry with an asterisk after its title.
  if (e.title == "*" || e.title.ends_with(" *")) {
    e.starred = true;
    e.title.resize(e.title == "*" ? 0 : e.title.size() - 2);
    while (!e.title.empty() && e.title.back() == ' ') e.title.pop_back();
  }
}

}  // namespace jrnl_text

Status ReadJrnlText(std::string_view text, const std::string& where, std::vector<JournalEntry>* out) {
  using namespace jrnl_text;
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  std::vector<std::string_view> body;
  bool in_entry = false;
  JournalEntry entry;
  size_t line_number = 0;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    ++line_number;
    if (line.ends_with('\r')) line.remove_suffix(1);
    DateLine dl;
    const LineKind kind = ReadDateLine(line, &dl);
    if (kind == LineKind::kBroken)
      return Status::Error(err::kRefused,
                           Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1, line %2: %3"),
                                            {Phrase::Verbatim(where),
                                             Phrase::Verbatim(std::to_string(line_number)), dl.fault}));
    if (kind == LineKind::kBody) {
      if (in_entry) {
        body.push_back(line);
      } else if (!IsBlank(line)) {
        // Nothing may be dropped unseen, and text before the first date line
        // belongs to no day.
        return Status::Error(
            err::kRefused,
            Phrase::Fill(QB_TR_NOOP("Quillbook",
                                    "%1, line %2: text before the first entry (a line starting with "
                                    "\"[YYYY-MM-DD HH:MM]\")"),
                         {where, std::to_string(line_number)}));
      }
      continue;
    }
    if (in_entry) {
      FinishEntry(body, entry);
      out->push_back(std::move(entry));
      if (out->size() > kJournalEntryLimit)
        return Status::Error(err::kRefused, Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: more than %2 entries"),
                                                         {where, std::to_string(kJournalEntryLimit)}));
    }
    entry = JournalEntry{};
    entry.day = dl.day;
    entry.minutes = dl.minutes;
    entry.title = std::move(dl.title);
    in_entry = true;
  }
  if (in_entry) {
    FinishEntry(body, entry);
    out->push_back(std::move(entry));
  }
  return Status::Ok();
}

}  // namespace qb
