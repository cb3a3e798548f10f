/*
 * Supplies the texts of a step-by-step form that creates a diary or takes an existing diary file
 * back: step headings, step instructions and ready-made message boxes. Nothing here shows a box or
 * keeps state; the functions build values and the caller shows them, as ReinstateDiary does with
 * the reinstating ones. Boxes with fixed wording are mostly brace-built from text, title, icon and
 * buttons, while those that carry a name or an error number go through MakeMessage. The literals
 * are wrapped in QB_TR_NOOP, so a new text needs that wrapper too.
 */
#include "admin/new_file_messages.h"

#include <array>

namespace qb::admin::msg::new_file {

namespace {

// Indexed by step minus one, so the order must stay that of the form: name, file name, words,
// password, password again, finish. A seventh text does not compile until the size is raised; one
// text too few does compile and leaves a null pointer in the last slot, from which StepInstruction
// must not build a string.
constexpr std::array<const char*, 6> kStepInstructions = {
    QB_TR_NOOP("Quillbook",
               "To make your new diary, you must enter your name now.  You may enter your full name or just "
               "your first "
               "name if you like, then press 'Enter.'"),
    QB_TR_NOOP(
        "Quillbook",
        "Quillbook has created a diary file name for you already. To accept it, press 'Enter' now.  You may "
        "change it if you like, then press 'Enter'."),
    QB_TR_NOOP(
        "Quillbook",
        "Quillbook uses the 'maximum average number of words' setting to determine the most words you will "
        "enter per diary entry (on average).  The default is 250 words.  Just press 'Enter' to accept this "
        "setting, or change it then press 'Enter'.  (The default setting is a good one to start with, you "
        "can "
        "always change it later.  See 'Reconfiguring a Diary File' in 'Help'.)"),
    QB_TR_NOOP("Quillbook",
               "Enter a password now, then press 'Enter'.  Without a password, anyone can open and read your "
               "diary.  "
               "(If you don't want one, just press 'Enter'.)"),
    QB_TR_NOOP(
        "Quillbook",
        "Enter your password again, then press 'Enter'.  This is to verify that you entered your password "
        "correctly.  If you didn't enter one, just press 'Enter'."),
    QB_TR_NOOP(
        "Quillbook",
        "You're done!  Just click the button marked 'Create New' below and you can immediately begin using "
        "your diary."),
};

}  // namespace

Phrase StepHeading(int step) {
  return Phrase::Fill(QB_TR_NOOP("Quillbook", "Step #%1:"), {std::to_string(step)});
}

std::string StepInstruction(int step) {
  // Steps count from 1 and the table from 0, so step 6 reads index 5. Step 0 or 7 would read
  // outside the array and gets an empty string instead.
  if (step < 1 || step > static_cast<int>(kStepInstructions.size())) return {};
  return kStepInstructions[static_cast<size_t>(step - 1)];
}

Message EnterName() {
  return {QB_TR_NOOP("Quillbook", "You must use at least three letters for your name."),
          QB_TR_NOOP("Quillbook", "Enter Name"), Icon::Exclamation, ButtonSet::Ok};
}

Message NameAlreadyExists() {
  return {
      QB_TR_NOOP("Quillbook",
                 "Please re-enter your name a little differently.  That name already exists in Quillbook."),
      QB_TR_NOOP("Quillbook", "Name Already Exists"), Icon::Exclamation, ButtonSet::Ok};
}

// The one box here that asks with Yes and No, so the caller must read the answer before it uses
// the adjusted name. The name is passed apart from the pattern, which keeps the marked literal the
// same whatever name is filled in.
Message NameChanged(const std::string& adjusted_name) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook", "Quillbook has modified your name to: %1   Is this OK?"),
                   {adjusted_name}),
      QB_TR_NOOP("Quillbook", "Name Changed"), Icon::None, ButtonSet::YesNo);
}

