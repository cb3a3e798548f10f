/*
 * Builds the message boxes and the two computed labels of the export, import and reconfiguring
 * windows. The message functions put the caller's dates, counts, drive letter or error code into
 * fixed wording and pass it through Box, which makes the Message. Nothing is shown or checked
 * here: the caller decides which message applies, shows it and acts on the answer.
 */
#include "transfer/transfer_messages.h"

namespace qb::transfer_messages {

namespace {
// Takes its texts by value and moves them on, so a sentence joined from pieces is not copied
// again. A message has just an OK button unless the caller asks for more; InsertBlankDisk,
// ImportSpace and ReconfigureSpace ask for Cancel too, because they come before work the user may
// still call off.
Message Box(std::string text, std::string title, Icon icon, ButtonSet buttons = ButtonSet::Ok) {
  return Message{std::move(text), std::move(title), icon, buttons};
}
// Ends both disk space messages. The two line breaks in front set it apart as a paragraph of its
// own.
constexpr char kClickOkToContinue[] = "\r\n\r\nClick 'OK' to continue.";
}  // namespace

// Only the lower limit is passed in. The upper one, 1875, is part of the wording here, in
// CantReconfigure, in InvalidNumberOfWords and in kLostAtLimit, so a change of the limit has to
// reach all of them.
std::string MinMaxText(int minimum_words) {
  return "(The smallest you can make your diary entries is " + SignedNumber(minimum_words) +
         " words.  The largest you can make your diary entries is 1875.)";
}

std::string CurrentSettingText(int words) {
  // The text before the number ends without a space, so any gap there has to come from
  // SignedNumber itself. Swapping in std::to_string would run the two together, as in "enter500
  // words".
  return "Currently your diary is set up to allow you to enter" + SignedNumber(words) +
         " words, on average, per entry.";
}

Message InvalidDate() {
  return Box("Please enter a valid date in the following format: 01-01-1996", "Invalid Date",
             Icon::Exclamation);
}

// The date goes in as it is given, so the caller must already have it in the form the user knows.
Message OutsideDiary(const std::string& last_entry_date) {
  return Box("The last entry in your diary is dated " + last_entry_date +
                 ".  Please enter a date range that is within your diary's limits.",
             "Invalid Date(s)", Icon::Exclamation);
}

Message InsertBlankDisk(const std::string& from, const std::string& to, char drive) {
  return Box("Export: " + from + " to " + to + "   Insert a blank, formated disk into Drive " +
                 std::string(1, drive) + ":, then click 'OK'.",
             "Insert BLANK Disk", Icon::None, ButtonSet::OkCancel);
}

Message DiskError(char drive) {
  return Box("A disk read/write error has occured while trying to write to the disk in Drive " +
                 std::string(1, drive) + ":, please fix this problem then try again.",
             "Disk Error", Icon::Exclamation);
}

// Takes the date of the last entry that did reach the disk, since the user is told to go on after
// it: with 03-14-1996 the text reads "export the rest (after 03-14-1996)". An earlier date would
// have entries exported twice, a later one would leave some out.
Message ExportDiskFull(const std::string& last_date_written) {
  return Box(
      "Quillbook was not able to export all the entries you requested.  The disk in Drive A: is full.  You "
      "will need to export the rest (after " +
          last_date_written + ") after this Export is completed.",
      "Disk Full", Icon::Information);
}

Message NothingExported() {
  return Box("No entries were exported.  The date range you entered is invalid.", "Nothing Exported",
             Icon::Exclamation);
}

Message ExportSuccessful() {
  return Box(
      "Your selected entries have been exported.  Label your disk 'Exported Entries' and keep it in a secure "
      "place as it is not encrypted.",
      "Export Successful", Icon::Information);
}

// The code changes only the title, through ErrorTitle; the advice is the same for every failure.
Message ExportFailed(int code) {
  return Box(
      "An error has occured while trying to export your selected entries.  Please attempt to correct the "
      "problem.  If you keep getting this message, and you don't have any external problems, your diary file "
      "may be corrupted.  See 'Data File Access Error' in 'Help' for important information.",
      ErrorTitle(code), Icon::Exclamation);
}

// The size is printed as plain digits without separators, so 1048576 reads "1048576 bytes". The
// wide unsigned type leaves room for sizes beyond 4 GB.
Message ImportSpace(unsigned long long bytes) {
  return Box("You will need approximately " + std::to_string(bytes) +
                 " bytes free on your hard drive to complete this procedure." + kClickOkToContinue,
             "Hard Drive Space", Icon::Information, ButtonSet::OkCancel);
}

Message NothingImported() {
  return Box("Nothing imported.  All the entries you tried to import are already in your diary.",
             "Nothing Imported", Icon::Information);
}

Message BookmarkNote() {
  return Box(
      "The 'Bookmarks' that you've created may not coorespond to the appropriate diary entry(s) now.  Check "
      "them and make any changes that you need to.",
      "Note on Bookmarks", Icon::None);
}

Message Duplicates(int count) {
  return Box(std::to_string(count) + " entries not imported because your diary already contains them.",
             "Duplicates", Icon::Information);
}

Message ImportSuccessful() {
  return Box("Import successful.", "Successful", Icon::Information);
}

// Unlike ExportFailed this takes no code and has a fixed title, so a caller that needs the cause
// must keep it elsewhere.
Message ImportFailed() {
  return Box(
      "An error has occured while trying to read your 'Exported Entries' disk.  Please correct this problem, "
      "then try again.  If you keep getting this message, your diary my be corrupted.  See 'Data Access File "
      "Error' in 'Help' for important information.",
      "Disk Error", Icon::Exclamation);
}

// The limit of 9,999 is only wording here; the caller counts the entries and has to apply the same
// figure.
Message ImportTooManyEntries() {
  return Box(
      "Quillbook can not import these entries.  Your diary would then hold more than 9,999 entries, the most "
      "a Quillbook diary can hold.  Export a shorter range of dates, or import into another diary.",
      "Too Many Entries", Icon::Exclamation);
}

Message CantReconfigure() {
  return Box(
      "Quillbook will permit you to reconfigure your max entry size to 1875 words.  You are already up to "
      "this limit with your largest entry, Quillbook cannot reconfigure your file any larger or smaller.  "
      "Sorry.",
      "Can't Reconfigure", Icon::Exclamation);
}

// Repeats the user's own text rather than a number formatted anew, so "0500" is quoted back as
// "0500".
Message CantChange(const std::string& typed) {
  return Box("You already have your diary entry limit set to " + typed + ".", "Can't Change",
             Icon::Information);
}

// The minimum should be the same figure that MinMaxText was given, or the label and this refusal
// would contradict each other.
Message InvalidNumberOfWords(int minimum_words) {
  return Box("Please enter a number between " + SignedNumber(minimum_words) + " and 1875.",
             "Invalid Number of Words", Icon::Information);
}

// Worded as an exact need, where ImportSpace says "approximately".
Message ReconfigureSpace(unsigned long long bytes) {
  return Box("You will need " + std::to_string(bytes) +
                 " bytes free on your hard drive to complete this procedure." + kClickOkToContinue,
             "Hard Drive Space", Icon::Information, ButtonSet::OkCancel);
}

// For failures without a message of their own; a full disk has ReconfigureDiskFull, which tells
// the user what to do about it.
Message ReconfigureUnexpected(int code) {
  return Box(
      "An unexpected error has occured while trying to accomplish this procedure.  Check to see that your "
      "hard drive is functioning properly, then try again.",
      ErrorTitle(code), Icon::Exclamation);
}

Message ReconfigureDiskFull() {
  return Box(
      "Your hard drive if full and doesn't have enough room to perform this procedure.  Make room on your "
      "hard "
      "drive and attempt this procedure again.",
      "Hard Drive Full", Icon::Exclamation);
}

// Expects the limit now in force, as this is the figure the user will take as the new setting.
Message Reconfigured(int words) {
  return Box(
      "Your diary file has been successfully reconfigured to allow an average maximum number of words per "
      "entry of " +
          SignedNumber(words) + ".",
      "Reconfigured successfully", Icon::Information);
}

}  // namespace qb::transfer_messages
