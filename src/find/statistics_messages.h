#pragma once
// Every text the statistics window frmStatistics shows: its caption, labels
// and button, and the sentences that describe a day and a month to a screen
// reader. The window shows no message box of its own; a failed read of the
// diary is the common data-file failure report.

namespace qb::statsmsg {

inline constexpr char kCaption[] = "Writing Statistics";
inline constexpr char kYearLabel[] = "&Year:";
inline constexpr char kEntriesLabel[] = "Entries:";
inline constexpr char kWordsLabel[] = "Words written:";
inline constexpr char kLongestRunLabel[] = "Longest run:";
inline constexpr char kCurrentRunLabel[] = "Current run:";
inline constexpr char kMonthsLabel[] = "Words per month:";
inline constexpr char kDaysLabel[] = "&Days:";
// The map's accessible name, before the year.
inline constexpr char kDaysOf[] = "Days of ";
inline constexpr char kClose[] = "&Close";
inline constexpr char kGaugeLabel[] = "Reading your diary... please wait";
// A run of days: "1 day", "12 days".
inline constexpr char kDay[] = "day";
inline constexpr char kDays[] = "days";
// The focused day, under the map: its long date, then what was written.
inline constexpr char kNoEntry[] = "no entry";
inline constexpr char kWord[] = "word";
inline constexpr char kWords[] = "words";
inline constexpr char kGoHint[] = "Click a day or press Enter to read its entry.";

}  // namespace qb::statsmsg
