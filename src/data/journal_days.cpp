/*
 * Turns journal entries into the days a diary can hold, one text for each date. JoinJournalDays
 * sorts the entries, takes them one date at a time, joins their headings, bodies and tags in UTF-8
 * and only then converts the result to Windows-1252, so one Dropped tally covers the whole day. A
 * day can still be left out after that for its length or for being empty, and bookmark names are
 * given last, so a day left out uses up no name. The helpers build the pieces, and DescribeLeftOut
 * words what was recorded on the way.
 */
#include "data/journal_days.h"

#include <algorithm>
#include <cstdio>

#include "platform/cp1252.h"

namespace qb {

namespace journal_days {

// The characters a conversion left out, each once, in the order met.
struct Dropped {
  // Holds at most 40 different characters while count goes on counting repeats too, so the list
  // shown can be much shorter than the number beside it.
  std::vector<char32_t> chars;
  size_t count = 0;
  void Add(char32_t cp) {
    ++count;
    if (chars.size() < 40 && std::find(chars.begin(), chars.end(), cp) == chars.end()) chars.push_back(cp);
  }
};

// Encodes without checking: surrogates and values past 0x10FFFF must be kept out by the caller, as
// ShowChar does. U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// How a left-out character is shown: itself when it can be seen, else its
// code ("U+0007"), so a control character is named and not acted on.
std::string ShowChar(char32_t cp) {
  // U+FFFD is shown as its code because ToDiaryText uses it to stand for bytes that were no UTF-8.
  if (cp >= 0x20 && cp != 0x7F && !(cp >= 0x80 && cp < 0xA0) && cp != 0xFFFD && cp < 0x110000 &&
      !(cp >= 0xD800 && cp < 0xE000)) {
    std::string s;
    AppendUtf8(s, cp);
    return s;
  }
  char buf[16];
  std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
  return buf;
}

// UTF-8 with '\n', '\r\n' or '\r' line ends into Windows-1252 with CR LF.
// A tab becomes a space, as in the editor; other control characters,
// characters outside the set and bytes that are no UTF-8 (as U+FFFD) are
// left out and counted.
std::string ToDiaryText(std::string_view utf8, Dropped* dropped) {
  std::string out;
  // The extra sixteenth leaves room for the CR that each bare '\n' gains; a text with more lines
  // simply grows.
  out.reserve(utf8.size() + utf8.size() / 16);
  size_t i = 0;
  while (i < utf8.size()) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0;
    size_t len = 0;
    // A byte that can't start a character leaves len at 0. C0 and C1 are among them, since they
    // could only begin an overlong form.
    if (b < 0x80) {
      cp = b, len = 1;
    } else if ((b & 0xE0) == 0xC0 && b >= 0xC2) {
      cp = b & 0x1F, len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F, len = 3;
    } else if ((b & 0xF8) == 0xF0 && b <= 0xF4) {
      cp = b & 0x07, len = 4;
    }
    // The length test must come before the loop, which reads up to len - 1 bytes past i; it also
    // catches a character cut off at the end of the text.
    bool valid = len > 0 && i + len <= utf8.size();
    for (size_t k = 1; valid && k < len; ++k) {
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, surrogates and values above U+10FFFF. Two-byte forms need no test,
    // as a lead byte of C2 or more already gives at least 0x80.
    if (valid && ((len == 3 && (cp < 0x800 || (cp >= 0xD800 && cp < 0xE000))) ||
                  (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))))
      valid = false;
    if (!valid) {
      dropped->Add(0xFFFD);
      // Steps over one byte only, so good text after a broken character survives: E2 82 followed
      // by 'A' counts two bytes as dropped and keeps the 'A'.
      ++i;
      continue;
    }
    i += len;
    if (cp == '\r') {
      if (i < utf8.size() && utf8[i] == '\n') ++i;
      out += "\r\n";
    } else if (cp == '\n') {
      out += "\r\n";
    } else if (cp == '\t') {
      out.push_back(' ');
    } else if (const auto byte = cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp < 0xA0)
                                     ? std::nullopt
                                     : cp1252::FromUnicode(cp)) {
      out.push_back(static_cast<char>(*byte));
    } else {
      // Control characters get here as well as characters without a Windows-1252 byte, because
      // they skip the lookup and are given nullopt.
      dropped->Add(cp);
    }
  }
  return out;
}

// Expects minutes of 0 or more, which EntryPart checks first; 545 gives "09:05". The % 100 holds
// the hours to two digits so the text fits the buffer.
std::string TimeText(int minutes) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02d:%02d", (minutes / 60) % 100, minutes % 60);
  return buf;
}

