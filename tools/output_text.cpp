/*
 * Goes through the bytes once and turns each into an escape or its UTF-8 form. The order of the
 * tests matters: CR LF is looked for before single control characters, or it would come out as two
 * hex escapes. Backslashes are doubled so that stored text cannot be mistaken for an escape.
 */
#include "output_text.h"

#include "platform/cp1252.h"

namespace qb::tool {
namespace {

bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F || c == 0x81 || c == 0x8D || c == 0x8F || c == 0x90 || c == 0x9D;
}

void AppendHexEscape(std::string& out, unsigned char c) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  // The byte 0x1B gives the digits 1 and b.
  out += kDigits[c >> 4];
  out += kDigits[c & 0x0F];
}

// U+00E9 becomes C3 A9, and the euro sign, U+20AC, becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    // Every character of the code page lies in the Basic Multilingual Plane.
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace

std::string ForOutput(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 8);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
      out += "\\n";
      ++i;
    } else if (c == '\\') {
      out += "\\\\";
    } else if (IsControl(c)) {
      AppendHexEscape(out, c);
    } else {
      AppendUtf8(out, cp1252::ToUnicode(c));
    }
  }
  return out;
}

}  // namespace qb::tool
