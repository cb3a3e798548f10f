#include "ui/registry_guard.h"

#include "data/registry.h"

namespace qb {

bool RegistryWritable(AppContext& ctx) {
  return !RefuseIncompleteRegistry(ctx.state, ctx.services);
}

}  // namespace qb
