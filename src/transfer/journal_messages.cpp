/*
 * Builds the texts and message boxes of the journal import. Each function turns its numbers into
 * decimal strings and puts them into a template marked with QB_TR_NOOP, so that the template stays
 * apart from its values instead of being joined into a finished sentence. Plain strings go in
 * through Phrase::Fill, while values that are phrases themselves go in through Phrase::FillWith.
 * Nothing is shown here: the caller gets a Phrase or a Message back.
 */
#include "transfer/journal_messages.h"

#include "platform/status.h"

namespace qb::transfer::msg::journal {

Phrase Preview(size_t entries, const std::string& first, const std::string& last, int joined, int bookmarks) {
  return Phrase::Fill(
      QB_TR_NOOP("Quillbook", "Entries found: %1\nDates: %2 to %3\nDays joined: %4\nBookmarks to add: %5"),
      {std::to_string(entries), first, last, std::to_string(joined), std::to_string(bookmarks)});
}

Phrase TooLongForDiary(const std::string& date, size_t length, int room) {
  return Phrase::Fill(
      QB_TR_NOOP("Quillbook",
                 "%1: %2 characters, more than this diary's entries hold (%3); listed under Lost Entries"),
      {date, std::to_string(length), std::to_string(room)});
}

// `detail` is the reader's own account (a file and line, what is wrong), in
// Windows-1252, translated too.
Message JournalUnreadable(const Phrase& detail) {
  return MakeMessage(
      Phrase::FillWith(QB_TR_NOOP("Quillbook", "Quillbook could not read this journal: %1"), {detail}),
      QB_TR_NOOP("Quillbook", "Journal Not Read"), Icon::Exclamation);
}

Message NothingToImport() {
  return Message{QB_TR_NOOP("Quillbook", "The journal holds no entry that a diary can take."),
                 QB_TR_NOOP("Quillbook", "Nothing to Import"), Icon::Exclamation};
}

Message TooManyDays(size_t days) {
  // The limit of 9999 is part of the sentence, not an argument, so the text does not follow a
  // change of the limit elsewhere.
  return MakeMessage(
      Phrase::Fill(
          QB_TR_NOOP(
              "Quillbook",
              "The journal has %1 days of entries; a diary holds at most 9999.  Nothing was imported."),
          {std::to_string(days)}),
      QB_TR_NOOP("Quillbook", "Too Many Entries"), Icon::Exclamation);
}

Message JournalNotWritten(int code) {
  // The sentence is the same for every code; the code only decides the title, through
  // ErrorTitle().
  return MakeMessage(
      QB_TR_NOOP("Quillbook",
                 "An error has occured while trying to prepare the journal's entries for the import.  "
                 "Nothing was imported."),
      ErrorTitle(code), Icon::Stop);
}

Message Bookmarks(int added, const std::vector<Phrase>& not_made) {
  // The reasons are the data layer's sentences, one a line, each translated.
  Phrase reasons = Phrase::Verbatim("");
  // Every reason is put after a CR LF, so the list starts with a line break: reasons A and B give
  // "\r\nA\r\nB". This is why the template below has nothing between its colon and %2.
  for (const Phrase& line : not_made) reasons = Phrase::FillWith("%1\r\n%2", {reasons, line});
  // Only exactly 1 takes the singular, so 0 reads "0 bookmarks were added". The singular has no
  // %1, although the count is handed to Fill() either way.
  const char* added_text = added == 1
                               ? QB_TR_NOOP("Quillbook", "1 bookmark was added for starred entries.")
                               : QB_TR_NOOP("Quillbook", "%1 bookmarks were added for starred entries.");
  const Phrase counted = Phrase::Fill(added_text, {std::to_string(added)});
  const Phrase text = not_made.empty() ? counted
                                       : Phrase::FillWith(QB_TR_NOOP("Quillbook", "%1  These were not:%2"),
                                                          {counted, reasons});
  return MakeMessage(text, QB_TR_NOOP("Quillbook", "Bookmarks"), Icon::Information);
}

}  // namespace qb::transfer::msg::journal
