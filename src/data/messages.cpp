/*
 * Builds the fixed message boxes of the data layer. Each function returns a finished Message and
 * shows nothing itself; callers such as CreateNewDiary pass it to the message service. Functions
 * that take a code hand it to ErrorTitle for the title and keep the same text whatever the code.
 * The Stop icon marks file and registry failures, Exclamation a full disk, a full diary, a
 * mismatch or an overlong entry.
 */
#include "data/messages.h"

namespace qb::msg {

namespace {
Message Box(std::string text, std::string title, Icon icon) {
  return Message{std::move(text), std::move(title), icon, ButtonSet::Ok};
}
}  // namespace

// The 10 is written out in the text, so it must be changed by hand together with kMaxDiaries, the
// limit CreateNewDiary checks.
Message QuillbookFull() {
  return Box(
      "Quillbook is capable of creating and maintaining 10 individual diaries.  For additional information "
      "choose 'Creating More Than 10 Diaries' from 'Help' on the main menu bar.",
      "Quillbook Full", Icon::Information);
}

Message RegistryDiskFull() {
  return Box(
      "Your hard drive is full.  After you correct this problem, you may need erase the 'GenInfo.qbg' file "
      "in "
      "the directory where you've installed Quillbook, then restart Quillbook.",
      "Disk Full", Icon::Exclamation);
}

Message RegistryUnreadable(int code) {
  return Box(
      "An unexpected error has occured while accessing a Quillbook data file.  Please see 'GenInfo.qbg File "
      "Error' in 'Help' on the main menu bar immediately.",
      ErrorTitle(code), Icon::Stop);
}

Message RegistryNotWritable(int code) {
  return Box(
      "An unexpected error has occured while trying to access a Quillbook data file.  See 'GenInfo.qbg' File "
      "Error' in 'Help' on the menu bar of Quillbook's main entry screen immediately.",
      ErrorTitle(code), Icon::Stop);
}

Message RegistryIncomplete() {
  return Box(
      "The diary list (GenInfo.qbg) could not be read whole, so it will not be rewritten. Nothing was "
      "changed.",
      "GenInfo.qbg File Error", Icon::Stop);
}

// The text tells the user that the diary has been closed, so it suits only failures after which
// the diary really is closed.
Message DataFileFailure(int code) {
  return Box(
      "An unexpected error has occured while accessing a Quillbook data file.  Your diary has been closed.  "
      "Please see 'Data file access error' in 'Help' on the main menu bar immediately.",
      ErrorTitle(code), Icon::Stop);
}

Message PasswordCodeMismatch() {
  return Box(
      "There is a problem with the diary file you are trying to open.  The password code in the diary file "
      "doesn't match the one your currently using. Your diary file may be corrupted.",
      "Incorrect Password/Corrupted File", Icon::Exclamation);
}

// Used for err::kDiskFull when a diary file is created or its header rewritten; other codes there
// go to ReportDataFileFailure.
Message EntryDiskFull() {
  return Box(
      "Your hard drive is full. Your last entry is most likely lost. You need exit Quillbook, correct this "
      "problem and restart Quillbook.",
      "Hard Drive Full", Icon::Exclamation);
}

Message DiaryFull() {
  return Box(
      "This diary already holds 9999 entries, the most a diary file can keep.  Today's entry can not be "
      "added "
      "to it.",
      "Diary Full", Icon::Exclamation);
}

Message EntryTooLong() {
  return Box(
      "This entry is too long for its place in the diary file and has not been stored.  Please shorten it by "
      "a few characters, then record it again.",
      "Entry Too Long", Icon::Exclamation);
}

}  // namespace qb::msg
