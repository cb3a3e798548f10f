#pragma once
// The memory search over one diary file: the whole text of every record of a
// range, the ten-character date at its start included, is searched for the
// (untrimmed) search text with letter case ignored, as if each record were
// unscrambled and upper-cased, and every byte of it must unscramble. One open
// file, read front to back in large blocks; optionally other threads read
// most of the blocks ahead while this one searches; matches come back in
// record order and the first failure is the one reported, with the same
// number and position a record-by-record pass would give.
//
// The search window, the command-line tool and the benchmark all search
// through SearchRecords, so they find the same entries.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/scramble.h"
#include "data/state.h"
#include "platform/date.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

inline constexpr int kSearchMatchLimit = 250;  // slots of the search window's match table

struct SearchMatch {
  int record = 0;
  std::string date;  // the record's first ten characters, "mm-dd-yyyy"
  bool operator==(const SearchMatch&) const = default;
};

struct SearchResult {
  std::vector<SearchMatch> matches;
  bool limit_reached = false;  // stopped at `limit` matches (possibly on the range's last record)
};

struct SearchRequest {
  std::string text;                 // Windows-1252 bytes, as typed; not trimmed
  int first_record = 2;             // range of records to examine, both ends included;
  int last_record = 1;              // first > last examines nothing
  size_t limit = 0;                 // stop after this many matches; 0 = no limit
  bool read_ahead = true;           // read blocks ahead on other threads
  int threads = 0;                  // threads in all, searching one included; 0 = SearchThreads
  size_t buffer_bytes = 256 << 10;  // per block (whole records, at least one): a core's cache holds it
};

// The most threads a search uses: beyond them the copying from the page
// cache is bound by the memory, not by the cores (measured on a 9,999-entry
// diary of the longest records).
inline constexpr unsigned kSearchThreadsThatPay = 3;

// Threads in all (the searching one included) a search of `request` uses
// when it has blocks enough: its `threads` when set, else as many as pay and
// the machine has idle (its cores less the last minute's load average), at
// least one; 1 without `read_ahead`.
int SearchThreads(const SearchRequest& request);

// Called once per examined record that did not end the search: the record's
// number and the matches so far. The search window moves its gauge from here.
using SearchProgress = std::function<void(int record, int matches)>;

// Searches records first..last of `file` (record length `record_length`).
// Records at or past the end of the file read as empty; a record cut short
// by the end fails with 62, a length field longer than its record with 59,
// a byte the key cannot shift with 5. On a failure `out` keeps the matches
// found in the records before the failing one.
Status SearchRecords(RandomFile& file, int record_length, const ScrambleKeyValues& key,
                     const SearchRequest& request, const SearchProgress& progress, SearchResult* out);

// One pass over records first..last through the search's block reader, for
// readers that need every entry's words (the writing statistics): each
// record's content (its surrounding spaces removed) is unscrambled on the fly,
// every byte checked as the search checks it, with the same failures and
// numbers, and `visit` gets its number, its first ten characters unscrambled
// (the entry date; empty for an empty record) and the words after them, runs
// of characters above the space. `visit` returns false to end the pass there.
using RecordVisitor = std::function<bool(int record, std::string_view date, int words)>;
// `threads` and `buffer_bytes` as in SearchRequest (0: as many threads as a
// search would take).
Status ScanRecords(RandomFile& file, int record_length, const ScrambleKeyValues& key, int first_record,
                   int last_record, const RecordVisitor& visit, size_t buffer_bytes = 256 << 10,
                   int threads = 0);

// Where the search text stands in an entry's plain text, with the letter
// case ignored exactly as the search ignores it: each place (position,
// length), left to right, none overlapping. The search window marks these,
// so a found entry always shows what found it.
std::vector<std::pair<size_t, size_t>> FindOccurrences(std::string_view text, std::string_view search);

// The search range of a From/To date pair over entries 2..entry_count+1:
// `first` the earliest entry dated on or after `from`, `last` the latest
// dated on or before `to`; 0 for none found. Scans from the last entry back
// to the From date, unscrambling only each record's first ten characters.
// When the range lies between two entries, `first` ends up above `last`.
// A date that does not read as a date fails with 13.
struct SearchRange {
  int first = 0;
  int last = 0;
};
Result<SearchRange> FindSearchRange(RandomFile& file, int record_length, const ScrambleKeyValues& key,
                                    int entry_count, const Date& from, const Date& to);

// The same two passes over the open diary of `s` (its CurrentDiary), each
// through one file of its own, as the search windows run them.
Result<SearchRange> FindSearchRange(Env& env, const OpenDiaryState& s, const Date& from, const Date& to);
Status SearchOpenDiary(Env& env, const OpenDiaryState& s, const SearchRequest& request,
                       const SearchProgress& progress, SearchResult* out);

}  // namespace qb
