// Day One's entries/*.doentry: one XML property list per entry, a dict with
// "Creation Date" (UTC), "Time Zone", "Entry Text", "Starred" and "Tags".
// Read with expat, which loads no external entity or DTD; a document that
// declares an entity of its own is refused outright (no property list needs
// one, and that is how an entity "bomb" expands a few bytes into gigabytes),
// and so is nesting deeper than a property list of an entry has.

#include <expat.h>
#include <memory>
#include <string>

#include "data/journal.h"

namespace qb {

namespace journal_plist {

// What the walk keeps of the top dict: the values of the keys an entry has.
struct EntryFields {
  std::string created, zone, text;
  bool has_created = false, starred = false;
  std::vector<std::string> tags;
};

struct PlistWalk {
  XML_Parser parser = nullptr;
  Phrase fault;
  std::vector<std::string> open;  // element names from <plist> down
  std::string chars;              // character data of the element in hand
  std::string key;                // the last <key> of the top dict
  EntryFields fields;
  bool saw_dict = false;

  void Stop(Phrase why) {
    if (fault.empty()) fault = std::move(why);
    XML_StopParser(parser, XML_FALSE);
  }
};

void XMLCALL OnStart(void* data, const XML_Char* name, const XML_Char** /*attributes*/) {
  auto* w = static_cast<PlistWalk*>(data);
  if (static_cast<int>(w->open.size()) >= kJournalNestingLimit) {
    w->Stop(Phrase::Fill(QB_TR_NOOP("Quillbook", "nested more than %1 levels deep"),
                         {std::to_string(kJournalNestingLimit)}));
    return;
  }
  w->open.emplace_back(name);
  w->chars.clear();
  if (w->open.size() == 1 && w->open[0] != "plist") w->Stop(QB_TR_NOOP("Quillbook", "not a property list"));
  if (w->open.size() == 2 && w->open[1] == "dict") w->saw_dict = true;
}

void XMLCALL OnEnd(void* data, const XML_Char* /*name*/) {
  auto* w = static_cast<PlistWalk*>(data);
  if (w->open.empty()) return;
  const std::string element = w->open.back();
  const size_t depth = w->open.size();
  // Depth 3 is a key or a value of the top dict; depth 4 a tag in its array.
  if (depth == 3 && w->open[1] == "dict") {
    if (element == "key") {
      w->key = w->chars;
    } else {
      EntryFields& f = w->fields;
      if (w->key == "Creation Date" && element == "date") {
        f.created = w->chars;
        f.has_created = true;
      } else if (w->key == "Time Zone" && element == "string") {
        f.zone = w->chars;
      } else if (w->key == "Entry Text" && element == "string") {
        f.text = w->chars;
      } else if (w->key == "Starred") {
        f.starred = element == "true";
      }
      w->key.clear();
    }
  } else if (depth == 4 && w->open[1] == "dict" && w->open[2] == "array" && w->key == "Tags" &&
             element == "string") {
    w->fields.tags.push_back(w->chars);
  }
  w->open.pop_back();
  w->chars.clear();
}

void XMLCALL OnChars(void* data, const XML_Char* s, int len) {
  static_cast<PlistWalk*>(data)->chars.append(s, static_cast<size_t>(len));
}

void XMLCALL OnEntityDecl(void* data, const XML_Char* /*name*/, int /*parameter*/, const XML_Char* /*value*/,
                          int /*length*/, const XML_Char* /*base*/, const XML_Char* /*system_id*/,
                          const XML_Char* /*public_id*/, const XML_Char* /*notation*/) {
  static_cast<PlistWalk*>(data)->Stop(
      QB_TR_NOOP("Quillbook", "declares an entity, which no entry needs; not read"));
}

struct ParserFree {
  void operator()(XML_Parser p) const { XML_ParserFree(p); }
};

}  // namespace journal_plist

Status ReadDayOneEntry(std::string_view xml, const std::string& where, std::vector<JournalEntry>* out) {
  using namespace journal_plist;
  if (xml.starts_with("bplist"))
    return Status::Error(
        err::kRefused,
        Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: a binary property list; only the XML form is read"),
                     {where}));
  std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate("UTF-8"));
  if (!parser)
    return Status::Error(err::kRefused,
                         Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: no memory for the XML parser"), {where}));
  PlistWalk w;
  w.parser = parser.get();
  XML_SetUserData(parser.get(), &w);
  XML_SetElementHandler(parser.get(), OnStart, OnEnd);
  XML_SetCharacterDataHandler(parser.get(), OnChars);
  XML_SetEntityDeclHandler(parser.get(), OnEntityDecl);
  XML_SetParamEntityParsing(parser.get(), XML_PARAM_ENTITY_PARSING_NEVER);
  // Behind the refusal stands expat's own limit on how far entities may
  // amplify a document (on by default since 2.4).
  // Fed in pieces, since expat takes an int length.
  constexpr size_t kPiece = 1 << 20;
  bool ok = true;
  size_t at = 0;
  do {
    const size_t n = std::min(kPiece, xml.size() - at);
    const bool last = at + n == xml.size();
    ok = XML_Parse(parser.get(), xml.data() + at, static_cast<int>(n), last ? XML_TRUE : XML_FALSE) ==
         XML_STATUS_OK;
    at += n;
  } while (ok && at < xml.size());
  if (!w.fault.empty())
    return Status::Error(err::kRefused, Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1: %2"),
                                                         {Phrase::Verbatim(where), w.fault}));
  if (!ok)
    return Status::Error(err::kRefused,
                         Phrase::Fill(QB_TR_NOOP("Quillbook", "%1, line %2: not a property list (%3)"),
                                      {where, std::to_string(XML_GetCurrentLineNumber(parser.get())),
                                       XML_ErrorString(XML_GetErrorCode(parser.get()))}));
  if (!w.saw_dict || !w.fields.has_created)
    return Status::Error(
        err::kRefused,
        Phrase::Fill(QB_TR_NOOP("Quillbook", "%1: no \"Creation Date\" of a Day One entry"), {where}));
  Result<LocalTime> when = LocalTimeOf(w.fields.created, w.fields.zone);
  if (!when.ok())
    return Status::Error(when.code(),
                         Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1: %2"),
                                          {Phrase::Verbatim(where), when.status().detail_phrase()}));
  JournalEntry e;
  e.day = when->day;
  e.minutes = when->minutes;
  e.note = std::move(when).value().note;
  e.body = std::move(w.fields.text);
  TrimJournalEnd(e.body);
  e.tags = std::move(w.fields.tags);
  e.starred = w.fields.starred;
  out->push_back(std::move(e));
  return Status::Ok();
}

}  // namespace qb
