#pragma once
// A journal's entries made into diary days: one entry per day, in date order.
// Several entries of one day become one, in time order, each beginning with
// its time and title, an empty line between them; the tags of the day become
// its last line, "Tags: a, b". A starred entry names a bookmark for its day
// after its first words. What the diary cannot keep is never dropped unseen:
// days after today, characters outside Windows-1252, a day longer than any
// diary entry can be, each is listed by date with what was left out.

#include <string>
#include <vector>

#include "data/diary_file.h"
#include "data/journal.h"
#include "platform/phrase.h"

namespace qb {

// The longest entry text any diary holds (a diary of 1875 words).
inline constexpr size_t kJournalTextLimit = static_cast<size_t>(kMaxRecordLength - 12);
// A bookmark name's length in the diary header.
inline constexpr size_t kJournalBookmarkLength = 20;

enum class LeftOutKind {
  kAfterToday,  // the day is after today: the whole day left out
  kCharacters,  // characters a diary cannot store left out of the day; detail: them
  kTooLong,     // the day's text is longer than any diary entry: left out; detail: its length
  kEmpty,       // the day has no text: nothing to keep
  kNote,        // the reader decided something for the day (detail: what); nothing left out
  kBookmark,    // the day's bookmark was not made; detail: why and the name
};

struct JournalLeftOut {
  Date date;
  LeftOutKind kind = LeftOutKind::kNote;
  Phrase detail;  // UTF-8 pieces
};

struct JournalDay {
  Date date;
  std::string text;      // Windows-1252, lines separated by CR LF, no trailing spaces
  int entries = 0;       // journal entries joined into it
  std::string bookmark;  // Windows-1252 name of at most 20 characters; empty when none is asked for
};

struct JournalDays {
  std::vector<JournalDay> days;          // ascending dates, one per day
  size_t entries_found = 0;              // entries the journal holds, those left out included
  int days_joined = 0;                   // days made of more than one entry
  std::vector<JournalLeftOut> left_out;  // by date, then in the order found
};

// The days of `entries`, none after `today`.
JournalDays JoinJournalDays(std::vector<JournalEntry> entries, const Date& today);

// A bookmark name from an entry's first words: whitespace made single
// spaces, as many whole words as fit in 20 characters (a first word longer
// than that cut at 20). Windows-1252 in and out.
std::string BookmarkNameFromText(std::string_view text);

// "03-01-2021: ...": its English form is what the tool's standard error
// and the import window show under English; its pieces are UTF-8.
Phrase DescribeLeftOut(const JournalLeftOut& item);

}  // namespace qb
