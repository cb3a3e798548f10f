/*
 * Unpacks the context for the data layer's check and returns a bool.
 */
#include "ui/registry_guard.h"

#include "data/registry.h"

namespace qb {

bool RegistryWritable(AppContext& ctx) {
  return RegistryWritable(ctx.state, ctx.services).ok();
}

}  // namespace qb
