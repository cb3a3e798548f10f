/*
 * Upper-cases and trims what was typed; the stored code is only upper-cased, so it must arrive
 * trimmed.
 */
#include "data/password.h"

#include "data/diary_file.h"
#include "platform/cp1252.h"

namespace qb {

std::string PasswordCode(std::string_view typed) {
  return TrimSpaces(cp1252::ToUpper(typed));
}

bool PasswordMatches(std::string_view typed, std::string_view stored_code) {
  return PasswordCode(typed) == cp1252::ToUpper(stored_code);
}

}  // namespace qb
