#pragma once
// Stored text (Windows-1252 bytes) made fit for one line of terminal output.

#include <string>
#include <string_view>

namespace qb::tool {

// UTF-8 with the line structure made visible and nothing a terminal would act
// on: CR LF becomes \n, a backslash \\, and every other control character (a
// lone CR or LF, a tab, DEL, and the five bytes the code page leaves
// undefined, which stand for C1 controls) becomes \xHH.
std::string ForOutput(std::string_view bytes);

}  // namespace qb::tool
