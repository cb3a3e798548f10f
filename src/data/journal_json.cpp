// The JSON forms: jrnl's export ({"entries": [{"date", "time", "title",
// "body", "tags", "starred"}]}) and Day One's ({"entries": [{"creationDate",
// "timeZone", "text", "starred", "tags"}]}), read with nlohmann's parser
// after a scan that refuses nesting deeper than any journal has, so a file of
// a million brackets neither recurses nor builds a million levels.

#include <nlohmann/json.hpp>
#include <string>

#include "data/journal.h"

namespace qb {

namespace journal_json {

using nlohmann::json;

// A fault of the journal, after where it is (the file, the entry).
Status Refuse(const Phrase& where, Phrase fault) {
  // Text from Fill or QB_TR_NOOP goes in as a finished phrase, so a fault that carries its own
  // filled-in values nests inside this one: "a.json, entry 3" and "no \"date\"" give "a.json,
  // entry 3: no \"date\"".
  return Status::Error(err::kRefused,
                       Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1: %2"), {where, std::move(fault)}));
}

// The deepest nesting of arrays and objects, counted outside strings; stops
// counting once past the limit.
Status CheckNesting(std::string_view text, const Phrase& where) {
  int depth = 0;
  bool in_string = false, escaped = false;
  for (char c : text) {
    if (in_string) {
      // The character after a backslash is passed over whatever it is: \" does not end the string,
      // while in \\" the second backslash is used up and the quote does end it.
      if (escaped)
        escaped = false;
      else if (c == '\\')
        escaped = true;
      else if (c == '"')
        in_string = false;
      continue;
    }
    if (c == '"') {
      in_string = true;
    } else if (c == '[' || c == '{') {
      // Depth equal to the limit is still accepted; the first bracket beyond it refuses.
      if (++depth > kJournalNestingLimit)
        return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "nested more than %1 levels deep"),
                                          {std::to_string(kJournalNestingLimit)}));
    } else if (c == ']' || c == '}') {
      // Balance is not checked here. A stray closing bracket can take the depth below zero, but
      // the parser stops at that same bracket, so nothing nested after it is ever built.
      --depth;
    }
  }
  return Status::Ok();
}

// The scan must come first, since the parser builds every level it meets. *out is set only when
// the whole text has parsed.
Status Parse(std::string_view text, const Phrase& where, json* out) {
  Status s = CheckNesting(text, where);
  if (!s.ok()) return s;
  try {
    *out = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& e) {
    // parse_error derives from json::exception, so it has to be caught before it or the byte
    // position would be lost.
    return Refuse(where,
                  Phrase::Fill(QB_TR_NOOP("Quillbook", "not JSON (at byte %1)"), {std::to_string(e.byte)}));
  } catch (const json::exception&) {
    // What is left is a number no double can hold, such as 1e999, which nlohmann reports as
    // out_of_range and not as a parse error.
    return Refuse(where, QB_TR_NOOP("Quillbook", "not JSON that a journal holds (a number out of range)"));
  }
  return Status::Ok();
}

// The "entries" array of the top-level object.
Status Entries(const json& doc, const Phrase& where, const json** entries) {
  // The order matters: operator[] on a const json must not be given a missing key, so contains()
  // goes before it. The pointer handed out leads into doc, which must outlive it.
  if (!doc.is_object() || !doc.contains("entries") || !doc["entries"].is_array())
    return Refuse(where, QB_TR_NOOP("Quillbook", "no \"entries\" list"));
  if (doc["entries"].size() > kJournalEntryLimit)
    return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "more than %1 entries"),
                                      {std::to_string(kJournalEntryLimit)}));
  *entries = &doc["entries"];
  return Status::Ok();
}

// The index counts from 0 and the message from 1, so i = 0 reads "entry 1".
Phrase EntryWhere(const Phrase& where, size_t i) {
  return Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1, entry %2"),
                          {where, Phrase::Verbatim(std::to_string(i + 1))});
}

