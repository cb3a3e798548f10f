/*
 * Turns journals of other programs into one list of JournalEntry values, and UTC timestamps into
 * local days. ReadJournal picks a walk by format; the walk chooses files by the shape of their
 * names, loads each through ReadSource and has a format reader append its entries to the shared
 * list. The first failure ends the walk and the entries gathered so far are dropped. Limits on
 * file size, folder size and entry count bound what is taken in. LocalTimeOf stands apart from the
 * walks and touches no journal file.
 */
#include "data/journal.h"

#include <date/tz.h>
#include <algorithm>
#include <chrono>
#include <exception>

namespace qb {

namespace journal_walk {

Status Refuse(Phrase sentence) {
  return Status::Error(err::kRefused, std::move(sentence));
}

// An empty string is refused, and only ASCII digits count, whatever the locale.
bool AllDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Does no checking of its own: callers pass at most four characters that AllDigits has accepted,
// so the sum cannot overflow. "03" gives 3.
int Number(std::string_view s) {
  int v = 0;
  for (char c : s) v = v * 10 + (c - '0');
  return v;
}

// A source file in memory, refused before it is read when it is larger than
// any journal the readers take.
Status ReadSource(Env& env, const std::string& path, std::string* out) {
  uint64_t size = 0;
  Status s = env.FileSize(path, &size);
  if (!s.ok()) return s;
  if (size > kJournalFileLimit)
    return Refuse(
        Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: %2 bytes, more than a journal file may have (%3)"),
                     {path, std::to_string(size), std::to_string(kJournalFileLimit)}));
  s = ReadWholeFile(env, path, out);
  if (!s.ok()) return s;
  // Measured again because the file may have grown between the size query and the read.
  if (out->size() > kJournalFileLimit)
    return Refuse(
        Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: grew past the size a journal file may have"), {path}));
  return Status::Ok();
}

// The names in a folder, sorted, refused when there are more than a journal
// can have so that a folder of millions of files is not walked.
Status SortedNames(Env& env, const std::string& dir, std::vector<std::string>* names) {
  // The jrnl walk uses one vector for the months of each year and one for the days of each month,
  // so the names of the previous folder must go first.
  names->clear();
  Status s = env.ListDirectory(dir, names);
  if (!s.ok()) return s;
  if (names->size() > kJournalFolderLimit)
    return Refuse(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: more than %2 files"),
                               {dir, std::to_string(kJournalFolderLimit)}));
  // The names that the walks accept are padded with zeros, so byte order is date order ("2024-03"
  // before "2024-10") and the result does not depend on the order in which the system lists a
  // folder.
  std::sort(names->begin(), names->end());
  return Status::Ok();
}

Status NeedFolder(Env& env, const std::string& path) {
  if (env.DirectoryExists(path)) return Status::Ok();
  // Tells a path that is missing from one that is there but of the wrong kind, so the user learns
  // which it is.
  if (!env.FileExists(path))
    return Status::Error(err::kPathNotFound,
                         Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: no such folder"), {path}));
  return Refuse(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: is a file; this form is a folder"), {path}));
}

Status NeedFile(Env& env, const std::string& path) {
  if (env.DirectoryExists(path))
    return Refuse(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: is a folder; this form is one file"), {path}));
  if (!env.FileExists(path))
    return Status::Error(err::kFileNotFound,
                         Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: no such file"), {path}));
  return Status::Ok();
}

using FileReader = Status (*)(std::string_view, const std::string&, std::vector<JournalEntry>*);

// The reader is given the same list for each file of a walk, so it has to add to what is there and
// not replace it.
Status ReadOne(Env& env, const std::string& path, FileReader reader, std::vector<JournalEntry>* out) {
  std::string text;
  Status s = ReadSource(env, path, &text);
  if (!s.ok()) return s;
  return reader(text, path, out);
}

// jrnl's folder form: YYYY/MM/DD.txt, each file in the plain-text form;
// anything else in the folder is not the journal's and is passed by.
Status ReadJrnlFolder(Env& env, const std::string& root, std::vector<JournalEntry>* out) {
  // A failure in the innermost loop stays in s; the test at the top of each loop then stops days,
  // months and years in turn, and the last line returns it. The same test catches a listing that
  // failed.
  std::vector<std::string> years, months, days;
  Status s = SortedNames(env, root, &years);
  for (const std::string& y : years) {
    if (!s.ok()) break;
    const std::string ydir = JoinPath(root, y);
    // A stray name such as "notes" or "24" is passed by on its shape, before the file system is
    // asked about it.
    if (y.size() != 4 || !AllDigits(y) || !env.DirectoryExists(ydir)) continue;
    s = SortedNames(env, ydir, &months);
    for (const std::string& m : months) {
      if (!s.ok()) break;
      const std::string mdir = JoinPath(ydir, m);
      if (m.size() != 2 || !AllDigits(m) || !env.DirectoryExists(mdir)) continue;
      s = SortedNames(env, mdir, &days);
      for (const std::string& d : days) {
        if (!s.ok()) break;
        const std::string file = JoinPath(mdir, d);
        // Six characters are two digits and ".txt", as in "05.txt". The names only select files
        // here: no date is made from them or checked.
        if (d.size() != 6 || !AllDigits(d.substr(0, 2)) || !d.ends_with(".txt") || !env.IsRegularFile(file))
          continue;
        s = ReadOne(env, file, ReadJrnlText, out);
      }
    }
  }
  return s;
}

Status ReadDayOneFolder(Env& env, const std::string& root, std::vector<JournalEntry>* out) {
  std::string dir = JoinPath(root, "entries");
  // The caller names the journal's own folder; the entries lie one level down. Without that
  // subfolder the path is refused, not read as an empty journal.
  if (!env.DirectoryExists(dir))
    return Refuse(
        Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: no \"entries\" folder of a Day One journal"), {root}));
  std::vector<std::string> names;
  Status s = SortedNames(env, dir, &names);
  for (const std::string& n : names) {
    if (!s.ok()) break;
    const std::string file = JoinPath(dir, n);
    if (!n.ends_with(".doentry") || !env.IsRegularFile(file)) continue;
    s = ReadOne(env, file, ReadDayOneEntry, out);
  }
  return s;
}

// RedNotebook keeps one YAML file a month, named YYYY-MM.txt; its other
// files (the configuration, back-ups) are passed by. A name of that shape
// that is no month is refused, as a date that is none is everywhere.
Status ReadRedNotebookFolder(Env& env, const std::string& root, std::vector<JournalEntry>* out) {
  std::vector<std::string> names;
  Status s = SortedNames(env, root, &names);
  for (const std::string& n : names) {
    if (!s.ok()) break;
    const std::string file = JoinPath(root, n);
    // The length comes first: with 11 characters known, n[4] and both substr calls stay within the
    // name. "2024-03.txt" gives year 2024 and month 3.
    if (n.size() != 11 || !n.ends_with(".txt") || n[4] != '-' || !AllDigits(n.substr(0, 4)) ||
        !AllDigits(n.substr(5, 2)) || !env.IsRegularFile(file))
      continue;
    const int year = Number(n.substr(0, 4)), month = Number(n.substr(5, 2));
    // Day 1 exists in each month, so this tests year and month alone: "2024-13.txt" is refused.
    if (!IsValidDate(year, month, 1)) {
      s = Refuse(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: %2 is not a month"), {file, n.substr(0, 7)}));
      break;
    }
    std::string text;
    s = ReadSource(env, file, &text);
    if (s.ok()) s = ReadRedNotebookMonth(text, year, month, file, out);
  }
  return s;
}

// The three bytes are the UTF-8 byte order mark, which would otherwise become part of the entry's
// text.
std::string_view WithoutByteOrderMark(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  return text;
}

// Daily notes: every YYYY-MM-DD.md or .txt is that day's entry, as it stands.
Status ReadDatedFiles(Env& env, const std::string& root, std::vector<JournalEntry>* out) {
  std::vector<std::string> names;
  Status s = SortedNames(env, root, &names);
  for (const std::string& n : names) {
    if (!s.ok()) break;
    const std::string file = JoinPath(root, n);
    // Ten characters of date and three or four of extension. The lengths also keep the index and
    // substr calls below in range.
    const bool md = n.size() == 13 && n.ends_with(".md"), txt = n.size() == 14 && n.ends_with(".txt");
    if ((!md && !txt) || n[4] != '-' || n[7] != '-' || !AllDigits(n.substr(0, 4)) ||
        !AllDigits(n.substr(5, 2)) || !AllDigits(n.substr(8, 2)) || !env.IsRegularFile(file))
      continue;
    const Date day{Number(n.substr(0, 4)), Number(n.substr(5, 2)), Number(n.substr(8, 2))};
    // "2024-02-30.md" has the right shape but is no day; it ends the import, so that the note is
    // not silently left out.
    if (!IsValidDate(day.year, day.month, day.day)) {
      s = Refuse(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: %2 is not a date"), {file, n.substr(0, 10)}));
      break;
    }
    std::string text;
    s = ReadSource(env, file, &text);
    if (!s.ok()) break;
    // Each file gives one entry here, so the limit can stop the walk before the list passes it.
    // The other walks are counted in ReadJournal once they are done.
    if (out->size() >= kJournalEntryLimit) {
      s = Refuse(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: more than %2 entries"),
                              {root, std::to_string(kJournalEntryLimit)}));
      break;
    }
    JournalEntry e;
    e.day = day;
    e.body = std::string(WithoutByteOrderMark(text));
    TrimJournalEnd(e.body);
    e.order = out->size();
    out->push_back(std::move(e));
  }
  return s;
}

}  // namespace journal_walk

// Works on the end only: indentation at the start stays, and a text of nothing but blanks and line
// ends becomes empty.
void TrimJournalEnd(std::string& text) {
  while (!text.empty() &&
         (text.back() == ' ' || text.back() == '\t' || text.back() == '\n' || text.back() == '\r'))
    text.pop_back();
}

// JournalFormatNamed searches by these same strings, so a change here changes what is accepted as
// well as what is shown. The empty string after the switch is for a value outside the enumeration.
std::string_view JournalFormatName(JournalFormat format) {
  switch (format) {
    case JournalFormat::kJrnl:
      return "jrnl";
    case JournalFormat::kJrnlJson:
      return "jrnl-json";
    case JournalFormat::kDayOne:
      return "dayone";
    case JournalFormat::kDayOneJson:
      return "dayone-json";
    case JournalFormat::kRedNotebook:
      return "rednotebook";
    case JournalFormat::kDatedFiles:
      return "dated-files";
  }
  return "";
}

// The match is exact, case included: "jrnl" is found, "Jrnl" is not.
std::optional<JournalFormat> JournalFormatNamed(std::string_view name) {
  for (JournalFormat f : kJournalFormats)
    if (JournalFormatName(f) == name) return f;
  return std::nullopt;
}

// Must agree with the switch in ReadJournal, as must JournalFormatTakesFile. kJrnl is true in
// both, having a folder form and a file form.
bool JournalFormatTakesFolder(JournalFormat format) {
  return format != JournalFormat::kJrnlJson && format != JournalFormat::kDayOneJson;
}

bool JournalFormatTakesFile(JournalFormat format) {
  return format == JournalFormat::kJrnl || format == JournalFormat::kJrnlJson ||
         format == JournalFormat::kDayOneJson;
}

Result<std::vector<JournalEntry>> ReadJournal(Env& env, JournalFormat format, const std::string& path) {
  using namespace journal_walk;
  std::vector<JournalEntry> entries;
  std::vector<JournalEntry>* out = &entries;  // the walks append to it
  Status s;
  switch (format) {
    case JournalFormat::kJrnl:
      // The path itself decides between jrnl's two forms. Whatever is not a folder goes through
      // NeedFile, so a missing path is reported as a missing file.
      if (env.DirectoryExists(path)) {
        s = ReadJrnlFolder(env, path, out);
      } else {
        s = NeedFile(env, path);
        if (s.ok()) s = ReadOne(env, path, ReadJrnlText, out);
      }
      break;
    case JournalFormat::kJrnlJson:
    case JournalFormat::kDayOneJson:
      s = NeedFile(env, path);
      if (s.ok())
        s = ReadOne(env, path, format == JournalFormat::kJrnlJson ? ReadJrnlJson : ReadDayOneJson, out);
      break;
    case JournalFormat::kDayOne:
      s = NeedFolder(env, path);
      if (s.ok()) s = ReadDayOneFolder(env, path, out);
      break;
    case JournalFormat::kRedNotebook:
      s = NeedFolder(env, path);
      if (s.ok()) s = ReadRedNotebookFolder(env, path, out);
      break;
    case JournalFormat::kDatedFiles:
      s = NeedFolder(env, path);
      if (s.ok()) s = ReadDatedFiles(env, path, out);
      break;
  }
  // One file can hold many entries, so the total is known only after the walk.
  if (s.ok() && entries.size() > kJournalEntryLimit)
    s = Refuse(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: more than %2 entries"),
                            {path, std::to_string(kJournalEntryLimit)}));
  if (!s.ok()) return s;
  // Numbers the entries by their place in the whole journal, over whatever order the readers gave
  // them file by file.
  for (size_t i = 0; i < entries.size(); ++i) entries[i].order = i;
  return entries;
}

namespace journal_zone {

// Takes exactly n digits, with no sign or blank. The position i moves only on success, while *v
// may hold a partial number after a failure: "2024-03" at 0 with n = 4 gives 2024 and leaves i at
// the hyphen.
bool TakeDigits(std::string_view s, size_t& i, size_t n, int* v) {
  if (i + n > s.size()) return false;
  *v = 0;
  for (size_t k = 0; k < n; ++k) {
    const char c = s[i + k];
    if (c < '0' || c > '9') return false;
    *v = *v * 10 + (c - '0');
  }
  i += n;
  return true;
}

bool TakeChar(std::string_view s, size_t& i, char c) {
  if (i >= s.size() || s[i] != c) return false;
  ++i;
  return true;
}

}  // namespace journal_zone

Result<LocalTime> LocalTimeOf(std::string_view utc, std::string_view zone) {
  using namespace journal_zone;
  using namespace std::chrono;
  size_t i = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, se = 0;
  // The && chain keeps the fields in order and stops at the first that does not fit; date, hour
  // and minute are required.
  bool ok = TakeDigits(utc, i, 4, &y) && TakeChar(utc, i, '-') && TakeDigits(utc, i, 2, &mo) &&
            TakeChar(utc, i, '-') && TakeDigits(utc, i, 2, &d) && TakeChar(utc, i, 'T') &&
            TakeDigits(utc, i, 2, &h) && TakeChar(utc, i, ':') && TakeDigits(utc, i, 2, &mi);
  // Seconds may be left out, but a colon commits to two digits. A fraction is read over and
  // dropped.
  if (ok && TakeChar(utc, i, ':')) ok = TakeDigits(utc, i, 2, &se);
  if (ok && TakeChar(utc, i, '.'))
    while (i < utc.size() && utc[i] >= '0' && utc[i] <= '9') ++i;
  if (ok) TakeChar(utc, i, 'Z');
  // The whole text must be used up, so an offset such as "+02:00" is refused and not mistaken for
  // UTC. Second 60 is let through for leap seconds; the sum below carries it into the next minute.
  if (!ok || i != utc.size() || !IsValidDate(y, mo, d) || h > 23 || mi > 59 || se > 60)
    return Status::Error(err::kRefused, Phrase::Fill(QB_TR_NOOP("Quillbook", "\"%1\" is not a date and time"),
                                                     {std::string(utc.substr(0, 40))}));
  const sys_seconds instant =
      date::sys_days{date::year{y} / mo / d} + hours{h} + std::chrono::minutes{mi} + seconds{se};
  // Starts as the UTC clock reading, which stands unless the zone lookup below succeeds.
  date::local_seconds local{instant.time_since_epoch()};
  LocalTime t;
  if (zone.empty()) {
    t.note = QB_TR_NOOP("Quillbook", "no time zone given: the day is taken in UTC");
  } else {
    try {
      // locate_zone throws for a name it does not know. The catch turns this, an overlong name or
      // a zone database that does not load into a note, so the entry is kept with its UTC day.
      const date::time_zone* z = zone.size() < 100 ? date::locate_zone(zone) : nullptr;
      if (z == nullptr) throw std::runtime_error("no zone");
      // This can move the day: 2024-03-10T23:30Z in Europe/Berlin, an hour ahead, becomes March 11
      // at 00:30.
      local = z->to_local(instant);
    } catch (const std::exception&) {
      t.note = Phrase::Fill(QB_TR_NOOP("Quillbook", "time zone \"%1\" unknown: the day is taken in UTC"),
                            {std::string(zone.substr(0, 100))});
    }
  }
  // floor rounds down for times before 1970 too, where a plain cast would round towards zero and
  // give the following day.
  const auto local_day = date::floor<date::days>(local);
  const date::year_month_day ymd{local_day};
  t.day = Date{static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
               static_cast<int>(static_cast<unsigned>(ymd.day()))};
  // Checked a second time because the zone shift can carry a valid UTC date over the edge of the
  // accepted years.
  if (!IsValidDate(t.day.year, t.day.month, t.day.day))
    return Status::Error(err::kRefused,
                         Phrase::Fill(QB_TR_NOOP("Quillbook", "\"%1\" falls outside the years a diary holds"),
                                      {std::string(utc)}));
  // Minutes since local midnight, 0 to 1439, with the seconds cut off: 00:30:45 gives 30.
  t.minutes = static_cast<int>(duration_cast<std::chrono::minutes>(local - local_day).count());
  return t;
}

}  // namespace qb
