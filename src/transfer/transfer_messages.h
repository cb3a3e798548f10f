#pragma once
// Every text of the export, import and reconfiguring windows: captions and
// message boxes, so the windows and their tests share one copy of each.

#include <string>

#include "platform/message_service.h"

namespace qb::transfer_messages {

// ---- frmExport ----
inline constexpr char kExportCaption[] = "Export Entries";
inline constexpr char kExportPrompt[] = "Please enter a range of entries dates to export:";
inline constexpr char kExportFrom[] = "From:";
inline constexpr char kExportTo[] = "To:";
inline constexpr char kExportDrive[] = "Export to Drive:";
inline constexpr char kExportWait[] = "Please wait while Quillbook exports your selected entries...";
inline constexpr char kEntriesExported[] = "entries exported";

// ---- frmImport ----
inline constexpr char kImportCaption[] = "Import Entries";
inline constexpr char kImportCaptionLost[] = "Import - Lost Entries";
inline constexpr char kImportInsert[] = "Insert your 'Exported Entries'";
inline constexpr char kImportDrive[] = "disk into Drive";
inline constexpr char kImportClickOK[] = "Click 'OK' to begin importing.";
inline constexpr char kImportingWait[] =
    "Quillbook is importing your entries into your diary.  Please wait...";
inline constexpr char kLost[] =
    "Because of the size of your current diary's entries, some entries couldn't be imported.  The dates are "
    "listed below.";
inline constexpr char kLostAtLimit[] =
    "Your diary's entries are configured to 1875 words. The largest Quillbook will allow, can't import the "
    "entries listed below.";
inline constexpr char kLostEntriesBox[] = "Lost Entries:";
inline constexpr char kReconfigureSetting[] = "(Reconfigure diary to          words.)";
// The part of kReconfigureSetting before its blank gap, where lblReconTo sits.
inline constexpr char kReconfigureSettingLead[] = "(Reconfigure diary to ";
inline constexpr char kReconfigureSettingGap[] = "         ";
inline constexpr char kLostEntriesHelp[] =
    "See 'Importing Lost Entries' in 'Help' for important information.";

// ---- frmReconfigure and frmReconfiguring ----
inline constexpr char kReconfigureCaption[] = "Reconfigure Diary File";
inline constexpr char kReconfigureWait[] = "Please wait while Quillbook analyzes your diary file...";
inline constexpr char kNewMax[] =
    "Please enter the average maximum number of words per entry you would like your diary set to:";
inline constexpr char kReconfigureButton[] = "&Reconfigure";
inline constexpr char kReconfiguringCaption[] = "Reconfiguring";
inline constexpr char kReconfiguring[] = "Quillbook is now reconfiguring your diary file. Please wait...";

inline constexpr char kOk[] = "&OK";
inline constexpr char kCancel[] = "&Cancel";

// lblMinMax and lblCurrent.
std::string MinMaxText(int minimum_words);
std::string CurrentSettingText(int words);

// ---- export messages ----
Message InvalidDate();
Message OutsideDiary(const std::string& last_entry_date);
Message InsertBlankDisk(const std::string& from, const std::string& to, char drive);
Message DiskError(char drive);
// Names Drive A: whichever drive was chosen, as the program always has.
Message ExportDiskFull(const std::string& last_date_written);
Message NothingExported();
Message ExportSuccessful();
Message ExportFailed(int code);

// ---- import messages ----
Message ImportSpace(unsigned long long bytes);
Message NothingImported();
Message BookmarkNote();
Message Duplicates(int count);
Message ImportSuccessful();
Message ImportFailed();
// The merged diary would hold more entries than a diary can (9,999).
Message ImportTooManyEntries();

// ---- reconfigure messages ----
Message CantReconfigure();
Message CantChange(const std::string& typed);
Message InvalidNumberOfWords(int minimum_words);
Message ReconfigureSpace(unsigned long long bytes);
Message ReconfigureUnexpected(int code);
Message ReconfigureDiskFull();
Message Reconfigured(int words);

}  // namespace qb::transfer_messages
