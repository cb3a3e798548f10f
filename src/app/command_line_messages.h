#pragma once
// What the program says on the terminal about its command line and its
// start: the usage, a refused option, no display. Most of it is said before
// the QApplication exists (without a display it never does), so these are
// looked up in the translation directly rather than through the windows'
// edge; every text is marked for the catalogue like the windows' own.

#include "platform/phrase.h"

namespace qb::app::msg::command_line {

inline const char* ProgramUsage() {
  return QB_TR_NOOP("Quillbook",
                    "Usage: quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR] [Qt options]\n"
                    "\n"
                    "  --dir DIR      the installation directory holding GenInfo.qbg and the diary\n"
                    "                 files (default: QUILLBOOK_DIR, else ~/Quillbook; created,\n"
                    "                 readable by you only, when missing; --dir . is the current\n"
                    "                 directory)\n"
                    "  --drive-a DIR  the folder that stands for drive A: (also QUILLBOOK_DRIVE_A);\n"
                    "                 wins over the folder chosen in Options, Settings...\n"
                    "  --drive-b DIR  the folder that stands for drive B: (also QUILLBOOK_DRIVE_B)\n"
                    "  --help         this text\n"
                    "  --version      the version of Quillbook\n"
                    "\n"
                    "Qt's own options (-platform, -style, ...) are taken as Qt documents them.\n"
                    "Without a display, add -platform offscreen or -platform vnc.\n"
                    "The date dialog sets the program's own clock for this run; the computer's\n"
                    "clock is never changed.\n");
}
// "quillbook: " and what it says, one line.
inline const char* ProgramLine() {
  return QB_TR_NOOP("Quillbook", "quillbook: %1");
}
inline const char* UnexpectedArgument() {
  return QB_TR_NOOP("Quillbook", "unexpected argument '%1'.");
}
inline const char* OptionNeedsFolder() {
  return QB_TR_NOOP("Quillbook", "--%1 needs a folder name after it.");
}
inline const char* NoDisplay() {
  return QB_TR_NOOP(
      "Quillbook",
      "no display was found; start Quillbook on a desktop, or run it with \"-platform offscreen\" "
      "or \"-platform vnc\".");
}
inline const char* InstallationUnusable() {
  return QB_TR_NOOP("Quillbook", "the installation directory %1 cannot be used.");
}
inline const char* NoHomeForInstallation() {
  return QB_TR_NOOP("Quillbook", "(no home directory for ~/Quillbook)");
}

}  // namespace qb::app::msg::command_line
