/*
 * Turns the data layer's failures into messages ready to be shown. Each builder joins a fixed text
 * with an icon and a title, which is either fixed too or made from the error code by ErrorTitle.
 * For picks the builder that matches a Status's Outcome, and Reported applies For to the failures
 * a Status carries along and then to the Status itself. No state is kept between calls.
 */
#include "data/messages.h"

namespace qb::data::msg {

namespace {
// Takes the title as a Phrase like the text, so fixed titles and those from ErrorTitle go the same
// way.
Message Box(const Phrase& text, const Phrase& title, Icon icon) {
  return MakeMessage(text, title, icon);
}
}  // namespace

// No Outcome leads here through For, so a caller that refuses an eleventh diary has to ask for
// this message itself. The 10 is part of the text and must change together with kMaxDiaries.
Message QuillbookFull() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Quillbook is capable of creating and maintaining 10 individual diaries.  For "
                        "additional information "
                        "choose 'Creating More Than 10 Diaries' from 'Help' on the main menu bar."),
             QB_TR_NOOP("Quillbook", "Quillbook Full"), Icon::Information);
}

Message RegistryDiskFull() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Your hard drive is full.  After you correct this problem, you may need erase the "
                        "'GenInfo.qbg' file "
                        "in "
                        "the directory where you've installed Quillbook, then restart Quillbook."),
             QB_TR_NOOP("Quillbook", "Disk Full"), Icon::Exclamation);
}

// The code shows up only in the title; the text is the same for every code.
Message RegistryUnreadable(int code) {
  return Box(QB_TR_NOOP("Quillbook",
                        "An unexpected error has occured while accessing a Quillbook data file.  Please see "
                        "'GenInfo.qbg File "
                        "Error' in 'Help' on the main menu bar immediately."),
             ErrorTitle(code), Icon::Stop);
}

Message RegistryNotWritable(int code) {
  return Box(QB_TR_NOOP("Quillbook",
                        "An unexpected error has occured while trying to access a Quillbook data file.  See "
                        "'GenInfo.qbg' File "
                        "Error' in 'Help' on the menu bar of Quillbook's main entry screen immediately."),
             ErrorTitle(code), Icon::Stop);
}

// Refusing protects the list: writing back a partly read one would drop the rows that were not
// read.
Message RegistryIncomplete() {
  return Box(
      QB_TR_NOOP(
          "Quillbook",
          "The diary list (GenInfo.qbg) could not be read whole, so it will not be rewritten. Nothing was "
          "changed."),
      QB_TR_NOOP("Quillbook", "GenInfo.qbg File Error"), Icon::Stop);
}

// The text says the diary has been closed, so kDiaryFileFailed belongs only on a failure after
// which that is true.
Message DataFileFailure(int code) {
  return Box(QB_TR_NOOP("Quillbook",
                        "An unexpected error has occured while accessing a Quillbook data file.  Your diary "
                        "has been closed.  "
                        "Please see 'Data file access error' in 'Help' on the main menu bar immediately."),
             ErrorTitle(code), Icon::Stop);
}

Message PasswordCodeMismatch() {
  return Box(QB_TR_NOOP("Quillbook",
                        "There is a problem with the diary file you are trying to open.  The password code "
                        "in the diary file "
                        "doesn't match the one your currently using. Your diary file may be corrupted."),
             QB_TR_NOOP("Quillbook", "Incorrect Password/Corrupted File"), Icon::Exclamation);
}

// CreateNewDiary reports a full disk with this Outcome too, when the new diary's file cannot be
// written.
Message EntryDiskFull() {
  return Box(QB_TR_NOOP("Quillbook",
                        "Your hard drive is full. Your last entry is most likely lost. You need exit "
                        "Quillbook, correct this "
                        "problem and restart Quillbook."),
             QB_TR_NOOP("Quillbook", "Hard Drive Full"), Icon::Exclamation);
}

// The 9999 must follow kMaxEntries: StoreEntry sets an EntryCount of 10000 back to that limit and
// writes nothing.
Message DiaryFull() {
  return Box(
      QB_TR_NOOP(
          "Quillbook",
          "This diary already holds 9999 entries, the most a diary file can keep.  Today's entry can not be "
          "added "
          "to it."),
      QB_TR_NOOP("Quillbook", "Diary Full"), Icon::Exclamation);
}

Message EntryTooLong() {
  return Box(QB_TR_NOOP("Quillbook",
                        "This entry is too long for its place in the diary file and has not been stored.  "
                        "Please shorten it by "
                        "a few characters, then record it again."),
             QB_TR_NOOP("Quillbook", "Entry Too Long"), Icon::Exclamation);
}

std::optional<Message> For(const Status& st) {
  if (st.ok()) return std::nullopt;
  // Without a default label, a compiler that warns about unhandled enumerators can point out an
  // Outcome added without a message.
  switch (st.outcome()) {
    case Outcome::kFailed:
      return std::nullopt;
    case Outcome::kDiaryFileFailed:
      return DataFileFailure(st.code());
    case Outcome::kEntryDiskFull:
      return EntryDiskFull();
    case Outcome::kPasswordCodeMismatch:
      return PasswordCodeMismatch();
    case Outcome::kDiaryFull:
      return DiaryFull();
    case Outcome::kEntryTooLong:
      return EntryTooLong();
    case Outcome::kRegistryIncomplete:
      return RegistryIncomplete();
    case Outcome::kRegistryNotWritten:
      return RegistryNotWritable(st.code());
    case Outcome::kRegistryUnreadable:
      return RegistryUnreadable(st.code());
    case Outcome::kRegistryDiskFull:
      return RegistryDiskFull();
  }
  // Reached only by a value outside the listed cases; without it the function would end without
  // returning.
  return std::nullopt;
}

std::vector<Message> Reported(const Status& st) {
  std::vector<Message> all;
  // Failures without a message of their own are skipped, so the result can be shorter than the
  // list.
  for (const Status& earlier : st.earlier())
    if (std::optional<Message> m = For(earlier)) all.push_back(std::move(*m));
  // Not tied to the loop: an Ok that carries one registry failure, as CreateNewDiary can return,
  // yields just that one message.
  if (std::optional<Message> m = For(st)) all.push_back(std::move(*m));
  return all;
}

}  // namespace qb::data::msg
