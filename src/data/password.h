#pragma once
// How a typed password is compared with a diary's stored code, for every
// place that asks for one (the password prompt, reinstating, the tool, and
// the name/password and removal dialogs).

#include <string>
#include <string_view>

namespace qb {

// The code a diary keeps for a typed password (Windows-1252 bytes): upper
// case, no spaces at its ends. The header gives its code back without such
// spaces, so a code that kept them would never match its own header.
std::string PasswordCode(std::string_view typed);

// Whether `typed` (Windows-1252 bytes) is the password of `stored_code`,
// without regard to letter case or spaces at its ends. An empty code is
// matched by an empty (or all-space) password only.
bool PasswordMatches(std::string_view typed, std::string_view stored_code);

}  // namespace qb
