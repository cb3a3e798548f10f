#include "data/scramble.h"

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
  for (size_t i = 0; i < text.size(); ++i) {
    const long position = static_cast<long>(i) + 1;
    if (move_main) main->setValue(position + base);
    if (search_visible) search->setValue(position);
    // Painting is the slow part, so the gauges are repainted once per turn of
    // the key rather than for every character.
    if (i > 0 && i % kKeyLength == 0) {
      if (move_main) main->repaint();
      if (search_visible) search->repaint();
    }
    if (!Shift(s.ScrambleKey, scramble, i, static_cast<unsigned char>(text[i]), &result[i]))
      return IllegalShift(i);
  }
  text.swap(result);
  return Status::Ok();
}

}  // namespace qb
