#pragma once
// The language quillbook-tool speaks: chosen as the program chooses the
// language of its windows (the person's Settings choice, else the desktop's
// languages from LANGUAGE, LC_ALL, LC_MESSAGES and LANG as Qt reads them,
// English when no translation fits), and the program's own translations
// loaded for it. The only part of the tool that sees Qt, and only Qt Core.

namespace qb::tool {

// From now on every message of the tool is printed in that language.
void SpeakTheUsersLanguage();

}  // namespace qb::tool
