#pragma once
// Every message of the start-up, the main window, its menu commands and the
// exit, with title, icon and buttons.

#include <cstdint>
#include <string>

#include "platform/installation_lock.h"
#include "platform/message_service.h"

namespace qb::app::msg {

Message OutOfMemory();
Message VerifyDateFirstRun();
Message CreateKeyDiskQuestion();
Message CreateNewDiaryQuestion();
Message SystemClockFailure(const std::string& last_entry_date);
Message PermanentEntry();
Message EntryErased();
Message BackupDiskFull();
Message NoBackUp();
// The encrypted back-up at exit could not be written into `folder`; the
// exit's other steps are done all the same.
Message ArchiveBackUpFailed(const std::string& folder, int code);
// A second start on an installation another process holds; `holder` is its
// process number, 0 when unknown.
Message InstallationInUse(long holder);
// A start refused because something else stands where the installation's
// lock file goes; `error` is the errno when it could not be opened.
Message LockFileInTheWay(InstallationLock::Obstacle obstacle, int error);

// What the line under the editor tells after the start, each also written
// to the standard error.
// The installation could not be locked (`error`: why, an errno).
Phrase UnlockedNotice(int error);
// A file of the program's that an earlier run left and the start kept.
Phrase KeptLeftoverNotice(const std::string& file_name);
// A diary file that ended in `bytes` of a record: cut off, or left as it is.
Phrase TornRecordNotice(const std::string& file_name, uint64_t bytes, bool cut);
// A command whose window this version does not have yet.
Message NotAvailable(const std::string& command);

}  // namespace qb::app::msg
