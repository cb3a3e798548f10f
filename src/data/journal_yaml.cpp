// RedNotebook's month file YYYY-MM.txt: YAML mapping each day number of the
// month to that day's mapping, whose "text" is the entry (its other keys,
// the categories, stay in RedNotebook). yaml-cpp refuses nesting past its
// own depth guard; aliases share their node, so a file of aliases of aliases
// takes no more memory than it has bytes, and only scalars are taken.

#include <yaml-cpp/yaml.h>
#include <string>

#include "data/journal.h"

namespace qb {

namespace journal_yaml {

// A fault of the month's file, after its name.
Status Refuse(const std::string& where, Phrase fault) {
  return Status::Error(err::kRefused, Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1: %2"),
                                                       {Phrase::Verbatim(where), std::move(fault)}));
}

}  // namespace journal_yaml

Status ReadRedNotebookMonth(std::string_view yaml, int year, int month, const std::string& where,
                            std::vector<JournalEntry>* out) {
  using journal_yaml::Refuse;
  YAML::Node doc;
  try {
    doc = YAML::Load(std::string(yaml));
  } catch (const YAML::Exception& e) {
    return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "line %1: not YAML (%2)"),
                                      {std::to_string(e.mark.line + 1), e.msg}));
  }
  if (doc.IsNull()) return Status::Ok();
  if (!doc.IsMap()) return Refuse(where, QB_TR_NOOP("Quillbook", "not a mapping of day numbers to entries"));
  try {
    for (const auto& item : doc) {
      const std::string key = item.first.IsScalar() ? item.first.Scalar() : std::string();
      const bool digits =
          !key.empty() && key.size() <= 2 && key.find_first_not_of("0123456789") == std::string::npos;
      const int day = digits ? std::stoi(key) : 0;
      if (!digits || !IsValidDate(year, month, day))
        return Refuse(where,
                      Phrase::Fill(QB_TR_NOOP("Quillbook", "\"%1\" is not a day of %2"),
                                   {key.substr(0, 20), std::to_string(year) + "-" + (month < 10 ? "0" : "") +
                                                           std::to_string(month)}));
      const YAML::Node& value = item.second;
      if (value.IsNull()) continue;
      if (!value.IsMap())
        return Refuse(
            where, Phrase::Fill(QB_TR_NOOP("Quillbook", "day %1 is not a mapping with a \"text\""), {key}));
      const YAML::Node text = value["text"];
      if (!text || text.IsNull()) continue;
      if (!text.IsScalar())
        return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "the text of day %1 is not text"), {key}));
      if (out->size() >= kJournalEntryLimit)
        return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "more than %1 entries"),
                                          {std::to_string(kJournalEntryLimit)}));
      JournalEntry e;
      e.day = Date{year, month, day};
      e.body = text.Scalar();
      TrimJournalEnd(e.body);
      out->push_back(std::move(e));
    }
  } catch (const YAML::Exception& e) {
    return Refuse(where, Phrase::Fill(QB_TR_NOOP("Quillbook", "not a RedNotebook month (%1)"), {e.msg}));
  }
  return Status::Ok();
}

}  // namespace qb
