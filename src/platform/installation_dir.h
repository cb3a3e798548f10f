#pragma once
// Where an installation is when the command line names none. A desktop
// starts a program in no folder of the user's choosing, so the current
// directory never stands for it: QUILLBOOK_DIR does, else ~/Quillbook. Both
// the program and quillbook-tool take this rule; "--dir ." names the current
// directory on purpose.

#include <string>

namespace qb {

// "Quillbook" in the home directory unless QUILLBOOK_DIR names another
// folder; "" when there is no home directory to put it in.
std::string DefaultInstallationDirectory();

}  // namespace qb
