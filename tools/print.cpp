// Standard output for every command. Kept in the library with the commands,
// so that anything linking them (the fuzz inputs, tests) links whole.

#include <cstdio>

#include "commands.h"

namespace qb::tool {

bool Print(const std::string& text) {
  return fwrite(text.data(), 1, text.size(), stdout) == text.size();
}

}  // namespace qb::tool
