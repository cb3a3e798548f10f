/*
 * Builds the message boxes of the search windows, each function returning a new Message with its
 * text, title, icon and buttons for the caller to show.
 */
#include "find/search_messages.h"

namespace qb::searchmsg {

Message InvalidDateFormat() {
  return {"Please enter a valid date in the following format: 01-01-1996", "Invalid Date", Icon::Exclamation,
          ButtonSet::Ok};
}

// The date goes into the sentence exactly as passed, so the caller supplies it in the form the
// user should read.
Message FromAfterLastEntry(const std::string& last_entry_date) {
  return {"The last entry in your diary is dated " + last_entry_date + ".  Please enter a valid date range.",
          "Invalid Date", Icon::Exclamation, ButtonSet::Ok};
}

Message NothingToSearchFor() {
  return {
      "You must first type a word or phrase in the box next to 'Search for:' above.  Then click 'SEARCH'.",
      "Nothing To Search For", Icon::Information, ButtonSet::Ok};
}

Message NoEntryInRange() {
  return {"Please enter a date range that is within the range of your diary's entry date(s).",
          "Invalid Date(s)", Icon::Exclamation, ButtonSet::Ok};
}

// The 250 is written into the text, while the search stops at kSearchMatchLimit; if that limit
// changes, this text must change with it.
Message TooManyMatches() {
  return {
      "The search word or phrase you provided is used very frequently. Quillbook wasn't able to search every "
      "entry. It did, however, find 250 entries for you to look through.",
      "Didn't Search Entire Diary", Icon::Information, ButtonSet::Ok};
}

Message NoMatches() {
  return {"No matches found.", "No Matches", Icon::Information, ButtonSet::Ok};
}

Message OutOfMemory() {
  return {"Your computer doesn't have enough memory to complete this procedure, sorry.", "Out Of Memory",
          Icon::Exclamation, ButtonSet::Ok};
}

}  // namespace qb::searchmsg
