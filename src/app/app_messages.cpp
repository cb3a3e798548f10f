/*
 * Builds the wording of the program's messages and notices and hands it back; nothing here shows a
 * box, writes a line or acts on an answer. The functions keep no state and don't call one another,
 * apart from the digit grouping that the torn-record notice uses. Fixed texts are marked with
 * QB_TR_NOOP and go straight into a Message, while texts with numbered places are filled through
 * Phrase first and then wrapped by MakeMessage. The functions that return a bare Phrase give a
 * single line without title, icon or buttons.
 */
#include "app/app_messages.h"

#include <cerrno>
#include <cstring>

#include "platform/status.h"

namespace qb::app::msg {

namespace {

// 12720 as "12,720".
std::string Grouped(uint64_t n) {
  std::string digits = std::to_string(n), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes in front of a digit when the digits still to come, this one included, are a
    // multiple of three. For 12720 that is i = 2, with 5 - 2 = 3 left, giving "12,720". The test i
    // > 0 keeps 720 from becoming ",720".
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace

Message OutOfMemory() {
  return {QB_TR_NOOP("Quillbook", "You don't have enough memory to run Quillbook on this computer.  Sorry."),
          QB_TR_NOOP("Quillbook", "Out Of Memory"), Icon::Exclamation, ButtonSet::Ok};
}

Message VerifyDateFirstRun() {
  return {
      QB_TR_NOOP(
          "Quillbook",
          "Because this is your first time using Quillbook since you installed it, and because of the date "
          "sensitive nature of a personal diary, you will be prompted to verify the current date and time."),
      QB_TR_NOOP("Quillbook", "Verify System Date/Time"), Icon::Information, ButtonSet::Ok};
}

// Asks a question although its icon is Information: the buttons are Yes and No, so the caller has
// to look at the answer.
Message CreateKeyDiskQuestion() {
  return {QB_TR_NOOP("Quillbook",
                     "You are highly encouraged to create a KeyDisk. This will be required to transfer "
                     "Quillbook's diary "
                     "files from one computer to another, or restore diary files in the event of disk "
                     "failure. Do you want "
                     "to do that now?"),
          QB_TR_NOOP("Quillbook", "Create KeyDisk"), Icon::Information, ButtonSet::YesNo};
}

Message CreateNewDiaryQuestion() {
  return {
      QB_TR_NOOP(
          "Quillbook",
          "Would you like to create a new diary for yourself now? (If you feel uncomfortable, you may click "
          "'No' "
          "then choose 'Help' from the main menu bar and look for 'Creating a New Diary' under the table of "
          "contents."),
      QB_TR_NOOP("Quillbook", "Create a New Diary?"), Icon::None, ButtonSet::YesNo};
}

// The date goes into the text just as it is passed, so the caller formats it for reading
// beforehand. Yes means that the person wants to change the clock.
Message SystemClockFailure(const std::string& last_entry_date) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "Your system date/time is incorrect.  Your system date must occur "
                              "after the last date in your diary (%1).  Would you like to change "
                              "the date/time now?"),
                   {last_entry_date}),
      QB_TR_NOOP("Quillbook", "System Clock Failure"), Icon::Stop, ButtonSet::YesNo);
}

Message PermanentEntry() {
  return {QB_TR_NOOP("Quillbook", "Quillbook will not allow you to change a permanent entry."),
          QB_TR_NOOP("Quillbook", "Permanent"), Icon::Information, ButtonSet::Ok};
}

// Yes is the destructive answer here: it agrees to erasing the current entry.
Message EntryErased() {
  return {QB_TR_NOOP("Quillbook", "You have erased a saved entry.  Do you want your current entry erased?"),
          QB_TR_NOOP("Quillbook", "Entry Erased"), Icon::Question, ButtonSet::YesNo};
}

