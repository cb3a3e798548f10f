/*
 * Builds the chooser title and the two messages of picking a drive folder; ChooseDriveFolder shows
 * them. Nothing is checked here: the caller decides which message applies and passes paths already
 * converted for display.
 */
#include "ui/drive_messages.h"

namespace qb::drivemsg {

std::string ChooserTitle(char drive) {
  return std::string("Choose the folder for drive ") + drive + ":";
}

// `is_it` only picks the verb: true gives "because it is the installation directory", false
// "because it holds" it.
Message FolderRefused(char drive, const std::string& folder, const std::string& installation, bool is_it) {
  const std::string d = std::string(1, drive) + ":";
  return Message{
      "The folder " + folder + " cannot stand for drive " + d + " because it " + (is_it ? "is" : "holds") +
          " the installation directory " + installation +
          ".  Making a key disk or exporting deletes every file in the drive's folder, which would "
          "erase your diaries.  Please choose a folder of its own for drive " +
          d,
      "Drive Folder Refused", Icon::Exclamation, ButtonSet::Ok};
}

// Information, not Exclamation: the folder already stands for the drive when this is shown.
Message FolderNotKept(char drive, const std::string& folder, const std::string& settings_file) {
  const std::string d = std::string(1, drive) + ":";
  return Message{"The folder " + folder + " stands for drive " + d +
                     " until you leave Quillbook, but it could not "
                     "be kept for the next start in " +
                     settings_file + ".",
                 "Drive Folder Not Kept", Icon::Information, ButtonSet::Ok};
}

}  // namespace qb::drivemsg
