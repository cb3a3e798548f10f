#include "transfer/journal_messages.h"

#include "data/replacement.h"
#include "platform/status.h"

namespace qb::journal_messages {

std::string Preview(size_t entries, const std::string& first, const std::string& last, int joined,
                    int bookmarks) {
  return "Entries found: " + std::to_string(entries) + "\nDates: " + first + " to " + last +
         "\nDays joined: " + std::to_string(joined) + "\nBookmarks to add: " + std::to_string(bookmarks);
}

std::string TooLongForDiary(const std::string& date, size_t length, int room) {
  return date + ": " + std::to_string(length) + " characters, more than this diary's entries hold (" +
         std::to_string(room) + "); listed under Lost Entries";
}

Message JournalUnreadable(const std::string& detail) {
  return Message{"Quillbook could not read this journal: " + detail, "Journal Not Read", Icon::Exclamation};
}

Message NothingToImport() {
  return Message{"The journal holds no entry that a diary can take.", "Nothing to Import", Icon::Exclamation};
}

Message TooManyDays(size_t days) {
  return Message{"The journal has " + std::to_string(days) +
                     " days of entries; a diary holds at most 9999.  Nothing was imported.",
                 "Too Many Entries", Icon::Exclamation};
}

Message JournalNotWritten(int code) {
  return Message{
      "An error has occured while trying to prepare the journal's entries for the import.  Nothing was "
      "imported.",
      ErrorTitle(code), Icon::Stop};
}

Message Bookmarks(int added, const std::vector<std::string>& not_made) {
  std::string text =
      (added == 1 ? std::string("1 bookmark was") : std::to_string(added) + " bookmarks were") +
      " added for starred entries.";
  if (!not_made.empty()) {
    text += "  These were not:";
    for (const std::string& line : not_made) text += "\r\n" + line;
  }
  return Message{text, "Bookmarks", Icon::Information};
}

}  // namespace qb::journal_messages
