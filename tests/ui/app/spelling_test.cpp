// Spelling as the user writes, with a small dictionary made here in a
// temporary Enchant configuration folder, so the results do not depend on the
// dictionaries of the machine.
#include "ui/spelling.h"

#include <sys/stat.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTextBlock>
#include <cstdlib>

#include <gtest/gtest.h>

#include "admin/options_dialog.h"
#include "app/not_stored.h"
#include "app/spelling_controller.h"
#include "app/spelling_messages.h"
#include "main_window_fixture.h"
#include "platform/process_privacy.h"
#include "support/qt_keys.h"
#include "support/temp_dir.h"

namespace qb::test {
namespace {

// The language of the test dictionary: a tag no machine has installed.
const QString kTestLanguage = QStringLiteral("qx_QB");

// A hunspell dictionary in $ENCHANT_CONFIG_DIR/hunspell/, where Enchant looks
// before the system's folders, and the person's choices as a first run finds
// them (the test main gives the process a configuration folder of its own).
class TestDictionary {
 public:
  // The members are built before this body runs, so the old value of the variable is saved before
  // setenv replaces it. An object of this class has to exist before MakeEnchantEngine() is called,
  // or the engine would look in the machine's own folders.
  TestDictionary() : old_enchant_(Saved("ENCHANT_CONFIG_DIR")) {
    setenv("ENCHANT_CONFIG_DIR", enchant.path().c_str(), 1);
    const std::string folder = enchant.slash() + "hunspell";
    std::filesystem::create_directories(folder);
    // SET names the encoding of the word list, and TRY the characters hunspell tries when it looks
    // for suggestions. There are no affix rules, so a word counts only as listed, apart from a
    // capital at its start: "today" also covers "Today".
    WriteFile(folder + "/qx_QB.aff", "SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n");
    const char* words[] = {"today", "I",     "wrote", "a",     "little",    "more",  "than",  "usual",
                           "the",   "diary", "was",   "quiet", "yesterday", "hello", "world", "written"};
    // A hunspell word list starts with its number of words, here 16. It is taken from the array,
    // so a word can be added above without a change here.
    std::string dic = std::to_string(std::size(words)) + "\n";
    for (const char* w : words) dic += std::string(w) + "\n";
    WriteFile(folder + "/qx_QB.dic", dic);
    // The choice of language, as Settings leaves it.
    QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillbook"),
                QStringLiteral("Quillbook"));
    // A new TestDictionary sets both choices again, so a test that left checking off does not
    // affect the next test that makes one.
    s.setValue(QStringLiteral("Spelling/Language"), kTestLanguage);
    s.setValue(QStringLiteral("Spelling/Check"), true);
    s.sync();
  }
  ~TestDictionary() {
    // The folder goes with this object; later tests in the process see the
    // one they saw before.
    Restore("ENCHANT_CONFIG_DIR", old_enchant_);
  }
  TestDictionary(const TestDictionary&) = delete;
  TestDictionary& operator=(const TestDictionary&) = delete;
  // The list of added words lies in the Enchant folder itself. It has the same file name as the
  // dictionary in hunspell/ but is another file, so a word found here was added during the test
  // and was not among those the constructor wrote.
  std::string personalList() const { return ReadFile(enchant.slash() + "qx_QB.dic"); }

  // The destructor's body runs before the members go, so the variable points elsewhere again
  // before this folder is removed.
  TempDir enchant;

