#pragma once
// The texts of choosing a drive folder: the folder chooser's title, the
// refusal of a folder that would put the diaries at risk, and the drive rows
// of the settings window. Windows-1252, like every catalogue.

#include <string>

#include "platform/message_service.h"

namespace qb::ui::msg {

Phrase ChooserTitle(char drive);
// `folder` is, or holds, the installation directory `installation`.
Message FolderRefused(char drive, const std::string& folder, const std::string& installation, bool is_it);
// The folder stands for the drive in this run, but `settings_file` could not
// keep it for the next.
Message FolderNotKept(char drive, const std::string& folder, const std::string& settings_file);

inline constexpr char kDrivesFrame[] = QB_TR_NOOP("Quillbook", "Drive folders");
inline constexpr char kDriveAButton[] = QB_TR_NOOP("Quillbook", "&Drive A:...");
inline constexpr char kDriveBButton[] = QB_TR_NOOP("Quillbook", "D&rive B:...");
inline constexpr char kNotSet[] = QB_TR_NOOP("Quillbook", "(not set: chosen when first needed)");
// After a folder named on the command line or in the environment.
inline constexpr char kGivenA[] = QB_TR_NOOP("Quillbook", "  (--drive-a or QUILLBOOK_DRIVE_A)");
inline constexpr char kGivenB[] = QB_TR_NOOP("Quillbook", "  (--drive-b or QUILLBOOK_DRIVE_B)");

}  // namespace qb::ui::msg