Message InstallationInUse(long holder) {
  // A holder of zero or less counts as unknown and selects the sentence without a process number,
  // so "process 0" is never shown. The number is turned into plain digits without grouping, as
  // process tools print it.
  const Phrase text =
      holder > 0
          ? Phrase::Fill(QB_TR_NOOP("Quillbook",
                                    "Quillbook is already running with the diaries of this installation "
                                    "(process %1).  Switch to that window, or close it, then start "
                                    "Quillbook again."),
                         {std::to_string(holder)})
          : Phrase(
                QB_TR_NOOP("Quillbook",
                           "Quillbook is already running with the diaries of this installation.  Switch to "
                           "that window, or close it, then start Quillbook again."));
  return MakeMessage(text, QB_TR_NOOP("Quillbook", "Quillbook In Use"), Icon::Exclamation);
}

// Each obstacle has its own full sentence because the remedy differs: some are to be removed,
// others moved elsewhere. `error` is read only in the last branch, so its value doesn't matter for
// the rest.
Message LockFileInTheWay(InstallationLock::Obstacle obstacle, int error) {
  using Obstacle = InstallationLock::Obstacle;
  // Starts empty and is set in the switch, which has no default: a new Obstacle value needs a case
  // of its own, or the box would come up without a text.
  Phrase text;
  switch (obstacle) {
    case Obstacle::kFolder:
      text = QB_TR_NOOP("Quillbook",
                        "Quillbook can not lock its installation because Quillbook.lock is a folder. Remove "
                        "it, then start Quillbook again.");
      break;
    case Obstacle::kSymbolicLink:
      text = QB_TR_NOOP("Quillbook",
                        "Quillbook can not lock its installation because Quillbook.lock is a symbolic link. "
                        "Remove it, then start Quillbook again.");
      break;
    case Obstacle::kNotRegularFile:
      text = QB_TR_NOOP("Quillbook",
                        "Quillbook can not lock its installation because Quillbook.lock is not a regular "
                        "file. Remove it, then start Quillbook again.");
      break;
    case Obstacle::kOtherOwner:
      text = QB_TR_NOOP("Quillbook",
                        "Quillbook can not lock its installation because Quillbook.lock belongs to another "
                        "user. Move it elsewhere, then start Quillbook again.");
      break;
    // Removing a hard link takes away just this name; the contents stay reachable under the other
    // one.
    case Obstacle::kOtherNames:
      text = QB_TR_NOOP("Quillbook",
                        "Quillbook can not lock its installation because Quillbook.lock is a file with "
                        "another name too (a hard link). Remove it, then start Quillbook again.");
      break;
    // A file of the user's own words: moved away, not removed.
    case Obstacle::kForeignContent:
      text = QB_TR_NOOP("Quillbook",
                        "Quillbook can not lock its installation because Quillbook.lock is a file that "
                        "Quillbook did not write. Move it elsewhere, then start Quillbook again.");
      break;
    case Obstacle::kCannotOpen:
    // kNone shares the general wording, which leaves the explanation to the system's text for
    // `error`.
    case Obstacle::kNone:
      text = Phrase::Fill(QB_TR_NOOP("Quillbook",
                                     "Quillbook can not lock its installation because Quillbook.lock can "
                                     "not be opened (%1). Mend that, then start Quillbook again."),
                          {std::strerror(error)});
      break;
  }
  return MakeMessage(text, QB_TR_NOOP("Quillbook", "Installation Not Locked"), Icon::Exclamation);
}

// Turns the errno into one of three reasons. EROFS is tested by itself because it concerns the
// whole file system, while EACCES and EPERM are put down to the folder. Every other value, ENOLCK
// for example, ends in the last sentence.
Phrase UnlockedNotice(int error) {
  if (error == EROFS)
    return QB_TR_NOOP("Quillbook",
                      "this installation is not locked (its file system is read-only): a second Quillbook "
                      "started on it is not kept out");
  if (error == EACCES || error == EPERM)
    return QB_TR_NOOP("Quillbook",
                      "this installation is not locked (its folder is read-only): a second Quillbook "
                      "started on it is not kept out");
  return QB_TR_NOOP("Quillbook",
                    "this installation is not locked (its file system can not lock files): a second "
                    "Quillbook started on it is not kept out");
}