 private:
  // The value is copied because a later setenv may make the pointer from getenv invalid. An unset
  // variable gives nullopt, which keeps it apart from one set to an empty string.
  static std::optional<std::string> Saved(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::optional<std::string>(v) : std::nullopt;
  }
  // A variable that was unset is removed again and not left empty, since getenv tells the two
  // apart.
  static void Restore(const char* name, const std::optional<std::string>& v) {
    if (v)
      setenv(name, v->c_str(), 1);
    else
      unsetenv(name);
  }
  std::optional<std::string> old_enchant_;
};

// No dictionary at all: what a machine without one gives.
class NoDictionaries : public SpellEngine {
 public:
  QStringList languages() override { return {}; }
  bool open(const QString&) override { return false; }
  bool check(const QString&) override { return true; }
  QStringList suggest(const QString&) override { return {}; }
  bool addToPersonal(const QString&) override { return false; }
  QString personalList() const override { return {}; }
};

// A WordSpan holds a start and a length, counted in the QString's own units. Digits take the
// letters next to them out of the count, while a hyphen only ends one word and starts another.
TEST(SpellingWords, RunsOfLettersWithApostrophesInside) {
  struct Case {
    const char* label;
    QString text;
    std::vector<WordSpan> words;
  };
  // In "don't 'quote'" the first apostrophe has letters on both sides and stays in the word,
  // giving 0 and 5. The quote mark at 6 has a space before it, so the second word starts at 7. The
  // accented words are given as UTF-8 bytes but counted after decoding, so the first has length 4,
  // not 5.
  const Case cases[] = {
      {"plain words", QStringLiteral("one two"), {{0, 3}, {4, 3}}},
      {"punctuation around", QStringLiteral("(well), yes."), {{1, 4}, {8, 3}}},
      {"an apostrophe inside", QStringLiteral("don't 'quote'"), {{0, 5}, {7, 5}}},
      {"a digit makes no word", QStringLiteral("3rd mp3 ok"), {{8, 2}}},
      {"accented letters", QString::fromUtf8("caf\xC3\xA9 cr\xC3\xA8me"), {{0, 4}, {5, 5}}},
      {"hyphens part words", QStringLiteral("well-known"), {{0, 4}, {5, 5}}},
  };
  for (const Case& c : cases) EXPECT_EQ(WordsOf(c.text), c.words) << c.label;
  EXPECT_EQ(WordAt(QStringLiteral("one two"), 5), (WordSpan{4, 3}));
  EXPECT_EQ(WordAt(QStringLiteral("one two"), 3), (WordSpan{0, 3}));  // just after a word
  // With two spaces, position 3 still touches the end of "one" and 5 the start of "two". Position
  // 4 lies between the spaces and touches neither.
  EXPECT_FALSE(WordAt(QStringLiteral("one  two"), 4).has_value());
}

TEST(SpellingLanguage, TheLocalesOrEnUsOrTheFirstInstalled) {
  struct Case {
    const char* label;
    QStringList installed;
    QString locale;
    QString chosen;
  };
  const Case cases[] = {
      {"the locale's own", {"de_DE", "en_US"}, "de_DE", "de_DE"},
      {"the locale's language", {"de", "en_US"}, "de_AT", "de"},
      {"C names none: en_US", {"de_DE", "en_US"}, "C", "en_US"},
      {"not installed: en_US", {"en_GB", "en_US"}, "fr_FR", "en_US"},
      {"no en_US: the first", {"de_DE", "fr_FR"}, "C", "de_DE"},
      {"nothing installed", {}, "en_US", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Spelling::defaultLanguage(c.installed, c.locale), c.chosen) << c.label;
}

TEST(Spelling, ChecksWithTheDictionaryAddsAndIgnoresAndRemembersTheChoices) {
  TestDictionary dict;
  {
    // The inner block ends this object's life before a second one is made below, which plays the
    // part of the next run of the program. The dictionary folder outlives both.
    Spelling sp(MakeEnchantEngine());
    ASSERT_TRUE(sp.available());
    ASSERT_TRUE(sp.languages().contains(kTestLanguage));
    EXPECT_EQ(sp.language(), kTestLanguage);
    EXPECT_TRUE(sp.on());
    EXPECT_FALSE(sp.isMisspelt(QStringLiteral("diary")));
    EXPECT_TRUE(sp.isMisspelt(QStringLiteral("diarry")));
    const QStringList s = sp.suggestions(QStringLiteral("diarry"));
    ASSERT_FALSE(s.isEmpty());
    EXPECT_EQ(s.front(), QStringLiteral("diary"));
    // Only the upper limit is tested, as how many suggestions the engine finds for a single letter
    // is its own affair.
    EXPECT_LE(sp.suggestions(QStringLiteral("e")).size(), Spelling::kMaxSuggestions);

    // Adding a word and ignoring one must send the signal once apiece, which makes 2. The count is
    // read before setWanted() is called, so that call has no part in it.
    int changes = 0;
    QObject::connect(&sp, &Spelling::changed, [&] { ++changes; });
    sp.addToDictionary(QStringLiteral("Quillbook"));
    sp.ignore(QStringLiteral("zzyzx"));
    EXPECT_FALSE(sp.isMisspelt(QStringLiteral("Quillbook")));
    EXPECT_FALSE(sp.isMisspelt(QStringLiteral("zzyzx")));
    EXPECT_EQ(changes, 2);
    sp.setWanted(false);
    EXPECT_FALSE(sp.on());
  }
  // The personal list keeps the added word; the ignored one lasted one run.
  EXPECT_NE(dict.personalList().find("Quillbook"), std::string::npos);
  // A new engine and a new object have only the files to go by: the stored choices and the
  // personal list. A word that was merely ignored is in neither, so it is misspelt again.
  Spelling again(MakeEnchantEngine());
  EXPECT_FALSE(again.wanted());  // off, as it was left
  EXPECT_EQ(again.language(), kTestLanguage);
  EXPECT_FALSE(again.isMisspelt(QStringLiteral("Quillbook")));
  EXPECT_TRUE(again.isMisspelt(QStringLiteral("zzyzx")));
  // Kept in the user's configuration, not the registry.
  QSettings s(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillbook"),
              QStringLiteral("Quillbook"));
  // The TestDictionary stored true under this key, so false here can only come from
  // setWanted(false) and not from a missing value.
  EXPECT_EQ(s.value(QStringLiteral("Spelling/Check")).toBool(), false);
  EXPECT_TRUE(s.fileName().endsWith(QStringLiteral("/Quillbook/Quillbook.conf")))
      << s.fileName().toStdString();
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// The main window with a diary whose today's entry holds a misspelt word.
struct SpellingWindow {
  explicit SpellingWindow(Entries entries = {{"03-14-1996", "Yesterday the diary was quiet."},
                                             {"03-15-1996", "Today I wrote a littel more."}},
                          int words = 250) {
    spelling = std::make_unique<Spelling>(MakeEnchantEngine());
    f.ctx.spelling = spelling.get();
    f.window->useSpelling();
    f.addDiary("Ann Lee", "ANNLEE.QBJ", "", words, entries);
    f.open(1);
  }
  SpellingController& controller() { return *f.window->spelling(); }
  // Where a word of the editor's text is, for the context menu.
  QPoint pointOf(int position) {
    QTextCursor c(f.editor()->document());
    c.setPosition(position);
    return f.editor()->cursorRect(c).center();
  }
  int positionOf(const QString& word) { return static_cast<int>(f.editor()->toPlainText().indexOf(word)); }
  QAction* item(QMenu& menu, const char* name) { return menu.findChild<QAction*>(QString::fromLatin1(name)); }

  // Declared first, so the folder and the variable are ready when the constructor's body makes the
  // engine. It also goes last.
  TestDictionary dict;
  MainWindowFixture f;
  std::unique_ptr<Spelling> spelling;
};

TEST(SpellingInTheEditor, AMisspeltWordIsUnderlinedAndTheEntryIsNotChangedByIt) {
  SpellingWindow w;
  const int at = w.positionOf(QStringLiteral("littel"));
  // "littel" starts at 16 in the default entry, so this asks about position 18, inside the word.
  EXPECT_TRUE(w.controller().underlinedAt(at + 2));
  EXPECT_FALSE(w.controller().underlinedAt(w.positionOf(QStringLiteral("wrote"))));
  // Underlining must not pass for an edit: the entry counts as unmodified until something is typed
  // further down.
  EXPECT_EQ(w.f.state.EntryModified, 0);
  EXPECT_EQ(w.f.state.EntryEditable, 1);
  // A misspelt word being typed is marked once it is left: by a space, or
  // by the cursor moving away.
  QTextCursor end(w.f.editor()->document());
  end.movePosition(QTextCursor::End);
  w.f.editor()->setTextCursor(end);
  w.f.type(QStringLiteral(" wrold"));
  const int typed = w.positionOf(QStringLiteral("wrold"));
  // The cursor still stands right behind the word, so it may not be finished and stays unmarked.
  EXPECT_FALSE(w.controller().underlinedAt(typed + 1));
  w.f.type(QStringLiteral(" "));
  EXPECT_TRUE(w.controller().underlinedAt(typed + 1));
  w.f.type(QStringLiteral("agian"));
  const int again = w.positionOf(QStringLiteral("agian"));
  EXPECT_FALSE(w.controller().underlinedAt(again + 1));
  // Home moves the cursor without changing the text, so here the mark comes from the move alone.
  PressKey(w.f.editor(), Qt::Key_Home);
  EXPECT_TRUE(w.controller().underlinedAt(again + 1));
  EXPECT_EQ(w.f.state.EntryModified, 1);
}

TEST(SpellingInTheEditor, ASuggestionReplacesTheWordAsTypingWould) {
  SpellingWindow w;
  const int at = w.positionOf(QStringLiteral("littel"));
  // The menu is built and handed over without being shown, so its items can be looked up and
  // triggered with no event loop of its own. The position one past the start lies inside the word.
  std::unique_ptr<QMenu> menu = w.controller().contextMenuAt(w.pointOf(at + 1));
  QAction* first = w.item(*menu, "actSuggestion1");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text(), QStringLiteral("little"));
  EXPECT_EQ(w.item(*menu, "actSuggestion6"), nullptr);  // five at most
  ASSERT_NE(w.item(*menu, "actAddToDictionary"), nullptr);
  ASSERT_NE(w.item(*menu, "actIgnore"), nullptr);
  // The spelling items come first, then the editor's own.
  EXPECT_EQ(menu->actions().front(), first);
  first->trigger();
  EXPECT_EQ(w.f.editor()->toPlainText(), QStringLiteral("Today I wrote a little more."));
  EXPECT_EQ(w.f.state.EntryModified, 1);
  // "littel" and "little" both have six letters, so the same position still falls in the replaced
  // word.
  EXPECT_FALSE(w.controller().underlinedAt(at + 1));
  w.f.window->Record();
  // A stored entry is its date followed directly by its text. This shows that the replacement
  // reached the diary and not just the editor.
  EXPECT_EQ(w.f.storedEntries(1).back(), "03-15-1996Today I wrote a little more.");
}

TEST(SpellingInTheEditor, ASuggestionThatDoesNotFitIsRefusedOnTheLineUnderTheEditor) {
  // Words 100: the editor holds 804 characters, and this entry fills them.
  std::string text = "Today " + std::string(791, 'x') + " writen";
  // 6 characters for "Today ", 791 for the filling and 7 for " writen" make 804. If the texts
  // change, the filling has to change with them, or the entry no longer fills the editor exactly.
  ASSERT_EQ(text.size(), 804u);
  SpellingWindow w(Entries{{"03-15-1996", text}}, 100);
  ASSERT_EQ(w.f.editor()->storedLength(), 804);
  const int at = w.positionOf(QStringLiteral("writen"));
  std::unique_ptr<QMenu> menu = w.controller().contextMenuAt(w.pointOf(at + 1));
  QAction* written = w.item(*menu, "actSuggestion1");
  ASSERT_NE(written, nullptr);
  ASSERT_EQ(written->text(), QStringLiteral("written"));  // one character longer than the room
  QLabel* line = w.f.label("lblNotStored");
  ASSERT_NE(line, nullptr);
  EXPECT_FALSE(line->isVisible());
  written->trigger();
  // The new text would need 804 - 6 + 7 = 805 characters. A refusal has to leave the old word
  // whole: taking it out first and then failing to insert would show up as 798 here.
  EXPECT_EQ(w.f.editor()->storedLength(), 804);
  EXPECT_TRUE(w.f.editor()->toPlainText().endsWith(QStringLiteral(" writen")));
  EXPECT_TRUE(line->isVisible());
  // The expected wording comes from the same function the program uses, so a change of the text
  // needs no change here.
  EXPECT_EQ(line->text(), NotStoredText(NotStored{QString(), 1, false}));
  EXPECT_EQ(w.f.state.EntryModified, 0);
  // The next change of the text clears the line.
  QTextCursor c(w.f.editor()->document());
  c.movePosition(QTextCursor::End);
  w.f.editor()->setTextCursor(c);
  // A backspace shortens the text, so this change always fits and cannot bring up a new refusal.
  PressKey(w.f.editor(), Qt::Key_Backspace);
  EXPECT_FALSE(line->isVisible());
}

// Nothing can change on a permanent entry, so nothing is marked there and its
// menu is the editor's own; back on today's entry the marks come back.
TEST(SpellingInTheEditor, APermanentEntryIsNotCheckedAndTodaysIsAgain) {
  SpellingWindow w(Entries{{"03-14-1996", "Yesterday the diarry was quiet."},
                           {"03-15-1996", "Today I wrote a littel more."}});
  ASSERT_TRUE(w.controller().underlinedAt(w.positionOf(QStringLiteral("littel"))));
  w.f.button("cmdPrevious")->click();
  ASSERT_EQ(w.f.state.EntryEditable, 0);
  ASSERT_EQ(w.f.editor()->toPlainText(), QStringLiteral("Yesterday the diarry was quiet."));
  const int at = w.positionOf(QStringLiteral("diarry"));
  for (int p = 0; p < w.f.editor()->document()->characterCount(); ++p)
    EXPECT_FALSE(w.controller().underlinedAt(p)) << p;
  std::unique_ptr<QMenu> menu = w.controller().contextMenuAt(w.pointOf(at + 1));
  for (const char* name : {"actSuggestion1", "actNoSuggestions", "actAddToDictionary", "actIgnore"})
    EXPECT_EQ(w.item(*menu, name), nullptr) << name;
  EXPECT_FALSE(menu->actions().isEmpty());  // the editor's own items stay

  w.f.button("cmdNext")->click();
  ASSERT_EQ(w.f.state.EntryEditable, 1);
  EXPECT_TRUE(w.controller().underlinedAt(w.positionOf(QStringLiteral("littel"))));
  w.f.messages.verify();  // no "Permanent" box
}

TEST(SpellingInTheEditor, AddToDictionaryKeepsTheWordForLaterRuns) {
  SpellingWindow w(Entries{{"03-15-1996", "Today Quillbook wrote."}});
  const int at = w.positionOf(QStringLiteral("Quillbook"));
  std::unique_ptr<QMenu> menu = w.controller().contextMenuAt(w.pointOf(at + 1));
  w.item(*menu, "actAddToDictionary")->trigger();
  EXPECT_FALSE(w.controller().underlinedAt(at));
  // The word is in the file while the program still runs, so it does not depend on an orderly
  // exit.
  EXPECT_NE(w.dict.personalList().find("Quillbook"), std::string::npos);
  // A correct word has no spelling items.
  std::unique_ptr<QMenu> plain = w.controller().contextMenuAt(w.pointOf(1));
  // Position 1 lies in "Today", which the dictionary accepts through "today".
  EXPECT_EQ(w.item(*plain, "actIgnore"), nullptr);
}

// Enchant writes its lists with the process's umask: the program's own
// keeps a word list private even when the desktop's umask is 000.
TEST(Spelling, ThePersonalWordListIsPrivateWhateverTheUmask) {
  TestDictionary dict;
  const mode_t old = ::umask(0);
  UsePrivateUmask();
  {
    Spelling sp(MakeEnchantEngine());
    EXPECT_TRUE(sp.addToDictionary(QStringLiteral("Quillbook")));
  }
  ::umask(old);
  struct stat st {};
  ASSERT_EQ(::stat((dict.enchant.slash() + "qx_QB.dic").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Enchant's add says nothing when its list cannot be written (here the list's
// name is taken by a folder, which stops root too): the line under the
// editor says the word is not kept, and it counts as right for this run.
TEST(SpellingInTheEditor, AddToDictionaryThatIsNotKeptIsToldOnTheLineUnderTheEditor) {
  SpellingWindow w(Entries{{"03-15-1996", "Today Quillbook wrote."}});
  const std::string list = w.dict.enchant.slash() + "qx_QB.dic";
  std::filesystem::remove(list);  // the empty list Enchant made when it opened
  ASSERT_EQ(::mkdir(list.c_str(), 0700), 0);
  const int at = w.positionOf(QStringLiteral("Quillbook"));
  std::unique_ptr<QMenu> menu = w.controller().contextMenuAt(w.pointOf(at + 1));
  w.item(*menu, "actAddToDictionary")->trigger();
  EXPECT_FALSE(w.controller().underlinedAt(at));
  QLabel* line = w.f.label("lblNotStored");
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), QString::fromLatin1(app::msg::spelling::kNotInWordList)
                              .arg(QStringLiteral("Quillbook"), QString::fromStdString(list)));
  EXPECT_EQ(w.f.state.EntryModified, 0);
}

TEST(SpellingInTheEditor, CheckSpellingTurnsItOffAndOnAndIsRemembered) {
  SpellingWindow w;
  QAction* toggle = w.f.window->action(Command::Spelling);
  ASSERT_NE(toggle, nullptr);
  EXPECT_TRUE(toggle->isCheckable());
  EXPECT_TRUE(toggle->isEnabled());
  EXPECT_TRUE(toggle->isChecked());
  const int at = w.positionOf(QStringLiteral("littel"));
  toggle->trigger();
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_FALSE(w.controller().underlinedAt(at));
  // The choice is read through an engine that has no dictionary, which shows that wanted() reports
  // what was stored and does not depend on a language being there.
  EXPECT_FALSE(Spelling(std::make_unique<NoDictionaries>()).wanted());  // remembered off
  toggle->trigger();
  EXPECT_TRUE(toggle->isChecked());
  // The text was not touched in between, so turning the check on has to go over the entry already
  // shown.
  EXPECT_TRUE(w.controller().underlinedAt(at));
}

TEST(SpellingInTheEditor, WithoutADictionaryTheCommandIsDisabledAndSaysWhy) {
  TestDictionary dict;
  MainWindowFixture f;
  Spelling none(std::make_unique<NoDictionaries>());
  f.ctx.spelling = &none;
  f.window->useSpelling();
  f.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, {{"03-15-1996", "Today I wrote a littel more."}});
  f.open(1);
  QAction* toggle = f.window->action(Command::Spelling);
  EXPECT_FALSE(toggle->isEnabled());
  EXPECT_FALSE(toggle->isChecked());
  EXPECT_EQ(toggle->toolTip(), QString::fromLatin1(app::msg::spelling::kNoDictionary));
  auto* options = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuOptions"));
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->toolTipsVisible());
  EXPECT_FALSE(f.window->spelling()->underlinedAt(20));
}

TEST(SpellingInTheEditor, TheOptionsMnemonicsStayDistinct) {
  MainWindowFixture f;
  auto* options = f.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuOptions"));
  ASSERT_NE(options, nullptr);
  QString letters;
  for (QAction* a : options->actions()) {
    const QString t = a->text();
    const auto amp = t.indexOf(QLatin1Char('&'));
    if (a->isSeparator() || amp < 0) continue;
    const QChar letter = t.at(amp + 1).toLower();
    EXPECT_FALSE(letters.contains(letter)) << t.toStdString();
    letters += letter;
  }
  // The toggle keeps its L among them; the menu bar test holds the others.
  EXPECT_TRUE(letters.contains(QLatin1Char('l'))) << letters.toStdString();
}

TEST(SpellingInTheEditor, SettingsChoosesTheLanguageAmongTheInstalledOnes) {
  TestDictionary dict;
  WindowFixture f;
  f.addDiary("Ann Lee", "ANNLEE.QBJ");
  Spelling sp(MakeEnchantEngine());
  f.ctx.spelling = &sp;
  ASSERT_GE(sp.languages().size(), 1);
  OptionsDialog dlg(f.ctx);
  // The handler runs when the dialog of that name opens inside run(), and it has to close the
  // dialog, or run() would not come back.
  f.runner.on(QStringLiteral("frmOptions"), [&](QDialog& d) {
    auto* box = child<QComboBox>(d, "cboSpellingLanguage");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(box->currentText(), kTestLanguage);
    // The machine may have dictionaries of its own, so the count is compared with what the engine
    // reports and not with a fixed number.
    EXPECT_EQ(box->count(), sp.languages().size());
    // Alt+G reaches it; the choice is made and remembered at once.
    QTest::keyClick(&d, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), box);
    d.close();
  });
  f.runner.run(dlg);

  // Without a dictionary there is nothing to choose.
  Spelling none(std::make_unique<NoDictionaries>());
  // The context is switched before the second dialog is made, so that dialog is built with no
  // languages to offer.
  f.ctx.spelling = &none;
  OptionsDialog plain(f.ctx);
  f.runner.on(QStringLiteral("frmOptions"), [&](QDialog& d) {
    EXPECT_FALSE(child<QComboBox>(d, "cboSpellingLanguage")->isVisible());
    d.close();
  });
  f.runner.run(plain);
}

}  // namespace
}  // namespace qb::test
