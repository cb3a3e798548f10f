#pragma once
// Every text of the memory search windows frmSearch and frmSearching: their
// captions and labels, and their message boxes with title, icon and buttons.

#include <string>

#include "platform/message_service.h"

namespace qb::searchmsg {

// frmSearch
inline constexpr char kCaption[] = "Quillbook Memory Search";
inline constexpr char kSearchFor[] = "Search for: ";
inline constexpr char kSearchNow[] = "&Search";
inline constexpr char kDone[] = "&Done";
inline constexpr char kSearchAll[] = "Search &all entries";
inline constexpr char kSearchFromTo[] = "Search only &entries from:";
inline constexpr char kFirst[] = "FIRST";
inline constexpr char kLast[] = "LAST";
inline constexpr char kTo[] = "to:";
// The From box stands beside its option's caption; a screen reader names it so.
inline constexpr char kFromName[] = "Search only entries from";
inline constexpr char kMatchingDates[] = "Matching Dates:";
inline constexpr char kEntry[] = "Entry:";
inline constexpr char kCheckToPrint[] = "Check to &print when you click 'DONE'";
inline constexpr char kClearAll[] = "<- &Clear All Checked Entries";
inline constexpr char kEncryption[] = "Encryption Process... Please wait";

// frmSearching
inline constexpr char kSearchingCaption[] = "Searching";
inline constexpr char kSearching[] = "Quillbook is now searching your diary... please wait";
inline constexpr char kMatchesFound[] = "Matches Found:";

Message InvalidDateFormat();
// The From date lies after the diary's last entry, dated `last_entry_date`.
Message FromAfterLastEntry(const std::string& last_entry_date);
Message NothingToSearchFor();
Message NoEntryInRange();
Message TooManyMatches();
Message NoMatches();
Message OutOfMemory();

}  // namespace qb::searchmsg
