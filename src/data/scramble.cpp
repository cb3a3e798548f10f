#include "data/scramble.h"

#include <algorithm>

namespace qb {

namespace {

// Shift of character i (0-based): key values cycle from the first one.
inline long long KeyAt(const ScrambleKeyValues& key, size_t i) {
  return key[i % kKeyLength];
}

inline bool Shift(const ScrambleKeyValues& key, bool scramble, size_t i, unsigned char c, char* out) {
  const long long k = KeyAt(key, i);
  const long long shifted = scramble ? c - k : c + k;
  if (shifted < 0 || shifted > 255) return false;
  *out = static_cast<char>(static_cast<unsigned char>(shifted));
  return true;
}

Status IllegalShift(size_t i) {
  return Status::Error(err::kIllegalShift,
                       "character " + std::to_string(i + 1) + " cannot be shifted by the key");
}

}  // namespace

Status ScrambleText(const ScrambleKeyValues& key, bool scramble, std::string& text) {
  std::string result(text.size(), '\0');
  for (size_t i = 0; i < text.size(); ++i) {
    if (!Shift(key, scramble, i, static_cast<unsigned char>(text[i]), &result[i])) return IllegalShift(i);
  }
  text.swap(result);
  return Status::Ok();
}

Status Scramble(OpenDiaryState& s, Services& svc) {
  Gauge* main = svc.gauge1;
  Gauge* search = svc.gauge4;
  const bool main_visible = main != nullptr && main->visible();
  const bool search_visible = search != nullptr && search->visible();
  std::string& text = s.WorkBuffer;

  // A caller that has already moved the main gauge continues its run, so one
  // gauge can follow several strings (an entry and then its header).
  long base = 0;
  if (main_visible && main->value() > 0) {
    base = main->value();
    main->setMax(base + static_cast<long>(text.size()));
  }
  if (text.empty()) return Status::Ok();

  const bool scramble = s.ScrambleMode == 1;
  if (!main_visible && !search_visible) return ScrambleText(s.ScrambleKey, scramble, text);

  const bool move_main = main_visible && s.SuppressMainGauge == 0;
  std::string result(text.size(), '\0');
  // The text goes through in blocks: each block is shifted in one tight
  // loop, then each gauge gets the block's values as one run. Every value is
  // set as before (character i sets i + Base, a repaint after every turn of
  // the key, i.e. at positions 21, 41, ...), but a gauge that shows only its
  // last value pays one call and one repaint check per block, not a call per
  // character and a clock read per turn.
  constexpr size_t kBlock = 64 * kKeyLength;
  const long every = kKeyLength;
  for (size_t start = 0; start < text.size(); start += kBlock) {
    const size_t end = std::min(text.size(), start + kBlock);
    size_t i = start;
    while (i < end && Shift(s.ScrambleKey, scramble, i, static_cast<unsigned char>(text[i]), &result[i])) ++i;
    // A character that cannot be shifted has had its value set, as the
    // per-character pass set it before shifting.
    const size_t reached = i < end ? i + 1 : end;
    const long first = static_cast<long>(start) + 1, last = static_cast<long>(reached);
    if (move_main) main->setValueRun(first + base, last + base, 1 + base, every);
    if (search_visible) search->setValueRun(first, last, 1, every);
    if (i < end) return IllegalShift(i);
  }
  text.swap(result);
  return Status::Ok();
}

}  // namespace qb
