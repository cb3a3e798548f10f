#pragma once
// Every text the new-diary wizard frmNewFile shows: its caption, labels,
// step instructions and buttons, and its message boxes with title, icon and
// buttons, for creating a diary and for reinstating a diary file. Names are
// Windows-1252 bytes, like the texts they are joined into.

#include <string>

#include "platform/message_service.h"

namespace qb::newfilemsg {

inline constexpr char kCaption[] = "Create a New Diary";

inline constexpr char kEnterNameLabel[] = "Please enter your name:";
inline constexpr char kUserFileNameLabel[] = "Your diary file will be saved as:";
inline constexpr char kMaxWordsLabel[] = "Enter the average maximum number of words allowed per diary entry:";
inline constexpr char kPasswordLabel[] = "Please enter a password:";
inline constexpr char kPasswordAgainLabel[] = "Please enter password again:";

inline constexpr char kCreateNewButton[] = "Create &New";
inline constexpr char kReinstateButton[] = "&Reinstate";
inline constexpr char kCancelButton[] = "&Cancel";

inline constexpr char kInstr1[] = "Click 'Create New' if this is a new diary.";
inline constexpr char kInstr2[] =
    "Click 'Reinstate' to re-activate a diary file. (See 'Reinstating a Diary File' in 'Help' on the main "
    "menu bar before clicking 'Reinstate'.)";
inline constexpr char kInstr3[] = "Click 'Cancel' to exit this procedure.";

inline constexpr char kInitialFileName[] = ".QBJ";
inline constexpr char kInitialMaxWords[] = "250";

// Headings of steps 1 to 6.
std::string StepHeading(int step);
// Instructions of steps 1 to 6.
std::string StepInstruction(int step);
inline constexpr char kReinstateInstr[] =
    "Click this button to reinstate a diary.  See 'Reinstating a Diary File' in 'Help' on the menu bar of "
    "Quillbook's main entry screen for information on this procedure.";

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

}  // namespace qb::newfilemsg
