#pragma once
// Spelling checked as the user writes: the installed dictionaries through a
// SpellEngine (the program's reads the desktop's dictionaries and the user's
// personal word list through Enchant), the person's choices (on or off, the
// language) kept in the user's configuration, never in the registry, and the
// words ignored for this run. Words come from the editor as Qt text.

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace qb {

// One dictionary provider.
class SpellEngine {
 public:
  virtual ~SpellEngine() = default;
  // The tags of the installed dictionaries ("en_US", ...), sorted.
  virtual QStringList languages() = 0;
  // Opens a dictionary; false when it cannot be opened.
  virtual bool open(const QString& tag) = 0;
  // Of the open dictionary; a word is taken as spelt right while none is.
  virtual bool check(const QString& word) = 0;
  virtual QStringList suggest(const QString& word) = 0;
  // The personal word list, kept by the provider across runs. True when the
  // list holds the word afterwards.
  virtual bool addToPersonal(const QString& word) = 0;
  // Where that list is kept, to name it when it did not take a word.
  virtual QString personalList() const = 0;
};

// The program's engine: Enchant, with whichever provider its ordering picks.
std::unique_ptr<SpellEngine> MakeEnchantEngine();

// A word of a text: where it starts and how long it is.
struct WordSpan {
  int start = 0;
  int length = 0;
  bool operator==(const WordSpan&) const = default;
};
// The words a dictionary is asked about: runs of letters, with an apostrophe
// inside (don't, o'clock); a run holding a digit (3rd, mp3) is no word to check.
std::vector<WordSpan> WordsOf(QStringView text);
// The same words, handed to `f` one by one without collecting them.
void ForEachWord(QStringView text, const std::function<void(int start, int length)>& f);
// The word at (or ending at) a position, if any.
std::optional<WordSpan> WordAt(const QString& text, int position);

class Spelling : public QObject {
  Q_OBJECT
 public:
  // The choices are read from the user's configuration; a language that is
  // not installed (any more) gives way to the default one.
  explicit Spelling(std::unique_ptr<SpellEngine> engine, QObject* parent = nullptr);
  ~Spelling() override;

  static constexpr int kMaxSuggestions = 5;

  // Some dictionary is installed, so checking can be turned on.
  bool available() const { return !languages_.isEmpty(); }
  // Checking is wanted and a dictionary is open.
  bool on() const { return wanted_ && open_; }
  bool wanted() const { return wanted_; }
  void setWanted(bool on);
  const QStringList& languages() const { return languages_; }
  const QString& language() const { return language_; }
  // Opens and remembers another installed language.
  bool setLanguage(const QString& tag);
  // The locale's language when it is installed, else en_US, else the first
  // one installed; none when nothing is installed. `locale_name` as
  // QLocale::name() gives it ("de_DE", "C").
  static QString defaultLanguage(const QStringList& installed, const QString& locale_name);

  // Not in the dictionary, nor added, nor ignored in this run.
  bool isMisspelt(QStringView word);
  // At most kMaxSuggestions, best first.
  QStringList suggestions(const QString& word);
  // The word counts as right from now on; false when the personal word list
  // did not keep it (a read-only or full folder), so later runs will not know it.
  bool addToDictionary(const QString& word);
  QString personalList() const { return engine_->personalList(); }
  void ignore(const QString& word);

 signals:
  // Checking was turned on or off, or what counts as right changed: every
  // checked text is checked again.
  void changed();

 private:
  void remember() const;
  std::unique_ptr<SpellEngine> engine_;
  QStringList languages_;
  QString language_;
  bool wanted_ = true;
  bool open_ = false;
  QSet<QString> ignored_;
  // Every word asked about in this language: an entry repeats its words, and
  // a keystroke checks its whole paragraph again.
  struct WordHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view w) const { return std::hash<std::u16string_view>{}(w); }
  };
  std::unordered_map<std::u16string, bool, WordHash, std::equal_to<>> misspelt_;
};

}  // namespace qb
