/*
 * Composes the texts for exporting entries to a disk, importing them again and reconfiguring the
 * size of diary entries. Most functions pass a text, a title and an icon through Box and return a
 * finished Message, while two return a bare Phrase without title or buttons. Nothing is displayed
 * or remembered here: the caller shows the message and acts on the button pressed. Numbers, dates
 * and drive letters are filled into numbered places in the texts, but some limits are written out
 * in the wording itself.
 */
#include "transfer/transfer_messages.h"

namespace qb::transfer::msg {

namespace {
// The default suits plain notices with a single OK button. The three messages that ask before
// going on, InsertBlankDisk, ImportSpace and ReconfigureSpace, pass OkCancel instead, and their
// callers have to check the answer.
Message Box(const Phrase& text, const Phrase& title, Icon icon, ButtonSet buttons = ButtonSet::Ok) {
  return MakeMessage(text, title, icon, buttons);
}
}  // namespace

// Only the minimum is a parameter. The maximum of 1875 is part of the wording here, in
// CantReconfigure and in InvalidNumberOfWords, so a new limit means changing all three texts.
Phrase MinMaxText(int minimum_words) {
  return Phrase::Fill(
      QB_TR_NOOP("Quillbook",
                 "(The smallest you can make your diary entries is %1 words.  The largest you can "
                 "make your diary entries is 1875.)"),
      {SignedNumber(minimum_words)});
}

// The text has no space before %1, so any gap must come from SignedNumber. With std::to_string in
// its place, 300 would read "enter300 words".
Phrase CurrentSettingText(int words) {
  return Phrase::Fill(
      QB_TR_NOOP("Quillbook",
                 "Currently your diary is set up to allow you to enter%1 words, on average, per entry."),
      {SignedNumber(words)});
}

// Unlike the function of the same name in save_text, this text offers no FIRST or LAST. The date
// in it is only a sample of the format, not a limit.
Message InvalidDate() {
  return Box(QB_TR_NOOP("Quillbook", "Please enter a valid date in the following format: 01-01-1996"),
             QB_TR_NOOP("Quillbook", "Invalid Date"), Icon::Exclamation);
}

// The date is inserted as passed, so the caller must already have put it in the form users know.
Message OutsideDiary(const std::string& last_entry_date) {
  return Box(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "The last entry in your diary is dated %1.  Please enter a date range that "
                              "is within your diary's limits."),
                   {last_entry_date}),
      QB_TR_NOOP("Quillbook", "Invalid Date(s)"), Icon::Exclamation);
}

// Cancel has to stop the export before anything is written to the disk. The letter becomes a
// one-character string because std::to_string would give the character's number: 'B' would appear
// as 66 instead of B. The colon after it belongs to the text.
Message InsertBlankDisk(const std::string& from, const std::string& to, char drive) {
  return Box(Phrase::Fill(QB_TR_NOOP("Quillbook",
                                     "Export: %1 to %2   Insert a blank, formated disk into Drive %3:, then "
                                     "click 'OK'."),
                          {from, to, std::string(1, drive)}),
             QB_TR_NOOP("Quillbook", "Insert BLANK Disk"), Icon::None, ButtonSet::OkCancel);
}

Message DiskError(char drive) {
  return Box(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "A disk read/write error has occured while trying to write to the disk in "
                              "Drive %1:, please fix this problem then try again."),
                   {std::string(1, drive)}),
      QB_TR_NOOP("Quillbook", "Disk Error"), Icon::Exclamation);
}

// The user is told to export the rest after this date, so it must belong to the last entry that
// really reached the disk. A later date would make them skip entries, and an earlier one would
// make them export some twice.
Message ExportDiskFull(const std::string& last_date_written) {
  return Box(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "Quillbook was not able to export all the entries you requested.  The disk "
                              "in Drive A: is full.  You will need to export the rest (after %1) "
                              "after this Export is completed."),
                   {last_date_written}),
      QB_TR_NOOP("Quillbook", "Disk Full"), Icon::Information);
}

// The text blames the date range, so it doesn't fit an export that stopped on a disk error.
Message NothingExported() {
  return Box(QB_TR_NOOP("Quillbook", "No entries were exported.  The date range you entered is invalid."),
             QB_TR_NOOP("Quillbook", "Nothing Exported"), Icon::Exclamation);
}

// The label 'Exported Entries' is also how ImportFailed refers to the disk, so the two texts must
// change together.
Message ExportSuccessful() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Your selected entries have been exported.  Label your disk 'Exported Entries' and "
                        "keep it in a secure "
                        "place as it is not encrypted."),
             QB_TR_NOOP("Quillbook", "Export Successful"), Icon::Information);
}

// The code affects only the title. The explanation is the same for every failure.
Message ExportFailed(int code) {
  return Box(
      QB_TR_NOOP(
          "Quillbook",
          "An error has occured while trying to export your selected entries.  Please attempt to correct the "
          "problem.  If you keep getting this message, and you don't have any external problems, your diary "
          "file "
          "may be corrupted.  See 'Data File Access Error' in 'Help' for important information."),
      ErrorTitle(code), Icon::Exclamation);
}

