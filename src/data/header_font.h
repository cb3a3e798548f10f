#pragma once
// Rewrites the font fields (positions 25-99) of the open diary's header,
// keeping the counts before them and the bookmarks after them.

#include "data/services.h"
#include "data/state.h"
#include "platform/status.h"

namespace qb {

Status WriteHeaderFont(const OpenDiaryState& s, const EditorFont& font, Services& svc);

}  // namespace qb
