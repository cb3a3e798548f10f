#pragma once
// The texts of spelling in the main window: the editor's context menu, the
// tooltip of "Check Spe&lling" when it cannot be used, and the line under the
// editor when the personal word list did not take a word.

#include "platform/phrase.h"

namespace qb::app::msg::spelling {

inline constexpr char kAddToDictionary[] = QB_TR_NOOP("Quillbook", "&Add to Dictionary");
inline constexpr char kIgnore[] = QB_TR_NOOP("Quillbook", "&Ignore");
inline constexpr char kNoSuggestions[] = QB_TR_NOOP("Quillbook", "(no suggestions)");
inline constexpr char kNoDictionary[] = QB_TR_NOOP(
    "Quillbook",
    "No spelling dictionary is installed.  Install one for your language (hunspell-en-us, for example) to "
    "check spelling.");

// The line under the editor after Add to Dictionary into a list that could
// not be written.
inline constexpr char kNotInWordList[] =
    QB_TR_NOOP("Quillbook",
               "\"%1\" was not kept in your word list (%2 could not be written); it counts as right until "
               "Quillbook ends");

}  // namespace qb::app::msg::spelling
