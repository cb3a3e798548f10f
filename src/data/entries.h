#pragma once
// Reading and writing the open diary's entries on the program's state: the
// current day, any stored record, and the header with the entry count. Each
// takes the diary's place and key from the registry, lets the OpenDiary do
// the work, and shows what came of it (most failures close the diary); the
// Status says what happened, so that no caller can go on as if it had
// completed.

#include "data/diary_file.h"
#include "data/services.h"
#include "data/state.h"

namespace qb {

// Reads the header of CurrentDiary and the entry selected by RecordNumber
// (0 = the current day). On a failure the diary is closed and the failure is
// reported and returned; a header whose password code does not match the
// registry row closes the diary with its own message and returns kRefused.
// A missing diary file reads as a diary without entries and is not created;
// a header whose count the file cannot hold fails with 62 before any entry
// is read. EntryText comes without trailing spaces.
Status ReadCurrentEntry(OpenDiaryState& s, Services& svc);

// Writes EntryDate + EntryText as record RecordNumber (only the header when
// EntryCount = 0), rewrites the header, syncs, and re-reads the current day.
// The entry is written and synced before the header that counts it, so a
// failure on the way never leaves a count without its entry.
// A full disk shows "Hard Drive Full" and keeps the diary open; other failures
// close it. Refused before anything is written, with the diary left open and
// EntryText kept: a count above 9999 ("Diary Full"; EntryCount and
// RecordNumber go back to the unstored new entry after entry 9999), and an
// entry its record cannot hold ("Entry Too Long"); both return kRefused.
Status WriteCurrentEntry(OpenDiaryState& s, Services& svc);

// Rewrites record 1 of the open file from the state (entry count, password
// code, words setting; a fresh header for a NewDiaryFile) and syncs it.
// Everything from position 25 on is kept as it was.
Status UpdateHeader(OpenDiaryState& s, Services& svc, DiaryFile& file);

// The stored string of record n of the open diary, still scrambled, read
// through a file of its own: for a window that unscrambles it through its
// own gauge.
Result<std::string> ReadStoredRecord(Env& env, const OpenDiaryState& s, int n);

// Reads and unscrambles one record's content (trimmed, unscrambled), with no
// gauge; for callers outside the editor.
Status ReadRecordContent(const OpenDiaryState& s, DiaryFile& file, int n, std::string* content);

}  // namespace qb