Phrase KeptLeftoverNotice(const std::string& file_name) {
  return Phrase::Fill(QB_TR_NOOP("Quillbook", "%1, left by an earlier run, is kept: it may still be needed"),
                      {file_name});
}

// `cut` only picks the wording, so it must tell what was really done to the file. Singular and
// plural are whole templates, since verb and pronoun change along with the noun ("it was cut off",
// "they were cut off"). Only exactly 1 is singular; 0 would take the plural.
Phrase TornRecordNotice(const std::string& file_name, uint64_t bytes, bool cut) {
  const char* text =
      cut ? (bytes == 1 ? QB_TR_NOOP("Quillbook",
                                     "%1 ended in %2 byte of a new day's record cut short; it was cut off, "
                                     "every entry is as it was")
                        : QB_TR_NOOP("Quillbook",
                                     "%1 ended in %2 bytes of a new day's record cut short; they were cut "
                                     "off, every entry is as it was"))
          : (bytes == 1
                 ? QB_TR_NOOP("Quillbook", "%1 ends in %2 byte that is no whole record; it is left as it is")
                 : QB_TR_NOOP("Quillbook",
                              "%1 ends in %2 bytes that are no whole record; they are left as they are"));
  // The count is grouped with commas whatever the language: 12720 bytes read as "12,720 bytes".
  return Phrase::Fill(text, {file_name, Grouped(bytes)});
}

Message BackupDiskFull() {
  return {
      QB_TR_NOOP(
          "Quillbook",
          "Your hard drive is full.  Quillbook tried to back-up all data files, but could not complete the "
          "procedure."),
      QB_TR_NOOP("Quillbook", "Hard Drive Full"), Icon::Exclamation, ButtonSet::Ok};
}

// The general counterpart of BackupDiskFull, for a failure with no cause to name.
Message NoBackUp() {
  return {QB_TR_NOOP("Quillbook",
                     "An unexpected error has occured while trying to back-up Quillbook's files.  Your diary "
                     "file(s) may "
                     "NOT "
                     "be backed-up."),
          QB_TR_NOOP("Quillbook", "No Back-Up"), Icon::Exclamation, ButtonSet::Ok};
}

// Three codes get a reason of their own; any other falls through to "the archive could not be
// written", so an unexpected code still gives a complete sentence.
Message ArchiveBackUpFailed(const std::string& folder, int code) {
  const char* why = code == err::kDiskFull       ? QB_TR_NOOP("Quillbook", "the disk is full")
                    : code == err::kPathNotFound ? QB_TR_NOOP("Quillbook", "the folder was not found")
                    : code == err::kPermissionDenied
                        ? QB_TR_NOOP("Quillbook", "permission was denied")
                        : QB_TR_NOOP("Quillbook", "the archive could not be written");
  // The two pieces differ in kind: the folder is a path, passed as verbatim text, while the reason
  // is itself a marked text. FillWith takes them together.
  return MakeMessage(
      Phrase::FillWith(QB_TR_NOOP("Quillbook",
                                  "The encrypted back-up could not be written to %1 (%2).  Your "
                                  "diaries are as they were; the older back-ups there are kept."),
                       {Phrase::Verbatim(folder), why}),
      QB_TR_NOOP("Quillbook", "No Encrypted Back-Up"), Icon::Exclamation);
}

// The same name serves as the quoted piece in the sentence and as the title of the box.
Message NotAvailable(const std::string& command) {
  return MakeMessage(
      Phrase::FillWith(QB_TR_NOOP("Quillbook", "'%1' is not available in this version of Quillbook."),
                       {command}),
      command, Icon::Information);
}

}  // namespace qb::app::msg
