#include "ui/registry_guard.h"

#include "data/messages.h"

namespace qb {

bool RegistryWritable(AppContext& ctx) {
  if (ctx.state.RegistryComplete) return true;
  ctx.messages().show(msg::RegistryIncomplete());
  return false;
}

}  // namespace qb
