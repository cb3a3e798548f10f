/*
 * Splits text into words, asks Enchant about them and remembers the answers. EnchantEngine holds
 * one broker and at most one open dictionary; Spelling works through a SpellEngine and adds the
 * saved choices, the words ignored in this run and a cache of verdicts. A verdict is sought in the
 * cache, then among the ignored words, then from the engine. Whatever alters a verdict corrects
 * the cache before changed() is emitted, so that a listener checking its text again gets the new
 * answer.
 */
#include "ui/spelling.h"
#include "ui/user_settings.h"

#include <enchant.h>

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <algorithm>

namespace qb {

namespace {

const QString kCheckKey = QStringLiteral("Spelling/Check");
const QString kLanguageKey = QStringLiteral("Spelling/Language");

class EnchantEngine : public SpellEngine {
 public:
  EnchantEngine() : broker_(enchant_broker_init()) {}
  ~EnchantEngine() override {
    // The dictionary came from the broker, so it goes back before the broker is freed.
    if (dict_ != nullptr) enchant_broker_free_dict(broker_, dict_);
    if (broker_ != nullptr) enchant_broker_free(broker_);
  }
  // A copy would free the same broker and dictionary a second time.
  EnchantEngine(const EnchantEngine&) = delete;
  EnchantEngine& operator=(const EnchantEngine&) = delete;

  QStringList languages() override {
    QStringList tags;
    if (broker_ == nullptr) return tags;
    enchant_broker_list_dicts(
        broker_,
        [](const char* tag, const char*, const char*, const char*, void* out) {
          static_cast<QStringList*>(out)->append(QString::fromUtf8(tag));
        },
        &tags);
    tags.sort();
    tags.removeDuplicates();
    return tags;
  }

  bool open(const QString& tag) override {
    if (broker_ == nullptr) return false;
    EnchantDict* d = enchant_broker_request_dict(broker_, tag.toUtf8().constData());
    // The old dictionary is let go only after this test, so a failed request leaves it open and in
    // use.
    if (d == nullptr) return false;
    if (dict_ != nullptr) enchant_broker_free_dict(broker_, dict_);
    dict_ = d;
    personal_ = personalListOf(tag);
    return true;
  }

  bool check(const QString& word) override {
    if (dict_ == nullptr) return true;
    const QByteArray w = word.toUtf8();
    // Enchant answers 0 for a word it finds; a positive or negative answer counts as not right.
    return enchant_dict_check(dict_, w.constData(), w.size()) == 0;
  }

  QStringList suggest(const QString& word) override {
    QStringList out;
    if (dict_ == nullptr) return out;
    const QByteArray w = word.toUtf8();
    size_t n = 0;
    char** list = enchant_dict_suggest(dict_, w.constData(), w.size(), &n);
    for (size_t i = 0; i < n; ++i) out << QString::fromUtf8(list[i]);
    if (list != nullptr) enchant_dict_free_string_list(dict_, list);
    return out;
  }

  // Enchant's add reports nothing, and keeps the word for this run even when
  // its list could not be written: the list is read back.
  bool addToPersonal(const QString& word) override {
    if (dict_ == nullptr) return false;
    const QByteArray w = word.toUtf8();
    enchant_dict_add(dict_, w.constData(), w.size());
    QFile list(personal_);
    if (!list.open(QIODevice::ReadOnly)) return false;
    // Compared by whole lines: "cat" is not taken as kept because the list holds "cats".
    return list.readAll().split('\n').contains(w);
  }

  QString personalList() const override { return personal_; }

 private:
  // Where Enchant keeps the personal word list of a language: its
  // configuration folder (ENCHANT_CONFIG_DIR, else XDG_CONFIG_HOME/enchant,
  // else ~/.config/enchant), one TAG.dic a language.
  static QString personalListOf(const QString& tag) {
    QString folder = qEnvironmentVariable("ENCHANT_CONFIG_DIR");
    if (folder.isEmpty()) {
      const QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
      folder = (config.isEmpty() ? QDir::homePath() + QStringLiteral("/.config") : config) +
               QStringLiteral("/enchant");
    }
    return folder + QLatin1Char('/') + tag + QStringLiteral(".dic");
  }

