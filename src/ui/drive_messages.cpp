/*
 * Builds the title and messages for choosing a drive folder by filling numbered places in
 * translatable texts. The drive comes in as a bare letter and the texts supply the colon, so 'A'
 * reads as "drive A:".
 */
#include "ui/drive_messages.h"

namespace qb::ui::msg {

Phrase ChooserTitle(char drive) {
  return Phrase::Fill(QB_TR_NOOP("Quillbook", "Choose the folder for drive %1:"), {std::string(1, drive)});
}

Message FolderRefused(char drive, const std::string& folder, const std::string& installation, bool is_it) {
  // The two texts differ only in "is" and "holds". Both use the same numbered places, so the one
  // argument list below serves either; a change to the numbering must be made in both.
  const char* text =
      is_it ? QB_TR_NOOP(
                  "Quillbook",
                  "The folder %1 cannot stand for drive %2: because it is the installation directory %3.  "
                  "Making a key disk or exporting deletes every file in the drive's folder, which would "
                  "erase your diaries.  Please choose a folder of its own for drive %2:")
            : QB_TR_NOOP(
                  "Quillbook",
                  "The folder %1 cannot stand for drive %2: because it holds the installation directory %3.  "
                  "Making a key disk or exporting deletes every file in the drive's folder, which would "
                  "erase your diaries.  Please choose a folder of its own for drive %2:");
  // The order of the list sets the numbers: folder is %1, the drive letter %2, used twice in the
  // text, and the installation directory %3.
  return MakeMessage(Phrase::Fill(text, {folder, std::string(1, drive), installation}),
                     QB_TR_NOOP("Quillbook", "Drive Folder Refused"), Icon::Exclamation);
}

Message FolderNotKept(char drive, const std::string& folder, const std::string& settings_file) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "The folder %1 stands for drive %2: until you leave Quillbook, but it "
                              "could not be kept for the next start in %3."),
                   {folder, std::string(1, drive), settings_file}),
      QB_TR_NOOP("Quillbook", "Drive Folder Not Kept"), Icon::Information);
}

}  // namespace qb::ui::msg
