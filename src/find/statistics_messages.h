#pragma once
// Every text the statistics window frmStatistics shows: its caption, labels
// and button, and the sentences that describe a day and a month to a screen
// reader. The window shows no message box of its own; a failed read of the
// diary is the common data-file failure report.

#include "platform/phrase.h"

namespace qb::find::msg::statistics {

inline constexpr char kCaption[] = QB_TR_NOOP("Quillbook", "Writing Statistics");
inline constexpr char kYearLabel[] = QB_TR_NOOP("Quillbook", "&Year:");
inline constexpr char kEntriesLabel[] = QB_TR_NOOP("Quillbook", "Entries:");
inline constexpr char kWordsLabel[] = QB_TR_NOOP("Quillbook", "Words written:");
inline constexpr char kLongestRunLabel[] = QB_TR_NOOP("Quillbook", "Longest run:");
inline constexpr char kCurrentRunLabel[] = QB_TR_NOOP("Quillbook", "Current run:");
inline constexpr char kMonthsLabel[] = QB_TR_NOOP("Quillbook", "Words per month:");
inline constexpr char kDaysLabel[] = QB_TR_NOOP("Quillbook", "&Days:");
// The map's accessible name, with its year.
inline constexpr char kDaysOf[] = QB_TR_NOOP("Quillbook", "Days of %1");
inline constexpr char kClose[] = QB_TR_NOOP("Quillbook", "&Close");
inline constexpr char kGaugeLabel[] = QB_TR_NOOP("Quillbook", "Reading your diary... please wait");
// A run of days: "1 day", "12 days".
inline constexpr char kDay[] = QB_TR_NOOP("Quillbook", "%1 day");
inline constexpr char kDays[] = QB_TR_NOOP("Quillbook", "%1 days");
// The focused day, under the map: its long date, then what was written.
inline constexpr char kNoEntry[] = QB_TR_NOOP("Quillbook", "no entry");
inline constexpr char kWord[] = QB_TR_NOOP("Quillbook", "%1 word");
inline constexpr char kWords[] = QB_TR_NOOP("Quillbook", "%1 words");
inline constexpr char kGoHint[] = QB_TR_NOOP("Quillbook", "Click a day or press Enter to read its entry.");

}  // namespace qb::find::msg::statistics
