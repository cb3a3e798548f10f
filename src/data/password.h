#pragma once
// How a typed password becomes a diary's password code, and how one is
// checked against a stored code. Every window that asks for a password or
// sets one goes through these two, so a diary never gets a code that its
// own prompt would refuse.

#include <string>
#include <string_view>

namespace qb {

// The code a typed password gives: upper case, without spaces at its ends
// (a header gives its code back without them, so a code that kept them could
// never match its own diary again). Empty means no password.
std::string PasswordCodeOf(std::string_view typed);

// Whether `typed` is the password whose code is `stored_code`. Spaces typed at
// the ends do not count, and letter case never does.
bool PasswordMatches(std::string_view typed, std::string_view stored_code);

}  // namespace qb