Message PeculiarName() {
  return {QB_TR_NOOP("Quillbook",
                     "You have entered an awfully peculiar name.  Please make sure that you have at least "
                     "two letters in "
                     "it."),
          QB_TR_NOOP("Quillbook", "Peculiar Name"), Icon::Information, ButtonSet::Ok};
}

Message InvalidFileName() {
  return {
      QB_TR_NOOP(
          "Quillbook",
          "The diary file name that you've entered above is invalid.  A valid file name will consist of one "
          "letter followed by any combination of letters and numbers, followed by a '.QBJ'.  Please make "
          "your "
          "corrections now."),
      QB_TR_NOOP("Quillbook", "Invalid File Name"), Icon::Exclamation, ButtonSet::Ok};
}

// The limits 100 and 1875 are written into the text, not taken from constants, so a change to the
// accepted range must be made here as well.
Message MaximumNumberOfWords() {
  return {QB_TR_NOOP("Quillbook",
                     "The average maximum number of words per diary entry must be between 100 and 1875."),
          QB_TR_NOOP("Quillbook", "Maximum Number of Words"), Icon::Information, ButtonSet::Ok};
}

Message PasswordError() {
  return {QB_TR_NOOP("Quillbook", "Please re-enter your password."),
          QB_TR_NOOP("Quillbook", "Password Error"), Icon::Exclamation, ButtonSet::Ok};
}

Message FileAlreadyExists() {
  return {
      QB_TR_NOOP(
          "Quillbook",
          "The file name you've entered is currently on your hard drive.  If you would like to reinstate a "
          "diary file, click 'Reinstate'.  Otherwise, rename your file to something else."),
      QB_TR_NOOP("Quillbook", "File Already Exists"), Icon::Exclamation, ButtonSet::Ok};
}

Message FileNameInUse(const std::string& owner) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "That diary file name is already used by %1's diary, although the file "
                              "itself is missing.  Please choose another file name."),
                   {owner}),
      QB_TR_NOOP("Quillbook", "File Name In Use"), Icon::Exclamation);
}

Message NoDiaryFile() {
  return {QB_TR_NOOP("Quillbook", "That diary file does not exist.  Try another file name."),
          QB_TR_NOOP("Quillbook", "No Diary File"), Icon::Exclamation, ButtonSet::Ok};
}

// ReinstateDiary shows this before it checks the rest of the header, so a file with both a
// different password and an unusable header is reported for its password.
Message IncorrectPassword() {
  return {
      QB_TR_NOOP(
          "Quillbook",
          "This diary's password is different from the one you have supplied.  Check the password and try "
          "again."),
      QB_TR_NOOP("Quillbook", "Incorrect Password"), Icon::Exclamation, ButtonSet::Ok};
}

Message Reinstated(const std::string& owner) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook", "%1's diary file has been successfully reinstated."), {owner}),
      QB_TR_NOOP("Quillbook", "Reinstated"), Icon::Information);
}

// The code goes into the title through ErrorTitle; the text is the same for a disk failure and for
// a file that is no diary.
Message NotReinstatable(int code) {
  return MakeMessage(QB_TR_NOOP("Quillbook",
                                "You either have a disk access problem or the file that Quillbook tried "
                                "reinstate was either, not a "
                                "diary file or it was corrupted.  It can not be reinstated."),
                     ErrorTitle(code), Icon::Exclamation);
}

// The owner is the one in the registry row that already holds the file, not the name typed in the
// form, so the user learns whose diary it is.
Message AlreadyRegistered(const std::string& owner) {
  return MakeMessage(
      Phrase::Fill(
          QB_TR_NOOP("Quillbook",
                     "That diary file is already in use by %1's diary.  It can not be reinstated twice."),
          {owner}),
      QB_TR_NOOP("Quillbook", "Already Registered"), Icon::Exclamation);
}

}  // namespace qb::admin::msg::new_file
