#pragma once
// Journals kept in other programs, read into one list of entries: jrnl's
// plain text (one file, or its folder of YYYY/MM/DD.txt), jrnl's JSON
// export, Day One's .dayone folder of entries/*.doentry property lists and
// its JSON export, RedNotebook's folder of YYYY-MM.txt month files, and a
// folder of daily notes named YYYY-MM-DD.md or .txt.
//
// Every reader takes outside input: it refuses what it cannot read whole
// with kRefused and a sentence that names the file (and line) at fault, and
// never lets a size, a nesting or an entity decide how much memory or time
// it takes. Texts stay UTF-8 here; what a diary cannot keep is decided when
// the entries become days (journal_days.h).

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/date.h"
#include "platform/env.h"
#include "platform/phrase.h"
#include "platform/status.h"

namespace qb {

enum class JournalFormat { kJrnl, kJrnlJson, kDayOne, kDayOneJson, kRedNotebook, kDatedFiles };

inline constexpr std::array<JournalFormat, 6> kJournalFormats = {
    JournalFormat::kJrnl,       JournalFormat::kJrnlJson,    JournalFormat::kDayOne,
    JournalFormat::kDayOneJson, JournalFormat::kRedNotebook, JournalFormat::kDatedFiles};

// The names the tool takes after --from: "jrnl", "jrnl-json", "dayone",
// "dayone-json", "rednotebook", "dated-files".
std::string_view JournalFormatName(JournalFormat format);
std::optional<JournalFormat> JournalFormatNamed(std::string_view name);
// Whether the form is a folder (Day One, RedNotebook, dated files), a file
// (the JSON forms) or either (jrnl).
bool JournalFormatTakesFolder(JournalFormat format);
bool JournalFormatTakesFile(JournalFormat format);

// One entry as its program kept it.
struct JournalEntry {
  Date day;           // its date in its own time zone
  int minutes = -1;   // its local time of day in minutes; -1 when the form has none
  std::string title;  // UTF-8, one line, may be empty
  std::string body;   // UTF-8, lines ended by '\n'
  std::vector<std::string> tags;
  bool starred = false;
  std::string bookmark;  // a bookmark name the source gives (a diary's own JSON); else empty
  Phrase note;           // something the reader had to decide, listed with the day (an unknown zone)
  size_t order = 0;      // position in the source, so entries of one time keep their order
};

// What no journal may pass: a source file larger than this is refused before
// it is read, and so is a journal of more entries, a folder of more files,
// or JSON, YAML or a property list nested deeper.
inline constexpr uint64_t kJournalFileLimit = 64u << 20;
inline constexpr size_t kJournalEntryLimit = 200000;
inline constexpr size_t kJournalFolderLimit = 200000;
inline constexpr int kJournalNestingLimit = 64;

// Reads the journal at `path` (a file or a folder, as the form takes it).
// Files that cannot be read fail with their number; anything else wrong
// with kRefused and a sentence naming where.
Result<std::vector<JournalEntry>> ReadJournal(Env& env, JournalFormat format, const std::string& path);

// The readers of one file's bytes, for the folder walks and the fuzz target.
// `where` names the file in a refusal; `out` is appended to.
Status ReadJrnlText(std::string_view text, const std::string& where, std::vector<JournalEntry>* out);
Status ReadJrnlJson(std::string_view text, const std::string& where, std::vector<JournalEntry>* out);
Status ReadDayOneJson(std::string_view text, const std::string& where, std::vector<JournalEntry>* out);
Status ReadDayOneEntry(std::string_view xml, const std::string& where, std::vector<JournalEntry>* out);
Status ReadRedNotebookMonth(std::string_view yaml, int year, int month, const std::string& where,
                            std::vector<JournalEntry>* out);

// Removes trailing spaces, tabs and line ends: the line end that closes a
// file or a YAML block is no part of its entry. The JSON forms keep their
// texts as they stand, so a diary's own export reads back byte for byte.
void TrimJournalEnd(std::string& text);

// A journal's instant in the diary's terms: the local day, the minute of
// that day, and what was assumed to get there (empty when nothing was).
struct LocalTime {
  Date day;
  int minutes = 0;
  Phrase note;
};

// The local date and time of an instant given in UTC as
// "YYYY-MM-DDTHH:MM:SS[.fff]Z" in the time zone `zone` (a tz database name,
// read from the system's zoneinfo). An empty or unknown zone takes UTC and
// says so in the note. kRefused when the instant is not one.
Result<LocalTime> LocalTimeOf(std::string_view utc, std::string_view zone);

}  // namespace qb
