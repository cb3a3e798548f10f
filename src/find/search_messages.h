#pragma once
// Every text of the memory search windows frmSearch and frmSearching: their
// captions and labels, and their message boxes with title, icon and buttons.

#include <string>

#include "platform/message_service.h"

namespace qb::find::msg::search {

// frmSearch
inline constexpr char kCaption[] = QB_TR_NOOP("Quillbook", "Quillbook Memory Search");
inline constexpr char kSearchFor[] = QB_TR_NOOP("Quillbook", "Search for: ");
inline constexpr char kSearchNow[] = QB_TR_NOOP("Quillbook", "&Search");
inline constexpr char kDone[] = QB_TR_NOOP("Quillbook", "&Done");
inline constexpr char kSearchAll[] = QB_TR_NOOP("Quillbook", "Search &all entries");
inline constexpr char kSearchFromTo[] = QB_TR_NOOP("Quillbook", "Search only &entries from:");
// What the date boxes take for the first and the last entry, in every
// language, so the words stay as they are.
inline constexpr char kFirst[] = "FIRST";
inline constexpr char kLast[] = "LAST";
inline constexpr char kTo[] = QB_TR_NOOP("Quillbook", "to:");
// The From box stands beside its option's caption; a screen reader names it so.
inline constexpr char kFromName[] = QB_TR_NOOP("Quillbook", "Search only entries from");
inline constexpr char kMatchingDates[] = QB_TR_NOOP("Quillbook", "Matching Dates:");
inline constexpr char kEntry[] = QB_TR_NOOP("Quillbook", "Entry:");
inline constexpr char kCheckToPrint[] = QB_TR_NOOP("Quillbook", "Check to &print when you click 'DONE'");
inline constexpr char kClearAll[] = QB_TR_NOOP("Quillbook", "<- &Clear All Checked Entries");
inline constexpr char kEncryption[] = QB_TR_NOOP("Quillbook", "Encryption Process... Please wait");

// frmSearching
inline constexpr char kSearchingCaption[] = QB_TR_NOOP("Quillbook", "Searching");
inline constexpr char kSearching[] =
    QB_TR_NOOP("Quillbook", "Quillbook is now searching your diary... please wait");
inline constexpr char kMatchesFound[] = QB_TR_NOOP("Quillbook", "Matches Found:");

Message InvalidDateFormat();
// The From date lies after the diary's last entry, dated `last_entry_date`.
Message FromAfterLastEntry(const std::string& last_entry_date);
Message NothingToSearchFor();
Message NoEntryInRange();
Message TooManyMatches();
Message NoMatches();
Message OutOfMemory();

}  // namespace qb::find::msg::search
