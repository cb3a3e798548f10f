#pragma once
// The one reversible character shift keyed by the installation's 20 key
// values: character i of a string moves by key value ((i - 1) mod 20) + 1,
// down when scrambling, up when unscrambling; every string starts again at
// the first key value, so any prefix unscrambles on its own.

#include <array>
#include <string>

#include "data/services.h"
#include "data/state.h"
#include "platform/status.h"

namespace qb {

using ScrambleKeyValues = std::array<int, kKeyLength>;

// Shifts `text` in place. A shifted code outside 0..255 fails with 5 and
// leaves `text` unchanged.
Status ScrambleText(const ScrambleKeyValues& key, bool scramble, std::string& text);

// The program's Scramble: transforms state.WorkBuffer in state.ScrambleMode,
// advancing the main gauge (unless SuppressMainGauge) and the search gauge,
// repainting them once every 20 characters.
Status Scramble(OpenDiaryState& s, Services& svc);

}  // namespace qb
