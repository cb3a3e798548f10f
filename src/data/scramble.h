#pragma once
// The one reversible character shift keyed by the installation's 20 key
// values: character i of a string moves by key value ((i - 1) mod 20) + 1,
// down when scrambling, up when unscrambling; every string starts again at
// the first key value, so any prefix unscrambles on its own.

#include <array>
#include <string>

#include "data/progress.h"
#include "data/registry_values.h"
#include "platform/status.h"

namespace qb {

// Shifts `text` in place. A shifted code outside 0..255 fails with 5 and
// leaves `text` unchanged.
Status ScrambleText(const ScrambleKeyValues& key, bool scramble, std::string& text);

enum class ScrambleDirection { kScramble, kUnscramble };
// Whether a scramble moves the entry gauge: the header is not part of the
// progress the user watches, so it goes through with the gauge held still.
enum class EntryGauge { kMoves, kHeld };

// The program's Scramble: transforms `text` in place, advancing the visible
// gauges of `progress` (the entry gauge unless held) one step a character
// and repainting them once every 20 characters. A caller that has already
// moved the entry gauge continues its run, so one gauge can follow several
// strings (an entry and then its header).
Status Scramble(const ScrambleKeyValues& key, ScrambleDirection direction, std::string& text,
                Progress& progress, EntryGauge entry = EntryGauge::kMoves);

}  // namespace qb