// A field that may be missing; when present it must be of its kind.
Status Text(const json& e, const char* key, const Phrase& where, std::string* out) {
  // A missing field and a null one both give an empty string and Ok; a caller that needs the field
  // has to test for empty itself.
  out->clear();
  if (!e.contains(key) || e[key].is_null()) return Status::Ok();
  if (!e[key].is_string())
    return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "\"%1\" is not text"), {key}));
  *out = e[key].get<std::string>();
  return Status::Ok();
}

// Missing or null counts as false. Nothing is converted: 1 or "true" in quotes is refused.
Status Flag(const json& e, const char* key, const Phrase& where, bool* out) {
  *out = false;
  if (!e.contains(key) || e[key].is_null()) return Status::Ok();
  if (!e[key].is_boolean())
    return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "\"%1\" is not true or false"), {key}));
  *out = e[key].get<bool>();
  return Status::Ok();
}

Status Tags(const json& e, const Phrase& where, std::vector<std::string>* out) {
  out->clear();
  if (!e.contains("tags") || e["tags"].is_null()) return Status::Ok();
  if (!e["tags"].is_array()) return Refuse(where, QB_TR_NOOP("Quillbook", "\"tags\" is not a list"));
  for (const json& t : e["tags"]) {
    // One tag of another kind refuses the whole entry, so no tag is dropped unnoticed.
    if (!t.is_string()) return Refuse(where, QB_TR_NOOP("Quillbook", "a tag is not text"));
    out->push_back(t.get<std::string>());
  }
  return Status::Ok();
}

// The length is tested before either character is read, and *v stays as it was when the answer is
// false.
bool TwoDigits(std::string_view s, size_t at, int* v) {
  if (at + 2 > s.size() || s[at] < '0' || s[at] > '9' || s[at + 1] < '0' || s[at + 1] > '9') return false;
  *v = (s[at] - '0') * 10 + (s[at + 1] - '0');
  return true;
}

// "YYYY-MM-DD", checked as the program checks a date.
Status DayOf(std::string_view text, const Phrase& where, Date* out) {
  // The year is read as two pairs, century and rest: "2024" gives c = 20 and y = 24, and 20 * 100
  // + 24 = 2024. The length test stands first so that each index after it is in range.
  int c = 0, y = 0, m = 0, d = 0;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-' || !TwoDigits(text, 0, &c) ||
      !TwoDigits(text, 2, &y) || !TwoDigits(text, 5, &m) || !TwoDigits(text, 8, &d))
    return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "\"%1\" is not a date (YYYY-MM-DD)"),
                                      {std::string(text.substr(0, 40))}));
  *out = Date{c * 100 + y, m, d};
  // The pattern alone lets "2023-13-01" through; the calendar is checked here.
  if (!IsValidDate(out->year, out->month, out->day))
    return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "%1 is not a date"), {std::string(text)}));
  return Status::Ok();
}

// "HH:MM" or "HH:MM:SS"; an empty time is none.
Status TimeOf(std::string_view text, const Phrase& where, int* minutes) {
  *minutes = -1;
  // Minutes stay at -1, which marks an entry without a time and cannot be mistaken for midnight,
  // which is 0.
  if (text.empty()) return Status::Ok();
  int h = 0, m = 0, sec = 0;
  // A text of five characters leaves sec at 0; one of eight must have a sound seconds part.
  // Seconds are checked but not kept: "07:05:59" gives 7 * 60 + 5 = 425.
  const bool ok = (text.size() == 5 || (text.size() == 8 && text[5] == ':' && TwoDigits(text, 6, &sec))) &&
                  text[2] == ':' && TwoDigits(text, 0, &h) && TwoDigits(text, 3, &m) && h < 24 && m < 60 &&
                  sec < 60;
  if (!ok)
    return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "\"%1\" is not a time (HH:MM)"),
                                      {std::string(text.substr(0, 20))}));
  *minutes = h * 60 + m;
  return Status::Ok();
}

