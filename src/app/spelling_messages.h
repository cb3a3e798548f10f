#pragma once
// The texts of spelling in the main window: the editor's context menu and the
// tooltip of "Check Spe&lling" when it cannot be used.

#include "platform/phrase.h"

namespace qb::spellmsg {

inline constexpr char kAddToDictionary[] = QB_TR_NOOP("Quillbook", "&Add to Dictionary");
inline constexpr char kIgnore[] = QB_TR_NOOP("Quillbook", "&Ignore");
inline constexpr char kNoSuggestions[] = QB_TR_NOOP("Quillbook", "(no suggestions)");
inline constexpr char kNoDictionary[] = QB_TR_NOOP(
    "Quillbook",
    "No spelling dictionary is installed.  Install one for your language (hunspell-en-us, for example) to "
    "check spelling.");

}  // namespace qb::spellmsg
