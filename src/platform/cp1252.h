#pragma once
// The program stores and compares text as Windows-1252 bytes. All std::string
// text in the data layer and the open-diary state is in that character set;
// conversion to and from Unicode happens only at the edges (windows, tool).

#include <optional>
#include <string>
#include <string_view>

namespace qb::cp1252 {

// The Unicode code point of a byte. The five bytes the code page leaves
// undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of the same
// value, so every byte survives a round trip.
char32_t ToUnicode(unsigned char byte);
// The byte of a code point, if the character set has it.
std::optional<unsigned char> FromUnicode(char32_t cp);

std::string ToUtf8(std::string_view bytes);
// Characters outside the set become '?' unless `ok` is given, which then
// reports whether every character was representable.
std::string FromUtf8(std::string_view utf8, bool* ok = nullptr);

// The one upper-case mapping used by every comparison in the program.
unsigned char ToUpper(unsigned char c);
std::string ToUpper(std::string_view s);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Whether a byte is a letter or a digit of the set: A-Z, a-z, 0-9, the
// letters from 0xC0 on (not the signs x and /), Š Œ Ž š œ ž Ÿ ƒ µ ª º, and
// the superscripts and fractions. Dashes, quotes, the ellipsis, currency
// and other signs, and the spacing accents are not.
bool IsLetterOrDigit(unsigned char c);

}  // namespace qb::cp1252
