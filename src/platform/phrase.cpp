/*
 * Fills templates with their pieces and keeps both beside the English result; Fill and Recoded
 * both end in FillWith, so the English form always comes from the pieces' own English.
 */
#include "platform/phrase.h"

namespace qb {

std::string FillPieces(std::string_view source, const std::vector<std::string>& pieces) {
  std::string out;
  out.reserve(source.size());
  for (size_t i = 0; i < source.size(); ++i) {
    const char c = source[i];
    // Only one digit is read: with the single piece "A", "%12 %2" gives "A2 %2".
    if (c == '%' && i + 1 < source.size() && source[i + 1] >= '1' && source[i + 1] <= '9') {
      const size_t n = static_cast<size_t>(source[i + 1] - '1');
      if (n < pieces.size()) {
        out += pieces[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

Phrase Phrase::Fill(std::string source, const std::vector<std::string>& pieces) {
  std::vector<Phrase> verbatim;
  verbatim.reserve(pieces.size());
  for (const std::string& piece : pieces) verbatim.push_back(Verbatim(piece));
  return FillWith(std::move(source), std::move(verbatim));
}

Phrase Phrase::FillWith(std::string source, std::vector<Phrase> pieces) {
  std::vector<std::string> english;
  english.reserve(pieces.size());
  for (const Phrase& piece : pieces) english.push_back(piece.English());
  Phrase p;
  // Must come before the move below, which may leave `source` empty.
  p.english_ = FillPieces(source, english);
  p.source_ = std::move(source);
  p.pieces_ = std::move(pieces);
  return p;
}

Phrase Phrase::Verbatim(std::string text) {
  Phrase p(std::move(text));
  p.verbatim_ = true;
  return p;
}

Phrase Phrase::Recoded(const std::function<std::string(const std::string&)>& recode) const {
  if (pieces_.empty()) {
    Phrase p = *this;
    p.source_ = recode(source_);
    p.english_ = recode(english_);
    return p;
  }
  std::vector<Phrase> pieces;
  pieces.reserve(pieces_.size());
  for (const Phrase& piece : pieces_) pieces.push_back(piece.Recoded(recode));
  // The English text is filled anew from the recoded parts, not recoded as a whole.
  Phrase p = FillWith(recode(source_), std::move(pieces));
  // FillWith returns a phrase with the flag unset, so it is carried over here.
  p.verbatim_ = verbatim_;
  return p;
}

}  // namespace qb