// One entry's part of its day, in UTF-8 with '\n': its heading (the time and
// the title when the day has several entries, the title alone when it is
// the day's only one), then its body.
std::string EntryPart(const JournalEntry& e, bool several) {
  std::string heading;
  // A time of -1 means the source gave none, so such an entry is headed by its title alone, or by
  // nothing.
  if (several && e.minutes >= 0) heading = TimeText(e.minutes);
  if (!e.title.empty()) heading += (heading.empty() ? "" : " ") + e.title;
  if (heading.empty()) return e.body;
  return e.body.empty() ? heading : heading + "\n" + e.body;
}

// Tags keep the order in which they are first met and are compared exactly, so "Work" and "work"
// both stay. No tags give an empty string, which tells the caller to add no line.
std::string TagsLine(const std::vector<const JournalEntry*>& entries) {
  std::vector<std::string> tags;
  for (const JournalEntry* e : entries)
    for (const std::string& t : e->tags)
      if (!t.empty() && std::find(tags.begin(), tags.end(), t) == tags.end()) tags.push_back(t);
  if (tags.empty()) return "";
  std::string line = "Tags: ";
  for (size_t i = 0; i < tags.size(); ++i) line += (i ? ", " : "") + tags[i];
  return line;
}

// A name no other bookmark of the import has (ignoring letter case): the
// name, else the name cut to make room for " 2", " 3", ...
std::string UniqueName(const std::string& name, const std::vector<std::string>& taken) {
  auto free = [&](const std::string& n) {
    return std::none_of(taken.begin(), taken.end(),
                        [&](const std::string& t) { return cp1252::EqualsIgnoreCase(t, n); });
  };
  if (free(name)) return name;
  // Ends because taken is finite and each k gives a different suffix.
  for (int k = 2;; ++k) {
    const std::string suffix = " " + std::to_string(k);
    // A name of 20 characters is cut to 18 before " 2" and to 17 before " 10", so the result never
    // passes the limit. Spaces bared by the cut go too, or two would stand before the number.
    std::string base = name.substr(0, kJournalBookmarkLength - suffix.size());
    while (!base.empty() && base.back() == ' ') base.pop_back();
    if (free(base + suffix)) return base + suffix;
  }
}

}  // namespace journal_days

// Takes words while they fit: "Went to the harbour with friends" grows to 4, 7, 11 and 19
// characters, and "with" would make 24, so the name is "Went to the harbour".
std::string BookmarkNameFromText(std::string_view text) {
  std::string name;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && (text[i] == ' ' || text[i] == '\r' || text[i] == '\n' || text[i] == '\t')) ++i;
    size_t end = i;
    while (end < text.size() && text[end] != ' ' && text[end] != '\r' && text[end] != '\n' &&
           text[end] != '\t')
      ++end;
    if (end == i) break;
    const std::string_view word = text.substr(i, end - i);
    // Without this a first word longer than the limit would fail the test below and leave the name
    // empty.
    if (name.empty() && word.size() >= kJournalBookmarkLength)
      return std::string(word.substr(0, kJournalBookmarkLength));
    if (name.size() + (name.empty() ? 0 : 1) + word.size() > kJournalBookmarkLength) break;
    if (!name.empty()) name.push_back(' ');
    name.append(word);
    i = end;
  }
  return name;
}

