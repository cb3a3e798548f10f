#pragma once
// The check every registry writer makes before it changes anything.

#include "ui/context.h"

namespace qb {

// True when the registry may be rewritten. After a start-up that could not
// read the registry whole it shows "GenInfo.qbg File Error" once and returns
// false: the writer then changes nothing, in memory or on disk.
bool RegistryWritable(AppContext& ctx);

}  // namespace qb
