#pragma once
// The texts of spelling in the main window: the editor's context menu and the
// tooltip of "Check Spe&lling" when it cannot be used.

namespace qb::spellmsg {

inline constexpr char kAddToDictionary[] = "&Add to Dictionary";
inline constexpr char kIgnore[] = "&Ignore";
inline constexpr char kNoSuggestions[] = "(no suggestions)";
inline constexpr char kNoDictionary[] =
    "No spelling dictionary is installed.  Install one for your language (hunspell-en-us, for example) to "
    "check spelling.";

}  // namespace qb::spellmsg
