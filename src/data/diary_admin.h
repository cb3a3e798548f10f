#pragma once
// The file rules behind the administration windows: rewriting a diary
// header's entry count and password code after a name or password change,
// taking a row out of the registry, and the check that keeps a registry read
// only in part from being rewritten.

#include <string>
#include <string_view>

#include "data/scramble.h"
#include "data/services.h"
#include "data/state.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// Rewrites positions 1-20 of a diary header: `entry_count` into 1-5 (with its
// sign blank) and `password_code` into 6-20. Everything from position 21 on
// (words setting, font, bookmarks) keeps its value. The stored string is
// padded to words * 8 - 2 characters, 16 fewer than the other header writers
// write, which every reader takes by its length; a header too long for that
// keeps the full record length. One positioned write, synced.
// `previous` receives record 1's stored string as it was, for RestoreHeader.
Status RewriteHeaderCode(Env& env, const std::string& path, int words, const ScrambleKeyValues& key,
                         int entry_count, std::string_view password_code, std::string* previous);

// Writes a stored string taken by RewriteHeaderCode back as record 1, synced.
Status RestoreHeader(Env& env, const std::string& path, int words, std::string_view stored);

// What a name and password change left: `changed` when the header and the
// registry both hold the new code; the registry's failure
// (Outcome::kRegistryNotWritten) and then the diary file's, each to be
// reported in that order.
struct OwnerChange {
  bool changed = false;
  Status registry_failure;
  Status diary_failure;
};

// Changes the open diary's owner name and password code: the change note,
// the header's code, then the registry row. When the registry cannot be
// written, memory, the registry file and the header get the old values back,
// so that the two files agree on the code and the diary can still be opened;
// when the old registry cannot be put back either, the new row stands in
// memory, in the registry file and in the header alike (`changed`).
OwnerChange ChangeOwnerAndPassword(OpenDiaryState& s, Services& svc, const std::string& name,
                                   const std::string& code);

// The change note beside a diary ("JOHNSMIT.QBJ" -> "JOHNSMIT.chg"): written
// before a name/password change touches the header, and left for the next
// one to replace. It holds a hash of the pair of codes of the last change.
inline constexpr std::string_view kChangeNoteExtension = ".chg";
std::string ChangeNotePath(const OpenDiaryState& s, int row);
// The note of one change from code `from` to code `to`.
std::string ChangeNote(std::string_view from, std::string_view to);

// At opening, for a header whose password code disagrees with the registry:
// when the change note shows that the two codes are the two sides of one
// change, which a crash or a failed write cut short, the header takes the
// registry's code and Ok is returned. Any other disagreement stays a damaged
// file: kRefused, or the failure that kept the header from being read or
// written; nothing is shown.
Status FinishInterruptedChange(OpenDiaryState& s, Services& svc);

// Takes registry row `row` out: every later row moves up one place and
// DiaryCount drops by one. The freed last row is emptied. Fails (changing
// nothing) for a row that is not registered.
Status RemoveRegistryRow(OpenDiaryState& s, int row);

// Removes the open diary's row from the registry and closes the diary. When
// the registry cannot be written (its failure is returned), memory
// gets the row back and the diary stays open as it was, as the file still
// lists it.
Status RemoveCurrentDiaryRow(OpenDiaryState& s, Services& svc);

}  // namespace qb
