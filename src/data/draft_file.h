#pragma once
// Drafts: the text typed into today's entry and not yet recorded, kept beside
// the diary file so that a crash of the program or the machine does not lose
// it. One draft per diary, named after the diary file ("JOHNSMIT.QBJ" keeps
// its draft in "JOHNSMIT.drf"), scrambled with the installation's key and
// always replaced whole. The layout is in docs/file-format.md.

#include <optional>
#include <string>
#include <string_view>

#include "data/scramble.h"
#include "data/state.h"
#include "platform/date.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// Stored form: "QBDRAFT1", a 32-bit little-endian length n, n scrambled
// bytes (the date "mm-dd-yyyy" and the text, scrambled like a record's
// content), and the CRC-32 of the unscrambled bytes, little-endian.
inline constexpr std::string_view kDraftMagic = "QBDRAFT1";
inline constexpr std::string_view kDraftExtension = ".drf";

struct Draft {
  std::string date;  // "mm-dd-yyyy", the day whose entry was being typed
  std::string text;  // Windows-1252, CR LF between lines
  bool operator==(const Draft&) const = default;
};

// "JOHNSMIT.QBJ" -> "JOHNSMIT.drf": the name without its extension, as the
// back-up copies are named.
std::string DraftFileName(std::string_view diary_file_name);
std::string DraftPath(const OpenDiaryState& s, int row);

std::string EncodeDraft(const ScrambleKeyValues& key, const Draft& d);  // empty when it cannot be scrambled
// Fails with 62 for bytes that are not a whole draft (cut short, a length
// past the end, bytes after it), with 5 when they do not unscramble, and with
// 57 when the checksum or the date does not hold: damage, or another key.
Result<Draft> DecodeDraft(const ScrambleKeyValues& key, std::string_view bytes);

// Written through a temporary file, synced, renamed over the old draft and
// the directory synced; private to its owner. Fails with 5 for a character
// the key cannot shift (nothing is written then).
Status WriteDraft(Env& env, const std::string& path, const ScrambleKeyValues& key, const Draft& d);
// 53 when there is none.
Result<Draft> ReadDraft(Env& env, const std::string& path, const ScrambleKeyValues& key);
// Removing a draft that is not there succeeds.
Status RemoveDraft(Env& env, const std::string& path);

// What a draft found when its diary opens can become, from the open diary's
// state (its current day read) and the stored text of its last entry.
enum class DraftFate {
  kAlreadyStored,  // the entry of its day holds the same text: drop it quietly
  kToday,          // today's entry: offer it back as an unrecorded edit
  kEarlierDay,     // an earlier day without an entry, after the last one: offer to store it there
  kIntoToday,      // its day is permanent or out of order: offer it as part of today's entry
};
DraftFate DecideDraftFate(const Draft& d, const Date& today, int entry_count,
                          const std::string& last_entry_date, const std::string& today_text,
                          const std::string& last_entry_text);

// The editor text that kIntoToday offers: today's text, an empty line, the draft.
std::string JoinDraftToToday(const std::string& today_text, const std::string& draft_text);

}  // namespace qb
