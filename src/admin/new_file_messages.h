#pragma once
// Every text the new-diary wizard frmNewFile shows: its caption, labels,
// step instructions and buttons, and its message boxes with title, icon and
// buttons, for creating a diary and for reinstating a diary file. Names are
// Windows-1252 bytes, like the texts they are joined into.

#include <string>

#include "platform/message_service.h"

namespace qb::admin::msg::new_file {

inline constexpr char kCaption[] = QB_TR_NOOP("Quillbook", "Create a New Diary");

inline constexpr char kEnterNameLabel[] = QB_TR_NOOP("Quillbook", "Please enter your name:");
inline constexpr char kUserFileNameLabel[] = QB_TR_NOOP("Quillbook", "Your diary file will be saved as:");
inline constexpr char kMaxWordsLabel[] =
    QB_TR_NOOP("Quillbook", "Enter the average maximum number of words allowed per diary entry:");
inline constexpr char kPasswordLabel[] = QB_TR_NOOP("Quillbook", "Please enter a password:");
inline constexpr char kPasswordAgainLabel[] = QB_TR_NOOP("Quillbook", "Please enter password again:");

inline constexpr char kCreateNewButton[] = QB_TR_NOOP("Quillbook", "Create &New");
inline constexpr char kReinstateButton[] = QB_TR_NOOP("Quillbook", "&Reinstate");
inline constexpr char kCancelButton[] = QB_TR_NOOP("Quillbook", "&Cancel");

inline constexpr char kInstr1[] = QB_TR_NOOP("Quillbook", "Click 'Create New' if this is a new diary.");
inline constexpr char kInstr2[] = QB_TR_NOOP(
    "Quillbook",
    "Click 'Reinstate' to re-activate a diary file. (See 'Reinstating a Diary File' in 'Help' on the main "
    "menu bar before clicking 'Reinstate'.)");
inline constexpr char kInstr3[] = QB_TR_NOOP("Quillbook", "Click 'Cancel' to exit this procedure.");

inline constexpr char kInitialFileName[] = QB_TR_NOOP("Quillbook", ".QBJ");
inline constexpr char kInitialMaxWords[] = "250";

// Headings of steps 1 to 6.
Phrase StepHeading(int step);
// Instructions of steps 1 to 6.
std::string StepInstruction(int step);
inline constexpr char kReinstateInstr[] = QB_TR_NOOP(
    "Quillbook",
    "Click this button to reinstate a diary.  See 'Reinstating a Diary File' in 'Help' on the menu bar of "
    "Quillbook's main entry screen for information on this procedure.");

// Creating a diary
Message EnterName();
Message NameAlreadyExists();
Message NameChanged(const std::string& adjusted_name);
Message PeculiarName();
Message InvalidFileName();
Message MaximumNumberOfWords();
Message PasswordError();
Message FileAlreadyExists();
// The file name typed is registered for another diary whose file is missing;
// creating it would give two diaries one file.
Message FileNameInUse(const std::string& owner);

// Reinstating a diary file
Message NoDiaryFile();
Message IncorrectPassword();
Message Reinstated(const std::string& owner);
Message NotReinstatable(int code);
Message AlreadyRegistered(const std::string& owner);

}  // namespace qb::admin::msg::new_file
