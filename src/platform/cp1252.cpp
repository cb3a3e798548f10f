/*
 * Converts text between Windows-1252 bytes and UTF-8, and classifies and compares such bytes. Only
 * 0x80 to 0x9F need the table; other bytes equal their code points. ToUtf8 sends each byte through
 * ToUnicode and then encodes it, while FromUtf8 decodes a sequence and looks for its byte with
 * FromUnicode. The letter and case functions work directly on bytes, with no detour through
 * Unicode.
 */
#include "platform/cp1252.h"

#include <array>

namespace qb::cp1252 {

namespace {

// 0x80..0x9F; the undefined positions keep their C1 control code point.
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                            0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Three bytes are enough, because the largest code point ToUnicode returns is 0x2122. For example,
// 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte <= 0x9F) return kHigh[byte - 0x80];
  return byte;
}

// Code points 0x80 to 0x9F are not passed straight through: 0x81 is found in the table, but 0x80
// is not and gives nullopt, since byte 0x80 stands for 0x20AC.
std::optional<unsigned char> FromUnicode(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<unsigned char>(cp);
  for (size_t i = 0; i < kHigh.size(); ++i)
    if (kHigh[i] == cp) return static_cast<unsigned char>(0x80 + i);
  return std::nullopt;
}

std::string ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 4);
  for (char c : bytes) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
  return out;
}

// Each problem puts a '?' in the result whether or not `ok` is given; `ok` additionally reports
// that it happened.
std::string FromUtf8(std::string_view utf8, bool* ok) {
  std::string out;
  out.reserve(utf8.size());
  bool all = true;
  size_t i = 0;
  while (i < utf8.size()) {
    const unsigned char b = static_cast<unsigned char>(utf8[i]);
    char32_t cp = 0;
    size_t len = 0;
    if (b < 0x80) {
      cp = b, len = 1;
    } else if ((b & 0xE0) == 0xC0) {
      cp = b & 0x1F, len = 2;
    } else if ((b & 0xF0) == 0xE0) {
      cp = b & 0x0F, len = 3;
    } else if ((b & 0xF8) == 0xF0) {
      cp = b & 0x07, len = 4;
    }
    // A length of 0 means the byte cannot start a sequence. The size check comes before the loop
    // so that a sequence cut off at the end is not read past.
    bool valid = len > 0 && i + len <= utf8.size();
    for (size_t k = 1; valid && k < len; ++k) {
      const unsigned char c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!valid) {
      out.push_back('?');
      all = false;
      // Skips one byte only, so decoding picks up again at the next possible start. A trailing E2
      // 82 therefore gives two '?', whereas a well-formed character outside the set gives one.
      ++i;
      continue;
    }
    i += len;
    if (auto byte = FromUnicode(cp)) {
      out.push_back(static_cast<char>(*byte));
    } else {
      out.push_back('?');
      all = false;
    }
  }
  if (ok) *ok = all;
  return out;
}

bool IsLetterOrDigit(unsigned char c) {
  if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
  // The two exceptions are the multiplication and division signs, which sit among the letters.
  if (c >= 0xC0) return c != 0xD7 && c != 0xF7;
  switch (c) {
    case 0x83:  // f hook
    case 0x8A:  // S caron
    case 0x8C:  // OE
    case 0x8E:  // Z caron
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
    case 0x9F:  // Y diaeresis
    case 0xAA:  // feminine ordinal
    case 0xB2:  // superscript two
    case 0xB3:  // superscript three
    case 0xB5:  // micro
    case 0xB9:  // superscript one
    case 0xBA:  // masculine ordinal
    case 0xBC:  // one quarter
    case 0xBD:  // one half
    case 0xBE:  // three quarters
      return true;
    default:
      return false;
  }
}

unsigned char ToUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 0x20);
  // 0xF7 is left out because subtracting 0x20 would turn the division sign into the multiplication
  // sign. 0xFF is handled below, as its capital is at 0x9F.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 0x20);
  switch (c) {
    case 0x9A:
      return 0x8A;  // s caron
    case 0x9C:
      return 0x8C;  // oe
    case 0x9E:
      return 0x8E;  // z caron
    case 0xFF:
      return 0x9F;  // y diaeresis
    default:
      return c;
  }
}

std::string ToUpper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(ToUpper(static_cast<unsigned char>(c)));
  return out;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  // Unequal lengths can never match, because ToUpper maps one byte to one byte.
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (ToUpper(static_cast<unsigned char>(a[i])) != ToUpper(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace qb::cp1252
