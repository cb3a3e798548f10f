#pragma once
// Every message of the start-up, the main window, its menu commands and the
// exit, with title, icon and buttons.

#include <string>

#include "platform/message_service.h"

namespace qb::msg {

Message OutOfMemory();
Message VerifyDateFirstRun();
Message CreateKeyDiskQuestion();
Message CreateNewDiaryQuestion();
Message SystemClockFailure(const std::string& last_entry_date);
Message PermanentEntry();
Message EntryErased();
Message BackupDiskFull();
Message NoBackUp();
// A second start on an installation another process holds; `holder` is its
// process number, 0 when unknown.
Message InstallationInUse(long holder);
// A command whose window this version does not have yet.
Message NotAvailable(const std::string& command);

}  // namespace qb::msg
