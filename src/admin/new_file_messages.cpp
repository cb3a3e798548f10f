/*
 * Builds the texts and message boxes of the new-diary wizard. Step headings and instructions are
 * found by a step number counted from 1, while each message function returns a finished Message
 * made of text, title, icon and button set, in that order. Nothing is shown here and no state is
 * kept: a caller such as ReinstateDiary hands the Message to the message service and goes on from
 * there. Names are joined into the texts byte for byte, with no conversion.
 */
#include "admin/new_file_messages.h"

#include <array>

namespace qb::newfilemsg {

namespace {

// The position in this array is the step number less one, so the order of the texts is the order
// of the steps. The size is written out: if a text were taken away without lowering the 6, the
// last element would be a null pointer, which StepInstruction must not turn into a std::string.
constexpr std::array<const char*, 6> kStepInstructions = {
    "To make your new diary, you must enter your name now.  You may enter your full name or just your first "
    "name if you like, then press 'Enter.'",
    "Quillbook has created a diary file name for you already. To accept it, press 'Enter' now.  You may "
    "change it if you like, then press 'Enter'.",
    "Quillbook uses the 'maximum average number of words' setting to determine the most words you will "
    "enter per diary entry (on average).  The default is 250 words.  Just press 'Enter' to accept this "
    "setting, or change it then press 'Enter'.  (The default setting is a good one to start with, you can "
    "always change it later.  See 'Reconfiguring a Diary File' in 'Help'.)",
    "Enter a password now, then press 'Enter'.  Without a password, anyone can open and read your diary.  "
    "(If you don't want one, just press 'Enter'.)",
    "Enter your password again, then press 'Enter'.  This is to verify that you entered your password "
    "correctly.  If you didn't enter one, just press 'Enter'.",
    "You're done!  Just click the button marked 'Create New' below and you can immediately begin using "
    "your diary.",
};

}  // namespace

// Unlike StepInstruction, this checks no range: 3 gives "Step #3:", and 9 gives "Step #9:"
// although no instruction goes with it.
std::string StepHeading(int step) {
  return "Step #" + std::to_string(step) + ":";
}

std::string StepInstruction(int step) {
  // Tested before the subtraction and the cast, since step 0 would otherwise become -1 and then a
  // huge index. A step outside 1 to 6 gives an empty string.
  if (step < 1 || step > static_cast<int>(kStepInstructions.size())) return {};
  return kStepInstructions[static_cast<size_t>(step - 1)];
}

Message EnterName() {
  return {"You must use at least three letters for your name.", "Enter Name", Icon::Exclamation,
          ButtonSet::Ok};
}

Message NameAlreadyExists() {
  return {"Please re-enter your name a little differently.  That name already exists in Quillbook.",
          "Name Already Exists", Icon::Exclamation, ButtonSet::Ok};
}

// The one message here that asks a question, so its caller has to read the answer; the others
// offer OK alone.
Message NameChanged(const std::string& adjusted_name) {
  return {"Quillbook has modified your name to: " + adjusted_name + "   Is this OK?", "Name Changed",
          Icon::None, ButtonSet::YesNo};
}

Message PeculiarName() {
  return {
      "You have entered an awfully peculiar name.  Please make sure that you have at least two letters in "
      "it.",
      "Peculiar Name", Icon::Information, ButtonSet::Ok};
}

Message InvalidFileName() {
  return {
      "The diary file name that you've entered above is invalid.  A valid file name will consist of one "
      "letter followed by any combination of letters and numbers, followed by a '.QBJ'.  Please make your "
      "corrections now.",
      "Invalid File Name", Icon::Exclamation, ButtonSet::Ok};
}

// The limits are typed into the text and not taken from a constant, so a change of the allowed
// range must be made here too.
Message MaximumNumberOfWords() {
  return {"The average maximum number of words per diary entry must be between 100 and 1875.",
          "Maximum Number of Words", Icon::Information, ButtonSet::Ok};
}

Message PasswordError() {
  return {"Please re-enter your password.", "Password Error", Icon::Exclamation, ButtonSet::Ok};
}

// The text names the wizard's button, so it has to follow kReinstateButton if that caption
// changes.
Message FileAlreadyExists() {
  return {
      "The file name you've entered is currently on your hard drive.  If you would like to reinstate a "
      "diary file, click 'Reinstate'.  Otherwise, rename your file to something else.",
      "File Already Exists", Icon::Exclamation, ButtonSet::Ok};
}

Message FileNameInUse(const std::string& owner) {
  return {"That diary file name is already used by " + owner +
              "'s diary, although the file itself is missing.  Please choose another file name.",
          "File Name In Use", Icon::Exclamation, ButtonSet::Ok};
}

Message NoDiaryFile() {
  return {"That diary file does not exist.  Try another file name.", "No Diary File", Icon::Exclamation,
          ButtonSet::Ok};
}

Message IncorrectPassword() {
  return {
      "This diary's password is different from the one you have supplied.  Check the password and try "
      "again.",
      "Incorrect Password", Icon::Exclamation, ButtonSet::Ok};
}

Message Reinstated(const std::string& owner) {
  return {owner + "'s diary file has been successfully reinstated.", "Reinstated", Icon::Information,
          ButtonSet::Ok};
}

// The code goes into the title alone, through ErrorTitle; the text is the same for every cause.
Message NotReinstatable(int code) {
  return {
      "You either have a disk access problem or the file that Quillbook tried reinstate was either, not a "
      "diary file or it was corrupted.  It can not be reinstated.",
      ErrorTitle(code), Icon::Exclamation, ButtonSet::Ok};
}

// The owner is the one in the registry row that already names the file, not the name typed in the
// wizard.
Message AlreadyRegistered(const std::string& owner) {
  return {"That diary file is already in use by " + owner + "'s diary.  It can not be reinstated twice.",
          "Already Registered", Icon::Exclamation, ButtonSet::Ok};
}

}  // namespace qb::newfilemsg
