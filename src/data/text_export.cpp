#include "data/text_export.h"

#include <vector>

#include "data/diary_file.h"
#include "data/entry_range.h"
#include "data/replacement.h"
#include "platform/cp1252.h"

namespace qb {
namespace {

// 0 = Sunday, for any date of the Gregorian calendar.
int DayOfWeek(const Date& d) {
  static constexpr int kOffsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
  const int y = d.month < 3 ? d.year - 1 : d.year;
  return (y + y / 4 - y / 100 + y / 400 + kOffsets[d.month - 1] + d.day) % 7;
}

// A terminal acts on control characters; an archive has no use for them. The
// editor never stores any, so they can only come from a damaged file.
bool IsControl(unsigned char c) {
  return (c < 0x20 && c != '\t') || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 ||
         c == 0x9D;
}

std::string LineToUtf8(std::string_view line) {
  std::string out;
  out.reserve(line.size());
  for (char ch : line) {
    const auto c = static_cast<unsigned char>(ch);
    out += IsControl(c) ? std::string("\xEF\xBF\xBD") : cp1252::ToUtf8(std::string_view(&ch, 1));
  }
  return out;
}

// The text's lines, split at CR LF (and at a lone CR or LF, which a damaged
// file may hold), each with every space it holds: spaces typed before a line
// break are the writer's, and Markdown reads two of them as a hard break.
std::vector<std::string> Lines(std::string_view text) {
  std::vector<std::string> lines(1);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      lines.emplace_back();
    } else {
      lines.back() += c;
    }
  }
  return lines;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// One line of a paragraph with every character that Markdown would read as
// markup escaped, so the archive shows what the diary holds.
std::string MarkdownLine(std::string_view line) {
  while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
  std::string out;
  size_t digits = 0;
  while (digits < line.size() && IsDigit(line[digits])) ++digits;
  for (size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    const bool anywhere = std::string_view("\\`*_[]<>~|&").find(c) != std::string_view::npos;
    // Headings, quotes, list items and heading underlines start a line.
    const bool starts = i == 0 && std::string_view("#>-+=").find(c) != std::string_view::npos;
    const bool numbered = i == digits && digits > 0 && (c == '.' || c == ')');
    if (anywhere || starts || numbered) out += '\\';
    out += c;
  }
  return LineToUtf8(out);
}

std::string TextEntry(std::string_view date, std::string_view text) {
  std::string out = LineToUtf8(date) + "\n";
  for (const std::string& line : Lines(text)) out += LineToUtf8(line) + "\n";
  return out + "\n";
}

std::string MarkdownEntry(std::string_view date, std::string_view text) {
  const auto parsed = ParseDiaryDate(date);
  std::string out = "## " + (parsed ? LongDate(*parsed) : MarkdownLine(date)) + "\n";
  // Lines together form a paragraph, kept apart by hard breaks; an empty line
  // ends it. A line that already ends in two spaces has its hard break.
  bool in_paragraph = false;
  for (const std::string& line : Lines(text)) {
    if (line.find_first_not_of(' ') == std::string::npos) {
      in_paragraph = false;
      continue;
    }
    if (in_paragraph && !out.ends_with("  \n"))
      out.insert(out.size() - 1, "\\");
    else if (!in_paragraph)
      out += "\n";
    out += MarkdownLine(line);
    out += "\n";
    in_paragraph = true;
  }
  return out + "\n";
}

}  // namespace

std::string LongDate(const Date& d) {
  static constexpr const char* kDays[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                          "Thursday", "Friday", "Saturday"};
  static constexpr const char* kMonths[] = {"January",   "February", "March",    "April",
                                            "May",       "June",     "July",     "August",
                                            "September", "October",  "November", "December"};
  return std::string(kDays[DayOfWeek(d)]) + ", " + kMonths[d.month - 1] + " " + std::to_string(d.day) + ", " +
         std::to_string(d.year);
}

std::string FormatEntry(ExportFormat format, std::string_view content) {
  const std::string_view date = content.substr(0, std::min<size_t>(content.size(), 10));
  const std::string_view text = content.substr(date.size());
  return format == ExportFormat::kText ? TextEntry(date, text) : MarkdownEntry(date, text);
}

std::string TextSavePartPath(const std::string& path) {
  const size_t slash = path.rfind('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return JoinPath(DirName(path), "." + name + ".qb-part");
}

Status SaveEntriesAsText(Env& env, const DiarySource& diary, Date from, Date to, ExportFormat format,
                         const std::string& path, int* saved, const SaveProgress& progress) {
  *saved = 0;
  FileReplacement target(env, path, TextSavePartPath(path));
  bool opened = false;
  Status s = ForEachEntryBetween(
      env, diary, from, to,
      [&](int, std::string_view content) {
        // The document is made only once there is an entry to put in it.
        if (!opened) {
          Status o = target.Open();
          if (!o.ok()) return o;
          opened = true;
        }
        Status a = target.Append(FormatEntry(format, content));
        if (a.ok()) ++*saved;
        return a;
      },
      [&](int record) {
        if (progress) progress(record, *saved);
      });
  if (s.ok() && opened) s = target.Commit();
  return s;
}

}  // namespace qb
