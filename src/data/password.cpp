#include "data/password.h"

#include "data/diary_file.h"
#include "platform/cp1252.h"

namespace qb {

std::string PasswordCodeOf(std::string_view typed) {
  return TrimSpaces(cp1252::ToUpper(typed));
}

bool PasswordMatches(std::string_view typed, std::string_view stored_code) {
  // A code written by hand or by an older copy may hold small letters; the
  // comparison has always been made in upper case on both sides.
  return PasswordCodeOf(typed) == cp1252::ToUpper(stored_code);
}

}  // namespace qb