// The byte count appears as plain digits without separators, so 1500000 is shown as 1500000.
Message ImportSpace(unsigned long long bytes) {
  return Box(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "You will need approximately %1 bytes free on your hard drive to complete "
                              "this procedure.\r\n\r\nClick 'OK' to continue."),
                   {std::to_string(bytes)}),
      QB_TR_NOOP("Quillbook", "Hard Drive Space"), Icon::Information, ButtonSet::OkCancel);
}

// Fits only an import in which every entry was a duplicate. Duplicates gives a count instead.
Message NothingImported() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Nothing imported.  All the entries you tried to import are already in your diary."),
             QB_TR_NOOP("Quillbook", "Nothing Imported"), Icon::Information);
}

Message BookmarkNote() {
  return Box(QB_TR_NOOP("Quillbook",
                        "The 'Bookmarks' that you've created may not coorespond to the appropriate diary "
                        "entry(s) now.  Check "
                        "them and make any changes that you need to."),
             QB_TR_NOOP("Quillbook", "Note on Bookmarks"), Icon::None);
}

Message Duplicates(int count) {
  return Box(Phrase::Fill(
                 QB_TR_NOOP("Quillbook", "%1 entries not imported because your diary already contains them."),
                 {std::to_string(count)}),
             QB_TR_NOOP("Quillbook", "Duplicates"), Icon::Information);
}

Message ImportSuccessful() {
  return Box(QB_TR_NOOP("Quillbook", "Import successful."), QB_TR_NOOP("Quillbook", "Successful"),
             Icon::Information);
}

// Takes no error code, so the title is fixed, unlike that of ExportFailed.
Message ImportFailed() {
  return Box(QB_TR_NOOP("Quillbook",
                        "An error has occured while trying to read your 'Exported Entries' disk.  Please "
                        "correct this problem, "
                        "then try again.  If you keep getting this message, your diary my be corrupted.  See "
                        "'Data Access File "
                        "Error' in 'Help' for important information."),
             QB_TR_NOOP("Quillbook", "Disk Error"), Icon::Exclamation);
}

// The wording speaks of what the diary would hold, so it belongs to a check made before entries
// are added. By its limit, 9,990 entries plus 9 new ones still fit, while 10 more would make
// 10,000 and be refused.
Message ImportTooManyEntries() {
  return Box(
      QB_TR_NOOP(
          "Quillbook",
          "Quillbook can not import these entries.  Your diary would then hold more than 9,999 entries, the "
          "most "
          "a Quillbook diary can hold.  Export a shorter range of dates, or import into another diary."),
      QB_TR_NOOP("Quillbook", "Too Many Entries"), Icon::Exclamation);
}

// Covers the case where the largest entry already reaches the maximum, which leaves no other size
// to choose.
Message CantReconfigure() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Quillbook will permit you to reconfigure your max entry size to 1875 words.  You "
                        "are already up to "
                        "this limit with your largest entry, Quillbook cannot reconfigure your file any "
                        "larger or smaller.  "
                        "Sorry."),
             QB_TR_NOOP("Quillbook", "Can't Reconfigure"), Icon::Exclamation);
}

// Takes the user's input as a string and repeats it unchanged, without passing it through
// SignedNumber.
Message CantChange(const std::string& typed) {
  return Box(
      Phrase::Fill(QB_TR_NOOP("Quillbook", "You already have your diary entry limit set to %1."), {typed}),
      QB_TR_NOOP("Quillbook", "Can't Change"), Icon::Information);
}

// The minimum should be the same value that MinMaxText was given, or the window and this message
// would state different ranges.
Message InvalidNumberOfWords(int minimum_words) {
  return Box(Phrase::Fill(QB_TR_NOOP("Quillbook", "Please enter a number between %1 and 1875."),
                          {SignedNumber(minimum_words)}),
             QB_TR_NOOP("Quillbook", "Invalid Number of Words"), Icon::Information);
}

// Here the figure is stated as exact, whereas ImportSpace calls its own approximate.
Message ReconfigureSpace(unsigned long long bytes) {
  return Box(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "You will need %1 bytes free on your hard drive to complete this procedure."
                              "\r\n\r\nClick 'OK' to continue."),
                   {std::to_string(bytes)}),
      QB_TR_NOOP("Quillbook", "Hard Drive Space"), Icon::Information, ButtonSet::OkCancel);
}

// As in ExportFailed, the code shows only in the title. A full disk has its own message,
// ReconfigureDiskFull, which tells the user to make room.
Message ReconfigureUnexpected(int code) {
  return Box(QB_TR_NOOP("Quillbook",
                        "An unexpected error has occured while trying to accomplish this procedure.  Check "
                        "to see that your "
                        "hard drive is functioning properly, then try again."),
             ErrorTitle(code), Icon::Exclamation);
}

Message ReconfigureDiskFull() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Your hard drive if full and doesn't have enough room to perform this procedure.  "
                        "Make room on your "
                        "hard "
                        "drive and attempt this procedure again."),
             QB_TR_NOOP("Quillbook", "Hard Drive Full"), Icon::Exclamation);
}

// States that the change has succeeded, so it must wait until the reconfigured diary is in place.
Message Reconfigured(int words) {
  return Box(Phrase::Fill(QB_TR_NOOP("Quillbook",
                                     "Your diary file has been successfully reconfigured to allow an average "
                                     "maximum number of words per entry of %1."),
                          {SignedNumber(words)}),
             QB_TR_NOOP("Quillbook", "Reconfigured successfully"), Icon::Information);
}

}  // namespace qb::transfer::msg
