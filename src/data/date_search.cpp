#include "data/date_search.h"

#include <algorithm>
#include <string>

#include "data/scramble.h"

namespace qb {

namespace {

constexpr size_t kDateLength = 10;

// Days since 03-01-0000 (proleptic Gregorian), for placing a date between two.
long long DayNumber(const Date& d) {
  const long long y = d.month <= 2 ? d.year - 1 : d.year;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const long long year_of_era = y - era * 400;
  const long long month = (d.month + 9) % 12;
  const long long day_of_year = (153 * month + 2) / 5 + d.day - 1;
  return era * 146097 + year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
}

// Narrows the records [*low, *high] around `target`: record *low is dated
// before it, record *high on or after it. Diaries keep an entry for most
// days, so the records lie about evenly in time: the probe goes where
// `target` lies between the two dates, which finds a day in a few reads in a
// diary of any size. A probe that does not halve the records left is followed
// by a halving one, so an uneven diary costs at most twice what halving alone
// would. Ends with the record dated `target` in *exact once one is read (one
// entry a day: no other can be), or with *low and *high neighbours.
Status Narrow(Date low_date, Date high_date, const Date& target, const EntryDateSource& date_of, int* low,
              int* high, int* exact) {
  bool halve = false;
  while (*high - *low > 1) {
    int probe = *low + (*high - *low) / 2;
    if (!halve) {
      const long long span = DayNumber(high_date) - DayNumber(low_date);
      const long long into = DayNumber(target) - DayNumber(low_date);
      if (span > 0) probe = *low + static_cast<int>(static_cast<long long>(*high - *low) * into / span);
      probe = std::clamp(probe, *low + 1, *high - 1);
    }
    const int before = *high - *low;
    Date d{};
    Status st = date_of(probe, &d);
    if (!st.ok()) return st;
    if (d == target) {
      *exact = probe;
      return Status::Ok();
    }
    if (d < target) {
      *low = probe;
      low_date = d;
    } else {
      *high = probe;
      high_date = d;
    }
    halve = !halve && 2 * (*high - *low) > before;
  }
  return Status::Ok();
}

}  // namespace

Status FindEntryByDate(int entry_count, const std::optional<Date>& last_entry_date, const Date& wanted,
                       const EntryDateSource& date_of, int* record) {
  *record = 2;
  if (entry_count < 1) return Status::Ok();
  const int last = entry_count + 1;

  Date first{};
  Status st = date_of(2, &first);
  if (!st.ok()) return st;
  if (wanted <= first) return Status::Ok();  // the first entry, or before it

  Date last_date{};
  if (last_entry_date) {
    last_date = *last_entry_date;
  } else {
    st = date_of(last, &last_date);
    if (!st.ok()) return st;
  }
  if (wanted >= last_date) {
    *record = last;
    return Status::Ok();
  }

  // From here the date of record 2 is before `wanted` and that of the last
  // after it; the answer is the last record dated no later than `wanted`.
  int low = 2, high = last, exact = 0;
  st = Narrow(first, last_date, wanted, date_of, &low, &high, &exact);
  if (!st.ok()) return st;
  *record = exact != 0 ? exact : low;
  return Status::Ok();
}

Status FindFirstEntryOnOrAfter(int entry_count, const std::optional<Date>& last_entry_date, const Date& from,
                               const EntryDateSource& date_of, int* record) {
  *record = 2;
  if (entry_count < 1) return Status::Ok();
  const int last = entry_count + 1;
  Date first_date{}, last_date{};
  Status st = date_of(2, &first_date);
  if (!st.ok() || !(first_date < from)) return st;
  *record = last + 1;
  if (last == 2) return Status::Ok();
  if (last_entry_date) {
    last_date = *last_entry_date;
  } else {
    st = date_of(last, &last_date);
    if (!st.ok()) return st;
  }
  if (last_date < from) return Status::Ok();
  // Record 2 is dated before `from`, the last on or after it; the answer is
  // the first record dated on or after `from`.
  int low = 2, high = last, exact = 0;
  st = Narrow(first_date, last_date, from, date_of, &low, &high, &exact);
  if (!st.ok()) return st;
  *record = exact != 0 ? exact : high;
  return Status::Ok();
}

Status EntryDateReader::Open(const OpenDiaryState& s, Env& env, std::unique_ptr<EntryDateReader>* out) {
  if (s.CurrentDiary < 1 || s.CurrentDiary > kMaxDiaries)
    return Status::Error(err::kBadFileName, "no diary is open");
  std::unique_ptr<DiaryFile> file;
  Status st = DiaryFile::Open(env, s.DiaryPath(s.CurrentDiary), OpenDiaryPlace(s).record_length,
                              OpenMode::kReadOnly, &file);
  if (!st.ok()) return st;
  out->reset(new EntryDateReader(std::move(file), s.ScrambleKey));
  return Status::Ok();
}

Status EntryDateReader::DateOf(int record, Date* date) {
  ++reads_;
  std::string text;
  Status st = file_->ReadStringPrefix(record, kDateLength, &text);
  // Readers trim a stored string before unscrambling it. No writer puts a
  // space first (a date's first digit never scrambles to one), so only a
  // foreign file pays for reading the whole record to find where it starts.
  if (st.ok() && !text.empty() && text.front() == ' ') {
    st = file_->ReadString(record, &text);
    if (st.ok()) text = TrimSpaces(text);
  }
  if (!st.ok()) return st;
  if (text.empty())
    return Status::Error(err::kInputPastEnd, "record " + std::to_string(record) + " holds no entry");
  text.resize(std::min(text.size(), kDateLength));
  st = ScrambleText(key_, false, text);
  if (!st.ok()) return st;
  const std::optional<Date> d = ParseDiaryDate(text);
  if (!d)
    return Status::Error(err::kTypeMismatch,
                         "record " + std::to_string(record) + " does not begin with a date");
  *date = *d;
  return Status::Ok();
}

Result<int> SearchDiaryForDate(const OpenDiaryState& s, Env& env, const Date& wanted) {
  int record = 2;
  if (s.EntryCount < 1) return record;
  std::unique_ptr<EntryDateReader> reader;
  Status st = EntryDateReader::Open(s, env, &reader);
  if (st.ok())
    st = FindEntryByDate(
        s.EntryCount, ParseDiaryDate(s.LastEntryDate), wanted,
        [&reader](int n, Date* d) { return reader->DateOf(n, d); }, &record);
  if (!st.ok()) return st;
  return record;
}

Result<std::vector<Date>> ReadEntryDates(const OpenDiaryState& s, Env& env) {
  std::vector<Date> dates;
  if (s.EntryCount < 1) return dates;
  std::unique_ptr<EntryDateReader> reader;
  Status st = EntryDateReader::Open(s, env, &reader);
  if (!st.ok()) return st;
  dates.reserve(static_cast<size_t>(s.EntryCount));
  for (int n = 2; n <= s.EntryCount + 1; ++n) {
    Date d{};
    st = reader->DateOf(n, &d);
    if (!st.ok()) return st;
    dates.push_back(d);
  }
  return dates;
}

Result<std::vector<DatedRecord>> ReadEntryDatesBetween(const OpenDiaryState& s, Env& env, const Date& from,
                                                       const Date& to) {
  std::vector<DatedRecord> out;
  if (s.EntryCount < 1 || to < from) return out;
  std::unique_ptr<EntryDateReader> reader;
  Status st = EntryDateReader::Open(s, env, &reader);
  if (!st.ok()) return st;
  const EntryDateSource date_of = [&reader](int n, Date* d) { return reader->DateOf(n, d); };
  int record = 2;
  st = FindFirstEntryOnOrAfter(s.EntryCount, ParseDiaryDate(s.LastEntryDate), from, date_of, &record);
  for (; st.ok() && record <= s.EntryCount + 1; ++record) {
    Date d{};
    st = reader->DateOf(record, &d);
    if (!st.ok() || to < d) break;
    out.push_back(DatedRecord{record, d});
  }
  if (!st.ok()) return st;
  return out;
}

}  // namespace qb
