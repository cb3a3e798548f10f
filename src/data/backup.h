#pragma once
// The back-up copy of a diary file that the exit makes: ANN.QBJ is copied to
// ANN.bak beside it, atomically, so a failure leaves the last good back-up.

#include <string>
#include <string_view>

#include "data/state.h"
#include "platform/env.h"
#include "platform/status.h"

namespace qb {

// "ANN.QBJ" -> "ANN.bak": the diary's name without its four-character
// extension, then ".bak".
std::string BackupFileName(std::string_view diary_file);

// Copies the diary file of registry row `row` to its back-up name in the
// installation directory. The old back-up stands until the new one is whole.
Status BackUpDiary(Env& env, const OpenDiaryState& s, int row);

}  // namespace qb
