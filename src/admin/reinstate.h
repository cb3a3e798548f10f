#pragma once
// Reinstating: a diary file in the installation directory that no registry
// row names is taken back into the registry under the owner name and
// password given in the new-diary wizard, once its header has been checked
// and its current day read. The diary is then open.

#include <string>

#include "ui/context.h"

namespace qb {

// The wizard's fields in the form the program stores them.
struct ReinstateFields {
  std::string owner;
  std::string file;           // a diary file name in the installation directory
  std::string password_code;  // as PasswordCode() gives it
};

// Where reinstating stopped, which tells the wizard where the focus goes.
enum class ReinstateEnd {
  kReinstated,       // registered and open, "Reinstated" shown
  kNotStarted,       // the registry may not be rewritten or has no room
  kFileRefused,      // no such file, or a registered diary has it
  kPasswordRefused,  // the password is not the one in the file's header
  kNotReinstated,    // the file cannot be reinstated or read, or the registry not written
};

// Shows every message of the way itself; on any end but kReinstated the
// registry and the open-diary state are as they were, but that the open
// diary is closed when the file proved to be no diary or could not be read.
[[nodiscard]] ReinstateEnd ReinstateDiary(AppContext& ctx, const ReinstateFields& fields);

}  // namespace qb
