#pragma once
// Every text of the export, import and reconfiguring windows: captions and
// message boxes, so the windows and their tests share one copy of each.

#include <string>

#include "platform/message_service.h"

namespace qb::transfer::msg {

// ---- frmExport ----
inline constexpr char kExportCaption[] = QB_TR_NOOP("Quillbook", "Export Entries");
inline constexpr char kExportPrompt[] =
    QB_TR_NOOP("Quillbook", "Please enter a range of entries dates to export:");
inline constexpr char kExportFrom[] = QB_TR_NOOP("Quillbook", "From:");
inline constexpr char kExportTo[] = QB_TR_NOOP("Quillbook", "To:");
inline constexpr char kExportDrive[] = QB_TR_NOOP("Quillbook", "Export to Drive:");
inline constexpr char kExportWait[] =
    QB_TR_NOOP("Quillbook", "Please wait while Quillbook exports your selected entries...");
inline constexpr char kEntriesExported[] = QB_TR_NOOP("Quillbook", "entries exported");

// ---- frmImport ----
inline constexpr char kImportCaption[] = QB_TR_NOOP("Quillbook", "Import Entries");
inline constexpr char kImportCaptionLost[] = QB_TR_NOOP("Quillbook", "Import - Lost Entries");
inline constexpr char kImportInsert[] = QB_TR_NOOP("Quillbook", "Insert your 'Exported Entries'");
inline constexpr char kImportDrive[] = QB_TR_NOOP("Quillbook", "disk into Drive");
// The drive choice's name for a screen reader: its label is half a sentence.
inline constexpr char kImportDriveName[] = QB_TR_NOOP("Quillbook", "Import from drive");
inline constexpr char kImportClickOK[] = QB_TR_NOOP("Quillbook", "Click 'OK' to begin importing.");
inline constexpr char kImportingWait[] =
    QB_TR_NOOP("Quillbook", "Quillbook is importing your entries into your diary.  Please wait...");
inline constexpr char kLost[] = QB_TR_NOOP(
    "Quillbook",
    "Because of the size of your current diary's entries, some entries couldn't be imported.  The dates are "
    "listed below.");
inline constexpr char kLostAtLimit[] = QB_TR_NOOP(
    "Quillbook",
    "Your diary's entries are configured to 1875 words. The largest Quillbook will allow, can't import the "
    "entries listed below.");
inline constexpr char kLostEntriesBox[] = QB_TR_NOOP("Quillbook", "Lost Entries:");
inline constexpr char kReconfigureSetting[] =
    QB_TR_NOOP("Quillbook", "(Reconfigure diary to          words.)");
// The part of kReconfigureSetting before its blank gap, where lblReconTo sits.
inline constexpr char kReconfigureSettingLead[] = QB_TR_NOOP("Quillbook", "(Reconfigure diary to ");
inline constexpr char kReconfigureSettingGap[] = "         ";
inline constexpr char kLostEntriesHelp[] =
    QB_TR_NOOP("Quillbook", "See 'Importing Lost Entries' in 'Help' for important information.");

// ---- frmReconfigure and frmReconfiguring ----
inline constexpr char kReconfigureCaption[] = QB_TR_NOOP("Quillbook", "Reconfigure Diary File");
inline constexpr char kReconfigureWait[] =
    QB_TR_NOOP("Quillbook", "Please wait while Quillbook analyzes your diary file...");
inline constexpr char kNewMax[] = QB_TR_NOOP(
    "Quillbook",
    "Please enter the average maximum number of words per entry you would like your diary set to:");
inline constexpr char kReconfigureButton[] = QB_TR_NOOP("Quillbook", "&Reconfigure");
inline constexpr char kReconfiguringCaption[] = QB_TR_NOOP("Quillbook", "Reconfiguring");
inline constexpr char kReconfiguring[] =
    QB_TR_NOOP("Quillbook", "Quillbook is now reconfiguring your diary file. Please wait...");

inline constexpr char kOk[] = QB_TR_NOOP("Quillbook", "&OK");
inline constexpr char kCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");

// lblMinMax and lblCurrent.
Phrase MinMaxText(int minimum_words);
Phrase CurrentSettingText(int words);

// ---- export messages ----
Message InvalidDate();
Message OutsideDiary(const std::string& last_entry_date);
Message InsertBlankDisk(const std::string& from, const std::string& to, char drive);
Message DiskError(char drive);
// Names Drive A: whichever drive was chosen: message texts are kept word for
// word, this one too.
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

}  // namespace qb::transfer::msg
