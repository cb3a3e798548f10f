#pragma once
// Where a message of the tool becomes the words a person reads: each marked
// template is looked up in the user's language and its pieces are filled in
// after it, as its English form was filled. Without a translation (English,
// no .qm found, a text that has none) the English form is printed, byte for
// byte. The lookup is installed by the tool's main (tools/qt), so that this
// library, like the data layer below it, knows no toolkit.

#include <string>

#include "tool_text.h"

namespace qb::tool {

// The translation of a marked template (ASCII, as lupdate gathered it) in
// UTF-8, or "" when there is none.
using TemplateLookup = std::string (*)(const char* source);

// From now on, texts are looked up with `lookup` (nullptr: English again).
void UseTemplateLookup(TemplateLookup lookup);

// `text` in the user's language.
std::string Localized(const Text& text);

// A message on standard error.
void Tell(const Text& message);
// A message on standard output (check's findings, what archive, restore
// and convert made, the usage); whether all of it was written.
bool PrintText(const Text& message);

}  // namespace qb::tool
