#pragma once
// Laying diary entries out on a printer of text lines: a page header, the
// entry's date line in the long date form, the text in lines of at most 78
// characters broken after their last space (a longer word broken hard), and
// 55 lines a page, header and date block counted, both repeated at the top
// of every page an entry continues on.
//
// Also the two record passes of a print job: the entries of a date range and
// the ticked matches of a search.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/scramble.h"
#include "data/state.h"
#include "platform/date.h"
#include "platform/env.h"
#include "platform/phrase.h"
#include "platform/print_device.h"
#include "platform/status.h"

namespace qb {

inline constexpr int kPrintLineWidth = 78;
inline constexpr int kPrintPageLines = 55;
inline constexpr int kPrintFontPoints = 11;

// "The following has been printed from " + owner + "'s Diary:", in English;
// the print window hands the printer its translation.
Phrase PrintPageHeader(const std::string& owner);

// The entry print routine with the state it keeps between the entries of one
// job (the lines used on the current page).
class EntryPrinter {
 public:
  // `long_date` turns a "mm-dd-yyyy" date into the system's long date form.
  EntryPrinter(PrintDevice& device, const std::string& owner, std::string font_name,
               std::function<std::string(const std::string&)> long_date);

  // Prints one decoded record text: the date in characters 1-10, the entry
  // text from character 11, lines separated by CR LF. An entry without text
  // prints nothing, not even its date line. Fails with the device's failure.
  Status PrintEntry(std::string_view record_text);
  // The line over each page's first entry, in place of the English one: the
  // page is read in the windows' language, as its long dates are.
  void SetHeader(std::string header) { header_ = std::move(header); }

  int line_count() const { return line_count_; }
  // Whether any line has gone to the device in this job.
  bool job_started() const { return job_started_; }

 private:
  Status PrintBufferedLine();

  PrintDevice& device_;
  std::string header_;
  std::string font_name_;
  std::function<std::string(const std::string&)> long_date_;
  std::string date_;  // of the entry being printed
  std::string buffer_;
  int line_count_ = 0;  // 0 = no page started yet
  int date_line_ = 0;   // 1 = the entry's date line is still to come
  bool job_started_ = false;
};

// Decoded record texts of the entries from the first dated on or after
// `from` to the last before the first dated after `to`, records 2 to
// entry_count + 1 read front to back through one buffer, handed to `print`
// in order. Stops at the first failure of reading or of `print`.
Status ForEachEntryInRange(RandomFile& file, int record_length, const ScrambleKeyValues& key, int entry_count,
                           const Date& from, const Date& to,
                           const std::function<Status(const std::string&)>& print);

// Decoded record texts of the given records, in the order given.
Status ForEachRecord(RandomFile& file, int record_length, const ScrambleKeyValues& key,
                     const std::vector<int>& records, const std::function<Status(const std::string&)>& print);

// The same two passes over the open diary of `s` (its CurrentDiary), through
// one file of their own, as the print window runs them.
Status ForEachEntryInRange(Env& env, const OpenDiaryState& s, const Date& from, const Date& to,
                           const std::function<Status(const std::string&)>& print);
Status ForEachRecord(Env& env, const OpenDiaryState& s, const std::vector<int>& records,
                     const std::function<Status(const std::string&)>& print);

}  // namespace qb
