/*
 * Writes a range of diary entries as one jrnl JSON document. SaveEntriesAsJrnlJson walks the range
 * and appends the start, an object for each entry and the end to a replacement file, which it
 * commits only when every step succeeded. Bookmarks are first gathered by record number, so that
 * each entry can be looked up and starred during the walk.
 */
#include "data/journal_export.h"

#include <nlohmann/json.hpp>

#include "data/bookmarks.h"
#include "data/diary_file.h"
#include "data/entry_range.h"
#include "data/replacement.h"
#include "platform/cp1252.h"

namespace qb {

namespace journal_export {

// Windows-1252 with CR LF (or a lone CR or LF, as a damaged file may hold)
// into UTF-8 with '\n'.
std::string ToJsonText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Skips the CR of a pair, so that CR LF gives one '\n' and not two.
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\r' || text[i] == '\n')
      out.push_back('\n');
    else
      out += cp1252::ToUtf8(text.substr(i, 1));
  }
  return out;
}

// "mm-dd-yyyy" as "YYYY-MM-DD"; a date that is none as it stands.
std::string IsoDate(std::string_view date) {
  const auto d = ParseDiaryDate(date);
  if (!d) return cp1252::ToUtf8(date);
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d->year, d->month, d->day);
  return buf;
}

std::string Quoted(const std::string& utf8) {
  // Bytes that are no valid UTF-8 become U+FFFD; the library's default handler would throw
  // instead.
  return nlohmann::json(utf8).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace journal_export

BookmarkedRecords BookmarksByRecord(const std::vector<Bookmark>& bookmarks) {
  BookmarkedRecords out;
  for (const Bookmark& b : bookmarks) out.emplace(BookmarkRecordNumber(b), TrimSpaces(b.Name));
  return out;
}

BookmarkedRecords BookmarksByRecord(const OpenDiaryState& s) {
  std::vector<Bookmark> slots;
  for (int i = 1; i <= BookmarksInUse(s); ++i) slots.push_back(BookmarkSlot(s, i));
  return BookmarksByRecord(slots);
}

std::string JrnlJsonStart() {
  return "{\n  \"tags\": {},\n  \"entries\": [";
}

std::string JrnlJsonEntry(std::string_view content, const std::string* bookmark, bool first) {
  using namespace journal_export;
  // The content begins with its ten-character date; a shorter one is taken whole as the date and
  // leaves no text.
  const std::string_view date = content.substr(0, std::min<size_t>(content.size(), 10));
  const std::string text = ToJsonText(content.substr(date.size()));
  const size_t line_end = text.find('\n');
  std::string title, body;
  if (line_end == std::string::npos) {
    // The first line becomes the title unless splitting there would lose a line end. "abc\n" would
    // leave an empty body and "\nabc" an empty title, and a reader joining the two could not
    // restore the '\n', so both go whole into the body.
    title = text;
  } else if (line_end == 0 || line_end + 1 == text.size()) {
    body = text;
  } else {
    title = text.substr(0, line_end);
    body = text.substr(line_end + 1);
  }
  // The comma comes before each entry but the first, so the last needs no special case.
  std::string out = first ? "\n" : ",\n";
  out += "    {\"title\": " + Quoted(title) + ", \"body\": " + Quoted(body) +
         ", \"date\": " + Quoted(IsoDate(date)) + ", \"time\": \"00:00\", \"tags\": [], \"starred\": ";
  out += bookmark ? "true, \"bookmark\": " + Quoted(cp1252::ToUtf8(*bookmark)) + "}" : "false}";
  return out;
}

std::string JrnlJsonEnd() {
  return "\n  ]\n}\n";
}

Status SaveEntriesAsJrnlJson(Env& env, const DiarySource& diary, Date from, Date to,
                             const BookmarkedRecords& bookmarks, const std::string& path, int* saved,
                             const SaveProgress& progress) {
  *saved = 0;
  FileReplacement target(env, path, TextSavePartPath(path));
  bool opened = false;
  Status s = ForEachEntryBetween(
      env, diary, from, to,
      [&](int record, std::string_view content) {
        // As with text, the document is made only once there is an entry.
        if (!opened) {
          Status o = target.Open();
          if (o.ok()) o = target.Append(JrnlJsonStart());
          if (!o.ok()) return o;
          opened = true;
        }
        const auto mark = bookmarks.find(record);
        Status a = target.Append(
            JrnlJsonEntry(content, mark == bookmarks.end() ? nullptr : &mark->second, *saved == 0));
        // Counted only once written; a count of 0 is also what marks the first entry above.
        if (a.ok()) ++*saved;
        return a;
      },
      [&](int record) {
        if (progress) progress(record, *saved);
      });
  // With no entry in the range nothing was opened, so the result is success with *saved at 0 and
  // no commit.
  if (s.ok() && opened) s = target.Append(JrnlJsonEnd());
  if (s.ok() && opened) s = target.Commit();
  return s;
}

}  // namespace qb
