/*
 * Reports the outcome of the RegistryWritable overload that takes the state.
 */
#include "ui/registry_guard.h"

#include "data/registry.h"
#include "ui/report.h"

namespace qb {

bool RegistryWritable(AppContext& ctx) {
  return Report(ctx, RegistryWritable(ctx.state));
}

}  // namespace qb
