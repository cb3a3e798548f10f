/*
 * Builds the texts shown at start-up, in the main window and at exit, each as a Message value of
 * text, title, icon and button set. Nothing is displayed here: the caller passes the value to the
 * message service, as RunApplication does with InstallationInUse after printing its text to
 * stderr. Three of the functions put an argument into the sentence; the others return fixed text.
 */
#include "app/app_messages.h"

namespace qb::msg {

Message OutOfMemory() {
  return {"You don't have enough memory to run Quillbook on this computer.  Sorry.", "Out Of Memory",
          Icon::Exclamation, ButtonSet::Ok};
}

Message VerifyDateFirstRun() {
  return {
      "Because this is your first time using Quillbook since you installed it, and because of the date "
      "sensitive nature of a personal diary, you will be prompted to verify the current date and time.",
      "Verify System Date/Time", Icon::Information, ButtonSet::Ok};
}

Message CreateKeyDiskQuestion() {
  return {
      "You are highly encouraged to create a KeyDisk. This will be required to transfer Quillbook's diary "
      "files from one computer to another, or restore diary files in the event of disk failure. Do you want "
      "to do that now?",
      "Create KeyDisk", Icon::Information, ButtonSet::YesNo};
}

Message CreateNewDiaryQuestion() {
  return {
      "Would you like to create a new diary for yourself now? (If you feel uncomfortable, you may click 'No' "
      "then choose 'Help' from the main menu bar and look for 'Creating a New Diary' under the table of "
      "contents.",
      "Create a New Diary?", Icon::None, ButtonSet::YesNo};
}

// The date goes into the sentence exactly as passed, so the caller formats it: "3/14/1998" gives
// "your diary (3/14/1998)".
Message SystemClockFailure(const std::string& last_entry_date) {
  return {
      "Your system date/time is incorrect.  Your system date must occur after the last date in your diary (" +
          last_entry_date + ").  Would you like to change the date/time now?",
      "System Clock Failure", Icon::Stop, ButtonSet::YesNo};
}

Message PermanentEntry() {
  return {"Quillbook will not allow you to change a permanent entry.", "Permanent", Icon::Information,
          ButtonSet::Ok};
}

// The first sentence reports an erasure already done; the Yes or No answers only for the current
// entry.
Message EntryErased() {
  return {"You have erased a saved entry.  Do you want your current entry erased?", "Entry Erased",
          Icon::Question, ButtonSet::YesNo};
}

Message InstallationInUse(long holder) {
  // The leading space belongs to this piece, so the sentence closes up without it: holder 4120
  // gives "installation (process 4120).", while 0 or a negative number gives "installation.".
  const std::string by = holder > 0 ? " (process " + std::to_string(holder) + ")" : std::string();
  return {"Quillbook is already running with the diaries of this installation" + by +
              ".  Switch to that window, or close it, then start Quillbook again.",
          "Quillbook In Use", Icon::Exclamation, ButtonSet::Ok};
}

Message BackupDiskFull() {
  return {
      "Your hard drive is full.  Quillbook tried to back-up all data files, but could not complete the "
      "procedure.",
      "Hard Drive Full", Icon::Exclamation, ButtonSet::Ok};
}

Message NoBackUp() {
  return {
      "An unexpected error has occured while trying to back-up Quillbook's files.  Your diary file(s) may "
      "NOT "
      "be backed-up.",
      "No Back-Up", Icon::Exclamation, ButtonSet::Ok};
}

// The same string is quoted in the text and used as the title, so an ampersand from a menu caption
// would end up in both.
Message NotAvailable(const std::string& command) {
  return {"'" + command + "' is not available in this version of Quillbook.", command, Icon::Information,
          ButtonSet::Ok};
}

}  // namespace qb::msg
