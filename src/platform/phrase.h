#pragma once
// A text a person reads, as the layers below the windows hold it: English,
// in Windows-1252 bytes. Texts are marked with QB_TR_NOOP so that lupdate
// gathers them for the translators (scripts and CMake read the macro as
// Qt's QT_TRANSLATE_NOOP); the window's edge looks each one up when it shows
// it. A text made from pieces is kept as its template ("To remove %1's
// diary ...") and its pieces, so it is translated whole and its pieces go
// where each language puts them; its English form is filled here, byte for
// byte what the pieces joined give.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Every marked text lives in one translation context, kTextContext.
#define QB_TR_NOOP(context, text) text

namespace qb {

inline constexpr char kTextContext[] = "Quillbook";

// `source` with each %1 ... %9 replaced by the matching piece, in one pass:
// a piece that itself holds "%2" stays as it is. A '%' before anything else,
// or before a number without its piece, stays.
std::string FillPieces(std::string_view source, const std::vector<std::string>& pieces);

class Phrase {
 public:
  Phrase() = default;
  // A plain text is its own template. (Implicit: a catalogue text goes
  // wherever a phrase is asked for.)
  Phrase(const char* text) : source_(text), english_(source_) {}  // NOLINT(google-explicit-constructor)
  Phrase(std::string text)
      : source_(text), english_(std::move(text)) {}  // NOLINT(google-explicit-constructor)
  // A template marked with QB_TR_NOOP and its pieces (Windows-1252 bytes),
  // shown as they are: a name, a date, a number.
  static Phrase Fill(std::string source, const std::vector<std::string>& pieces);
  // A template whose pieces are texts of their own, each translated too.
  static Phrase FillWith(std::string source, std::vector<Phrase> pieces);
  // A text shown as it is, never looked up.
  static Phrase Verbatim(std::string text);

  // The same phrase with each of its texts, templates and pieces alike,
  // passed through `recode` (UTF-8 made Windows-1252, control characters
  // made visible): the templates are plain printable ASCII, which `recode`
  // must leave as it is, so they are still found in the translation.
  Phrase Recoded(const std::function<std::string(const std::string&)>& recode) const;

  const std::string& English() const { return english_; }
  // Below the windows a phrase is its English text.
  operator const std::string&() const { return english_; }  // NOLINT(google-explicit-constructor)
  const std::string& source() const { return source_; }
  const std::vector<Phrase>& pieces() const { return pieces_; }
  bool verbatim() const { return verbatim_; }
  bool empty() const { return english_.empty(); }

  friend bool operator==(const Phrase& a, const Phrase& b) { return a.english_ == b.english_; }
  friend std::ostream& operator<<(std::ostream& os, const Phrase& p) { return os << p.english_; }

 private:
  std::string source_;
  std::vector<Phrase> pieces_;
  std::string english_;
  bool verbatim_ = false;
};

}  // namespace qb
