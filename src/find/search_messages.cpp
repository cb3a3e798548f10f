/*
 * Builds the message boxes of the memory search; a call returns a fresh Message and keeps no
 * state. The fixed texts are only marked for translation here, while the one that carries a date
 * is put together from a pattern. Showing a box is left to the caller, such as SearchingDialog.
 */
#include "find/search_messages.h"

namespace qb::find::msg::search {

Message InvalidDateFormat() {
  return {QB_TR_NOOP("Quillbook", "Please enter a valid date in the following format: 01-01-1996"),
          QB_TR_NOOP("Quillbook", "Invalid Date"), Icon::Exclamation, ButtonSet::Ok};
}

// The pattern stays whole, with %1 where the date goes, so a translation can move the date within
// the sentence.
Message FromAfterLastEntry(const std::string& last_entry_date) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "The last entry in your diary is dated %1.  Please enter a valid date range."),
                   {last_entry_date}),
      QB_TR_NOOP("Quillbook", "Invalid Date"), Icon::Exclamation);
}

Message NothingToSearchFor() {
  return {QB_TR_NOOP("Quillbook",
                     "You must first type a word or phrase in the box next to 'Search for:' above.  Then "
                     "click 'SEARCH'."),
          QB_TR_NOOP("Quillbook", "Nothing To Search For"), Icon::Information, ButtonSet::Ok};
}

// For a From-To search that leaves both record numbers at 0.
Message NoEntryInRange() {
  return {QB_TR_NOOP("Quillbook",
                     "Please enter a date range that is within the range of your diary's entry date(s)."),
          QB_TR_NOOP("Quillbook", "Invalid Date(s)"), Icon::Exclamation, ButtonSet::Ok};
}

// The 250 is part of the text and isn't taken from kSearchMatchLimit, so the two have to be
// changed together.
Message TooManyMatches() {
  return {QB_TR_NOOP("Quillbook",
                     "The search word or phrase you provided is used very frequently. Quillbook wasn't able "
                     "to search every "
                     "entry. It did, however, find 250 entries for you to look through."),
          QB_TR_NOOP("Quillbook", "Didn't Search Entire Diary"), Icon::Information, ButtonSet::Ok};
}

Message NoMatches() {
  return {QB_TR_NOOP("Quillbook", "No matches found."), QB_TR_NOOP("Quillbook", "No Matches"),
          Icon::Information, ButtonSet::Ok};
}

Message OutOfMemory() {
  return {
      QB_TR_NOOP("Quillbook", "Your computer doesn't have enough memory to complete this procedure, sorry."),
      QB_TR_NOOP("Quillbook", "Out Of Memory"), Icon::Exclamation, ButtonSet::Ok};
}

}  // namespace qb::find::msg::search
