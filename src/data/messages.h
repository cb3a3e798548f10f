#pragma once
// The messages of the data layer's failures, with their title, icon and
// buttons. The data layer shows none of them: a window reports a Status
// through ui/report.h, which finds them here by the Status's Outcome. Tests
// compare against these; nobody retypes a text.

#include <optional>
#include <vector>

#include "platform/message_service.h"
#include "platform/status.h"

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

// The message of a failure by its Outcome; none for an Ok or a plain
// failure, whose message is the window's own.
std::optional<Message> For(const Status& st);
// Every message a Status reports, in order: those of the failures the
// operation went past, then its own.
std::vector<Message> Reported(const Status& st);

}  // namespace qb::data::msg