JournalDays JoinJournalDays(std::vector<JournalEntry> entries, const Date& today) {
  using namespace journal_days;
  JournalDays out;
  out.entries_found = entries.size();
  // An entry without a time has -1 and so comes before one at 00:00. The sort is stable, so
  // entries of the same minute stay in the order they were passed in.
  std::stable_sort(entries.begin(), entries.end(), [](const JournalEntry& a, const JournalEntry& b) {
    if (a.day != b.day) return a.day < b.day;
    return a.minutes < b.minutes;
  });
  std::vector<std::string> names;
  size_t i = 0;
  while (i < entries.size()) {
    size_t end = i;
    while (end < entries.size() && entries[end].day == entries[i].day) ++end;
    const Date day = entries[i].day;
    std::vector<const JournalEntry*> group;
    // The group points into entries, which must not be changed or resized from here on.
    for (size_t k = i; k < end; ++k) group.push_back(&entries[k]);
    i = end;
    if (day > today) {
      out.left_out.push_back({day, LeftOutKind::kAfterToday,
                              Phrase::Fill(group.size() == 1 ? QB_TR_NOOP("Quillbook", "1 entry")
                                                             : QB_TR_NOOP("Quillbook", "%1 entries"),
                                           {std::to_string(group.size())})});
      continue;
    }
    const bool several = group.size() > 1;
    std::string utf8;
    std::vector<Phrase> notes;
    for (const JournalEntry* e : group) {
      const std::string part = EntryPart(*e, several);
      // The empty line goes in only between two parts that have text, so an entry with neither
      // heading nor body leaves no gap.
      if (!utf8.empty() && !part.empty()) utf8 += "\n\n";
      utf8 += part;
      if (!e->note.empty() && std::find(notes.begin(), notes.end(), e->note) == notes.end())
        notes.push_back(e->note);
    }
    const std::string tags = TagsLine(group);
    // Added before the test for an empty day, so a day with nothing but tags is still kept.
    if (!tags.empty()) utf8 += (utf8.empty() ? "" : "\n") + tags;
    // Notes are listed even when the day itself is then left out as too long or empty.
    for (const Phrase& n : notes) out.left_out.push_back({day, LeftOutKind::kNote, n});
    Dropped dropped;
    JournalDay d;
    d.date = day;
    d.entries = static_cast<int>(group.size());
    d.text = ToDiaryText(utf8, &dropped);
    while (!d.text.empty() && d.text.back() == ' ') d.text.pop_back();
    if (dropped.count > 0) {
      std::string shown;
      for (char32_t cp : dropped.chars) shown += (shown.empty() ? "" : " ") + ShowChar(cp);
      out.left_out.push_back({day, LeftOutKind::kCharacters,
                              Phrase::Fill(dropped.count == 1 ? QB_TR_NOOP("Quillbook", "1 character: %2")
                                                              : QB_TR_NOOP("Quillbook", "%1 characters: %2"),
                                           {std::to_string(dropped.count), shown})});
    }
    // Measured after conversion, so dropped characters don't count and each line end counts as
    // two.
    if (d.text.size() > kJournalTextLimit) {
      out.left_out.push_back({day, LeftOutKind::kTooLong, std::to_string(d.text.size())});
      continue;
    }
    if (d.text.empty()) {
      // A day of nothing would be a record the editor could never write.
      out.left_out.push_back({day, LeftOutKind::kEmpty, {}});
      continue;
    }
    // Only the first starred entry in time order names the day's bookmark.
    const auto starred =
        std::find_if(group.begin(), group.end(), [](const JournalEntry* e) { return e->starred; });
    if (starred != group.end()) {
      const JournalEntry& e = **starred;
      // This second tally is thrown away: what the title and body lost was already counted with
      // the day's text.
      Dropped ignored;
      // Conversion comes before the cut, so the 20 are Windows-1252 characters and no UTF-8
      // sequence is split.
      std::string name = !e.bookmark.empty()
                             ? ToDiaryText(e.bookmark, &ignored).substr(0, kJournalBookmarkLength)
                         : !e.title.empty() ? BookmarkNameFromText(ToDiaryText(e.title, &ignored))
                                            : BookmarkNameFromText(ToDiaryText(e.body, &ignored));
      while (!name.empty() && name.back() == ' ') name.pop_back();
      if (name.empty()) name = FormatDiaryDate(day);
      // Names are shared over the whole import and days come in date order, so the earliest keeps
      // the plain name and a later "Holiday" becomes "Holiday 2".
      d.bookmark = UniqueName(name, names);
      names.push_back(d.bookmark);
    }
    if (several) ++out.days_joined;
    out.days.push_back(std::move(d));
  }
  std::stable_sort(out.left_out.begin(), out.left_out.end(),
                   [](const JournalLeftOut& a, const JournalLeftOut& b) { return a.date < b.date; });
  return out;
}

Phrase DescribeLeftOut(const JournalLeftOut& item) {
  const std::string date = FormatDiaryDate(item.date);
  switch (item.kind) {
    case LeftOutKind::kAfterToday:
      return Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1: dated after today, left out (%2)"),
                              {Phrase::Verbatim(date), item.detail});
    case LeftOutKind::kCharacters:
      return Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1: left out what a diary cannot store, %2"),
                              {Phrase::Verbatim(date), item.detail});
    case LeftOutKind::kTooLong:
      // The detail here is just the length in digits, so its English form can be passed as a plain
      // string.
      return Phrase::Fill(
          QB_TR_NOOP("Quillbook", "%1: left out, %2 characters, longer than any diary entry can be (%3)"),
          {date, item.detail.English(), std::to_string(kJournalTextLimit)});
    case LeftOutKind::kEmpty:
      return Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: no text, left out"), {date});
    case LeftOutKind::kBookmark:
      return Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1: bookmark not made: %2"),
                              {Phrase::Verbatim(date), item.detail});
    case LeftOutKind::kNote:
      break;
  }
  return Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1: %2"), {Phrase::Verbatim(date), item.detail});
}

}  // namespace qb