// Both exports keep their entries in one "entries" array of objects; each
// reader takes one object apart, and a refusal names the entry it stopped at.
template <typename ReadOne>
Status ReadEntries(std::string_view text, const Phrase& where, std::vector<JournalEntry>* out,
                   ReadOne read_one) {
  // The parsed document lives here for the whole loop because entries points into it. Entries are
  // appended as they are read, so after a refusal *out still holds those before the faulty one.
  json doc;
  const json* entries = nullptr;
  Status s = Parse(text, where, &doc);
  if (s.ok()) s = Entries(doc, where, &entries);
  if (!s.ok()) return s;
  for (size_t i = 0; i < entries->size(); ++i) {
    const json& e = (*entries)[i];
    const Phrase at = EntryWhere(where, i);
    // contains() is false for anything but an object, so without this test an entry such as 5
    // would be refused for a missing date, which misleads.
    if (!e.is_object()) return Refuse(at, QB_TR_NOOP("Quillbook", "not an object"));
    JournalEntry entry;
    s = read_one(e, at, entry);
    if (!s.ok()) return s;
    out->push_back(std::move(entry));
  }
  return Status::Ok();
}

}  // namespace journal_json

Status ReadJrnlJson(std::string_view text, const std::string& where, std::vector<JournalEntry>* out) {
  using namespace journal_json;
  // Every step runs only while s is ok, so the first fault is the one reported, and ReadEntries
  // then discards the half-filled entry.
  return ReadEntries(text, Phrase::Verbatim(where), out,
                     [](const json& e, const Phrase& at, JournalEntry& entry) {
                       std::string date, time;
                       Status s = Text(e, "date", at, &date);
                       // Text lets a missing date pass as empty. Catching it before DayOf gives a
                       // message that names the field and not "\"\" is not a date".
                       if (s.ok() && date.empty()) s = Refuse(at, QB_TR_NOOP("Quillbook", "no \"date\""));
                       if (s.ok()) s = DayOf(date, at, &entry.day);
                       if (s.ok()) s = Text(e, "time", at, &time);
                       // The time is optional: without one TimeOf gets an empty text and sets -1.
                       if (s.ok()) s = TimeOf(time, at, &entry.minutes);
                       if (s.ok()) s = Text(e, "title", at, &entry.title);
                       if (s.ok()) s = Text(e, "body", at, &entry.body);
                       if (s.ok()) s = Tags(e, at, &entry.tags);
                       if (s.ok()) s = Flag(e, "starred", at, &entry.starred);
                       // The key our own export writes beside "starred"; jrnl files without it
                       // leave the name empty.
                       if (s.ok()) s = Text(e, "bookmark", at, &entry.bookmark);
                       return s;
                     });
}

// Day One gives a moment and a zone, not a day, so the day and minutes come from LocalTimeOf. The
// entry has no title of its own here: the whole text becomes the body.
Status ReadDayOneJson(std::string_view text, const std::string& where, std::vector<JournalEntry>* out) {
  using namespace journal_json;
  return ReadEntries(text, Phrase::Verbatim(where), out,
                     [](const json& e, const Phrase& at, JournalEntry& entry) {
                       std::string created, zone;
                       Status s = Text(e, "creationDate", at, &created);
                       // Tested before the zone is read, since without a moment there is nothing
                       // to convert.
                       if (s.ok() && created.empty())
                         s = Refuse(at, QB_TR_NOOP("Quillbook", "no \"creationDate\""));
                       if (s.ok()) s = Text(e, "timeZone", at, &zone);
                       if (s.ok()) {
                         Result<LocalTime> when = LocalTimeOf(created, zone);
                         s = when.status();
                         if (s.ok()) {
                           entry.day = when->day;
                           entry.minutes = when->minutes;
                           // Comes last of the three because it moves the value out of when, which
                           // is not to be read afterwards.
                           entry.note = std::move(when).value().note;
                         }
                       }
                       if (!s.ok()) return s.is(err::kRefused) ? Refuse(at, s.detail_phrase()) : s;
                       s = Text(e, "text", at, &entry.body);
                       // Runs before s is looked at, which does no harm: on a fault Text has left
                       // the body empty and the entry is not kept.
                       TrimJournalEnd(entry.body);
                       if (s.ok()) s = Tags(e, at, &entry.tags);
                       if (s.ok()) s = Flag(e, "starred", at, &entry.starred);
                       return s;
                     });
}

}  // namespace qb
