#pragma once
// Reading and writing the open diary's entries: the current day, any stored
// record, and the header with the entry count. These operations report their
// own failures (most of them close the diary) and
// return whether they completed.

#include "data/diary_file.h"
#include "data/services.h"
#include "data/state.h"

namespace qb {

// Reads the header of CurrentDiary and the entry selected by RecordNumber
// (0 = the current day). On a failure the diary is closed and the failure is
// reported; returns false then, and also when the header's password code does
// not match the registry row (the diary is closed with its own message).
bool ReadCurrentEntry(OpenDiaryState& s, Services& svc);

// Writes EntryDate + EntryText as record RecordNumber (only the header when
// EntryCount = 0), rewrites the header, syncs, and re-reads the current day.
// A full disk shows "Hard Drive Full" and keeps the diary open; other failures
// close it. A count above 9999 is refused with "Diary Full" and nothing is
// written.
bool WriteCurrentEntry(OpenDiaryState& s, Services& svc);

// Rewrites record 1 of the open file from the state (entry count, password
// code, words setting; a fresh header when NewDiaryFile = 1).
Status UpdateHeader(OpenDiaryState& s, Services& svc, DiaryFile& file);

// Reads and unscrambles one record's content (trimmed, unscrambled), with no
// gauge; for callers outside the editor.
Status ReadRecordContent(const OpenDiaryState& s, DiaryFile& file, int n, std::string* content);

}  // namespace qb
