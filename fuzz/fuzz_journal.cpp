// The journal target: byte 0 picks the reader, the rest is one file of that
// form, read and made into diary days as an import from another journal
// does it.

#include "data/journal.h"
#include "data/journal_days.h"
#include "data/journal_transfer.h"
#include "fuzz_inputs.h"

namespace qb::fuzz {

namespace journal_target {

// A fixed date, so that a kept input gives the same answer on whatever day it is replayed.
constexpr Date kToday{2021, 3, 10};

// Line breaks must be whole CR LF pairs: the pair is stepped over together, while a lone CR or a
// lone LF falls to the test below 0x20 and fails. The cast to unsigned matters, since a plain char
// may be signed and an accented letter such as 0xE9 would then count as below 0x20.
bool StorableText(const std::string& text) {
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
      ++i;
      continue;
    }
    if (c < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace journal_target

std::string JournalInput(std::string_view bytes) {
  using namespace journal_target;
  // Without byte 0 there is no reader to pick, and substr(1) on an empty view would throw.
  if (bytes.empty()) return "";
  // The remainder lets any byte pick a reader: 7 gives 7 % 5 = 2, the Day One JSON reader.
  const int form = static_cast<unsigned char>(bytes[0]) % kJournalForms;
  const std::string_view file = bytes.substr(1);
  std::vector<JournalEntry> entries;
  Status s;
  switch (form) {
    case 0:
      s = ReadJrnlText(file, "fuzz", &entries);
      break;
    case 1:
      s = ReadJrnlJson(file, "fuzz", &entries);
      break;
    case 2:
      s = ReadDayOneJson(file, "fuzz", &entries);
      break;
    case 3:
      s = ReadDayOneEntry(file, "fuzz", &entries);
      break;
    default:
      // The year and month come from here, not from the input. February 2020 is a leap month, so
      // day 29 is a real date and day 30 is not.
      s = ReadRedNotebookMonth(file, 2020, 2, "fuzz", &entries);
      break;
  }
  if (!s.ok()) {
    // A refusal must be this one error and carry a detail; any other failure counts as a broken
    // rule.
    if (!s.is(err::kRefused) || s.detail().empty()) return "a journal was refused without a sentence";
    return "";
  }
  for (const JournalEntry& e : entries)
    if (!IsValidDate(e.day.year, e.day.month, e.day.day) || e.minutes < -1 || e.minutes >= 24 * 60)
      return "a reader gave an entry a date or time that is none";
  const JournalDays days = JoinJournalDays(entries, kToday);
  for (size_t i = 0; i < days.days.size(); ++i) {
    const JournalDay& d = days.days[i];
    if (d.date > kToday) return "a day after today was kept";
    // The strict comparison also catches two days with the same date.
    if (i > 0 && !(days.days[i - 1].date < d.date)) return "days are not one a date, in order";
    if (d.text.empty() || d.text.size() > kJournalTextLimit) return "a day's text is empty or too long";
    if (d.text.back() == ' ') return "a day's text ends in a space the record would lose";
    if (!StorableText(d.text)) return "a day's text holds a control character";
    if (d.bookmark.size() > kJournalBookmarkLength) return "a bookmark name is longer than 20";
    // A text of 100 bytes needs a record of at least 112.
    if (d.text.size() + 12 > static_cast<size_t>(JournalRecordLength(days)))
      return "a day does not fit the transfer record";
  }
  return "";
}

}  // namespace qb::fuzz
