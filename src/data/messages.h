#pragma once
// Every message the data layer shows, with its title, icon and buttons.
// Tests compare against these; nobody retypes a text.

#include "platform/message_service.h"

namespace qb::data::msg {

// Registry
// Ten diaries are registered: New Diary and the wizard's writers refuse.
Message QuillbookFull();
Message RegistryDiskFull();
Message RegistryUnreadable(int code);
Message RegistryNotWritable(int code);
// A writer refused because the registry was not read whole at start-up.
Message RegistryIncomplete();
// Diary files
Message DataFileFailure(int code);
Message PasswordCodeMismatch();
Message EntryDiskFull();
Message DiaryFull();
// An entry that its record cannot hold as typed; nothing is written, the
// diary stays open and the text stays in the editor.
Message EntryTooLong();

}  // namespace qb::data::msg
