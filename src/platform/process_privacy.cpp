/*
 * Applies process-wide settings through one system call each.
 */
#include "platform/process_privacy.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace qb {

void UsePrivateUmask() {
  ::umask(static_cast<mode_t>(kPrivateUmask));
}

void KeepProcessPrivate() {
  UsePrivateUmask();
  // The hard limit is 0 too, so an unprivileged process cannot raise it again.
  const rlimit no_core{0, 0};
  ::setrlimit(RLIMIT_CORE, &no_core);
  ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

}  // namespace qb
