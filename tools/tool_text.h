#pragma once
// A text quillbook-tool shows a person: the string itself is its English form
// (what the tests compare, and what is printed when no translation fits), and
// beside it the phrase it was made from, which is translated whole when it is
// printed (tell.h). A message therefore still joins, compares and prints as
// the English text it always was, while each language can put its pieces
// where its sentences want them.
//
// The tool's texts are UTF-8, unlike the program's Windows-1252 ones: names,
// paths and dates handed in are already made fit for the terminal. The
// templates themselves are ASCII and marked with QB_TR_NOOP for lupdate, in
// the program's one catalogue.
//
// This header needs nothing but the standard library and the phrase, so the
// tool's tests can include the message headers without the tool's library.

#include <string>
#include <utility>
#include <vector>

#include "platform/phrase.h"

namespace qb::tool {

class Text : public std::string {
 public:
  Text() = default;
  // A plain text is its own template: a marked sentence, or a detail from
  // below that has no translation and is shown as it is.
  Text(const char* english) : Text(Phrase(english)) {}             // NOLINT(google-explicit-constructor)
  Text(std::string english) : Text(Phrase(std::move(english))) {}  // NOLINT(google-explicit-constructor)
  Text(Phrase phrase) : std::string(phrase.English()), phrase_(std::move(phrase)) {}  // NOLINT

  const Phrase& phrase() const { return phrase_; }

 private:
  Phrase phrase_;
};

namespace detail {
// A name, a path, a number: shown as it is in every language.
inline Phrase Piece(const std::string& s) {
  return Phrase::Verbatim(s);
}
inline Phrase Piece(const char* s) {
  return Phrase::Verbatim(s);
}
// A text of its own (a reason, a setting's name): translated too.
inline const Phrase& Piece(const Text& t) {
  return t.phrase();
}
}  // namespace detail

// `source`, a template marked with QB_TR_NOOP, with its %1 ... %9 filled by
// `pieces` in one pass.
template <typename... Pieces>
Text Say(const char* source, const Pieces&... pieces) {
  return Text(Phrase::FillWith(source, {detail::Piece(pieces)...}));
}

}  // namespace qb::tool
