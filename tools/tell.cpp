/*
 * Turns a Text into words and writes them, through one lookup function shared by the whole
 * process. UseTemplateLookup has to run before the first message that is to be translated.
 */
#include "tell.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "commands.h"

namespace qb::tool {
namespace {

TemplateLookup& CurrentLookup() {
  static TemplateLookup lookup = nullptr;
  return lookup;
}

bool IsAscii(const std::string& s) {
  // Where char is signed, a byte such as 0xE9 is negative and would pass as below 0x80 without the
  // cast.
  return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string LocalizedPhrase(const Phrase& p, TemplateLookup lookup) {
  std::string source = p.source();
  // Every marked template is ASCII; anything else is a name or a detail
  // that is shown as it is.
  if (!p.verbatim() && !source.empty() && IsAscii(source)) {
    std::string translated = lookup(source.c_str());
    if (!translated.empty()) source = std::move(translated);
  }
  // Pieces are translated one by one before filling, so a sentence may have a translation while a
  // fragment inside it stays English.
  if (p.pieces().empty()) return source;
  std::vector<std::string> pieces;
  pieces.reserve(p.pieces().size());
  for (const Phrase& piece : p.pieces()) pieces.push_back(LocalizedPhrase(piece, lookup));
  return FillPieces(source, pieces);
}

}  // namespace

void UseTemplateLookup(TemplateLookup lookup) {
  CurrentLookup() = lookup;
}

std::string Localized(const Text& text) {
  const TemplateLookup lookup = CurrentLookup();
  return lookup == nullptr ? static_cast<const std::string&>(text) : LocalizedPhrase(text.phrase(), lookup);
}

void Tell(const Text& message) {
  fputs(Localized(message).c_str(), stderr);
}

bool PrintText(const Text& message) {
  return Print(Localized(message));
}

}  // namespace qb::tool
