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

Status Refuse(const std::string& where, const std::string& fault) {
  return Status::Error(err::kRefused, where + ": " + fault);
}

}  // namespace journal_yaml

Status ReadRedNotebookMonth(std::string_view yaml, int year, int month, const std::string& where,
                            std::vector<JournalEntry>* out) {
  using journal_yaml::Refuse;
  YAML::Node doc;
  try {
    doc = YAML::Load(std::string(yaml));
  } catch (const YAML::Exception& e) {
    return Refuse(where, "line " + std::to_string(e.mark.line + 1) + ": not YAML (" + e.msg + ")");
  }
  if (doc.IsNull()) return Status::Ok();
  if (!doc.IsMap()) return Refuse(where, "not a mapping of day numbers to entries");
  try {
    for (const auto& item : doc) {
      const std::string key = item.first.IsScalar() ? item.first.Scalar() : std::string();
      const bool digits =
          !key.empty() && key.size() <= 2 && key.find_first_not_of("0123456789") == std::string::npos;
      const int day = digits ? std::stoi(key) : 0;
      if (!digits || !IsValidDate(year, month, day))
        return Refuse(where, "\"" + key.substr(0, 20) + "\" is not a day of " + std::to_string(year) + "-" +
                                 (month < 10 ? "0" : "") + std::to_string(month));
      const YAML::Node& value = item.second;
      if (value.IsNull()) continue;
      if (!value.IsMap()) return Refuse(where, "day " + key + " is not a mapping with a \"text\"");
      const YAML::Node text = value["text"];
      if (!text || text.IsNull()) continue;
      if (!text.IsScalar()) return Refuse(where, "the text of day " + key + " is not text");
      if (out->size() >= kJournalEntryLimit)
        return Refuse(where, "more than " + std::to_string(kJournalEntryLimit) + " entries");
      JournalEntry e;
      e.day = Date{year, month, day};
      e.body = text.Scalar();
      TrimJournalEnd(e.body);
      out->push_back(std::move(e));
    }
  } catch (const YAML::Exception& e) {
    return Refuse(where, "not a RedNotebook month (" + e.msg + ")");
  }
  return Status::Ok();
}

}  // namespace qb
