#pragma once
// The open diary: the values the windows show and change under their
// documented names (the entry on screen and the record it stands at, the
// count, the bookmarks, the font), and the operations on its file: reading
// an entry, storing one, rewriting the header. Text fields are Windows-1252
// bytes; entry texts use CR LF between lines.
//
// Its file is opened, used and closed inside each operation. A diary that is
// renamed, reconfigured or replaced between two user actions is therefore
// read where its registry row now points, with the record length the row now
// gives, and no file is ever left open. Where the file is and how its records
// are cut (DiaryPlace) comes from the row, computed once per operation by
// PlaceOfRow; nothing else works out a diary's record length.

#include <array>
#include <functional>
#include <string>

#include "data/diary_fields.h"
#include "data/progress.h"
#include "data/record_layout.h"
#include "data/registry_values.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// The editor's limit: the longest entry text a diary of words setting W stores.
constexpr int EditorMaxLength(int words) {
  return RecordLength(words) - 12;
}

class DiaryFile;
class DiaryHeader;

// A diary file as its registry row names it.
struct DiaryPlace {
  std::string path;
  // 0 when the row's words setting is no diary's: the file layer refuses
  // that length with 59, so such a row never reads or writes a record.
  int record_length = 0;
  int words = 0;
  std::string password_code;  // the row's, which the header must match
};

// The place of the diary in `row` of the installation at `app_path`.
DiaryPlace PlaceOfRow(const std::string& app_path, const RegistryRow& row);

// What reading and storing work with besides the diary's own values.
struct EntryAccess {
  const ScrambleKeyValues& key;
  Env& env;
  const Clock& clock;
  Progress& progress;
  // A text longer than this many words (8 characters each) shows the
  // "Encryption Process" gauge while it is scrambled; 0 never shows it.
  int gauge_threshold_words = 0;
};

// How a header write starts: from the header the file holds (everything from
// position 25 on kept), or from a fresh one for a diary just created.
enum class HeaderWrite { kKeepStored, kFresh };

enum class ReadOutcome {
  kRead,
  // The header's password code is not the row's: nothing of the entry was
  // read. An interrupted password change may explain it; the caller decides.
  kPasswordMismatch
};

enum class StoreOutcome {
  kStored,
  // Header positions 1-5 cannot count another entry: nothing written,
  // EntryCount and RecordNumber back on the unstored new entry after 9999.
  kDiaryFull,
  // The entry does not fit its record: nothing written.
  kEntryTooLong
};

class OpenDiary {
 public:
  int EntryCount = 0;
  // The record to show next or shown; 0 = the current day, resolved by
  // reading it.
  int RecordNumber = 0;
  std::string EntryDate;  // "mm-dd-yyyy"
  std::string EntryText;
  std::string LastEntryDate;  // "mm-dd-yyyy"
  int BookmarkCount = 0;
  std::array<Bookmark, kMaxBookmarks> Bookmarks{};  // Bookmarks[0] is bookmark 1
  EditorFont Font;                                  // from the header

  // Reads the header and the entry at RecordNumber (0 = the current day,
  // which also takes the header's font and bookmarks). A missing file reads
  // as a diary without entries and is not created; a header that is not
  // whole, names another words setting, or counts more entries than the
  // file holds fails before any entry is read. EntryText comes without
  // trailing spaces.
  Result<ReadOutcome> ReadEntry(const DiaryPlace& place, const EntryAccess& access);

  // Writes EntryDate + EntryText as record RecordNumber (only the header
  // when EntryCount = 0), then the header that counts it, each synced, and
  // sets RecordNumber to 0 for the current day to be read back. The entry
  // reaches the disk before the header counts it, and a new record that
  // cannot be made durable is cut off again, so a failure never leaves a
  // count without its entry. The file is created when it is missing.
  Result<StoreOutcome> StoreEntry(const DiaryPlace& place, const EntryAccess& access, HeaderWrite start);

  // Rewrites record 1 of `file` with the entry count and the row's password
  // code and words setting, scrambled and synced.
  Status WriteHeader(DiaryFile& file, const DiaryPlace& place, const ScrambleKeyValues& key,
                     Progress& progress, HeaderWrite start) const;

  // Record 1 as the file holds it, changed by `edit` and written back in one
  // positioned write, then synced: the header writes of the bookmarks and
  // the font, which keep what they do not change. The file must exist (53:
  // a vanished diary is not made again as a lone header); a failure of
  // `edit` writes nothing and is returned.
  static Status EditStoredHeader(const DiaryPlace& place, const ScrambleKeyValues& key, Env& env,
                                 const std::function<Status(DiaryHeader&)>& edit);

  // No diary open: the count, the entry and its record forgotten.
  void Close();

 private:
  std::string Content() const;
  Status WriteRecord(DiaryFile& file, const EntryAccess& access, const std::string& content) const;
};

}  // namespace qb
