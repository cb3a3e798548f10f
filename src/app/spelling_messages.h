#pragma once
// The texts of spelling in the main window: the editor's context menu, the
// tooltip of "Check Spe&lling" when it cannot be used, and the line under the
// editor when a chosen word does not fit the entry.

namespace qb::spellmsg {

inline constexpr char kAddToDictionary[] = "&Add to Dictionary";
inline constexpr char kIgnore[] = "&Ignore";
inline constexpr char kNoSuggestions[] = "(no suggestions)";
inline constexpr char kNoDictionary[] =
    "No spelling dictionary is installed.  Install one for your language (hunspell-en-us, for example) to "
    "check spelling.";
// The line under the editor: characters left out, then those that did not
// fit.
inline constexpr char kLeftOut[] = "Not stored (a diary cannot keep them): ";
inline constexpr char kNotFitted[] = "Not stored: %1 character(s) did not fit the room left in this entry.";

}  // namespace qb::spellmsg