  EnchantBroker* broker_ = nullptr;
  EnchantDict* dict_ = nullptr;
  QString personal_;
};

bool IsWordLetter(QChar c) {
  // Marks count, so a letter followed by a separate combining accent stays in one word.
  return c.isLetterOrNumber() || c.isMark();
}

bool IsApostrophe(QChar c) {
  return c == QLatin1Char('\'') || c == QChar(0x2019);
}

}  // namespace

std::unique_ptr<SpellEngine> MakeEnchantEngine() {
  return std::make_unique<EnchantEngine>();
}

std::vector<WordSpan> WordsOf(QStringView text) {
  std::vector<WordSpan> words;
  ForEachWord(text, [&](int start, int length) { words.push_back({start, length}); });
  return words;
}

void ForEachWord(QStringView text, const std::function<void(int start, int length)>& f) {
  const int n = static_cast<int>(text.size());
  int i = 0;
  while (i < n) {
    if (!IsWordLetter(text[i])) {
      ++i;
      continue;
    }
    const int start = i;
    bool digit = false;
    while (i < n) {
      if (IsWordLetter(text[i])) {
        // One digit rules out the whole run, not just its own place: "mp3 player" hands on only
        // start 4, length 6.
        digit = digit || text[i].isDigit();
        ++i;
      } else if (IsApostrophe(text[i]) && i + 1 < n && IsWordLetter(text[i + 1])) {
        ++i;
      } else {
        break;
      }
    }
    if (!digit) f(start, i - start);
  }
}

// Both ends count, so a cursor just behind a word still finds it: in "one two", positions 0 to 3
// give "one" and 4 to 7 give "two".
std::optional<WordSpan> WordAt(const QString& text, int position) {
  for (const WordSpan& w : WordsOf(text))
    if (position >= w.start && position <= w.start + w.length) return w;
  return std::nullopt;
}

Spelling::Spelling(std::unique_ptr<SpellEngine> engine, QObject* parent)
    : QObject(parent), engine_(std::move(engine)) {
  languages_ = engine_->languages();
  const QSettings settings = UserSettings();
  wanted_ = settings.value(kCheckKey, true).toBool();
  QString tag = settings.value(kLanguageKey).toString();
  // The desktop's language, not the windows': a person who reads English
  // windows may well write German.
  if (!languages_.contains(tag)) tag = defaultLanguage(languages_, QLocale::system().name());
  if (!tag.isEmpty()) open_ = engine_->open(tag);
  // When nothing could be opened language_ stays empty, and remember() then leaves the stored
  // language as it was.
  if (open_) language_ = tag;
}

Spelling::~Spelling() = default;

QString Spelling::defaultLanguage(const QStringList& installed, const QString& locale_name) {
  if (installed.isEmpty()) return {};
  if (installed.contains(locale_name)) return locale_name;
  // A locale of a country without its own dictionary takes its language's.
  QString language = locale_name.section(QLatin1Char('_'), 0, 0);
  // "de_AT" takes "de" where that is installed; with only "de_DE" and "en_US" installed it goes on
  // to "en_US".
  if (!language.isEmpty() && language != QLatin1String("C") && installed.contains(language)) return language;
  if (installed.contains(QStringLiteral("en_US"))) return QStringLiteral("en_US");
  return installed.front();
}

void Spelling::remember() const {
  QSettings settings = UserSettings();
  settings.setValue(kCheckKey, wanted_);
  if (!language_.isEmpty()) settings.setValue(kLanguageKey, language_);
  settings.sync();
}

void Spelling::setWanted(bool on) {
  if (on == wanted_) return;
  wanted_ = on;
  remember();
  emit changed();
}

bool Spelling::setLanguage(const QString& tag) {
  // A refusal returns before any member changes, so the earlier language stays in force and
  // nothing is saved.
  if (!languages_.contains(tag) || !engine_->open(tag)) return false;
  open_ = true;
  language_ = tag;
  // The verdicts were the old dictionary's. The ignored words stay, and hold in the new language
  // too.
  misspelt_.clear();
  remember();
  emit changed();
  return true;
}

namespace {

// Views the Qt text in place, so that a lookup in the cache needs no new string; it is valid only
// as long as that text is.
std::u16string_view View(QStringView w) {
  return {reinterpret_cast<const char16_t*>(w.utf16()), static_cast<size_t>(w.size())};
}

}  // namespace

bool Spelling::isMisspelt(QStringView word) {
  // Goes by open_ and not by wanted_, so the answer is the same while checking is switched off.
  if (!open_ || word.isEmpty()) return false;
  if (auto it = misspelt_.find(View(word)); it != misspelt_.end()) return it->second;
  const QString w = word.toString();
  // The ignored words are asked first: after a change of language the cache no longer knows them.
  const bool wrong = !ignored_.contains(w) && !engine_->check(w);
  misspelt_.emplace(std::u16string(View(word)), wrong);
  return wrong;
}

QStringList Spelling::suggestions(const QString& word) {
  QStringList all = engine_->suggest(word);
  if (all.size() > kMaxSuggestions) all = all.mid(0, kMaxSuggestions);
  return all;
}

bool Spelling::addToDictionary(const QString& word) {
  const bool kept = engine_->addToPersonal(word);
  // Overwrites an earlier verdict of wrong, whether or not the personal list kept the word.
  misspelt_[std::u16string(View(word))] = false;
  emit changed();
  return kept;
}

void Spelling::ignore(const QString& word) {
  // Both are needed: the set outlasts the clearing in setLanguage, and the cache entry replaces a
  // verdict already given.
  ignored_.insert(word);
  misspelt_[std::u16string(View(word))] = false;
  emit changed();
}

}  // namespace qb
