// The language of the windows: which one a setting and a desktop give, the
// locale its dates and numbers follow, and a message made from pieces shown
// whole in it.

#include "platform/qt/language.h"

#include <QDate>
#include <QLineEdit>

#include <gtest/gtest.h>

#include "platform/message_service.h"
#include "platform/qt/long_date.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"
#include "support/qt_language.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

// These tests check how a language is picked and what then appears in it: locales, messages, date
// hints, long dates and numbers. The picking and locale tests pass in the desktop's settings, so
// the machine's own do not matter. The others switch language with a ScopedLanguage, which lasts
// until its block ends and then gives back the one before. Texts are asked for again after each
// switch, so one Message can be read in several languages.
struct PickRow {
  const char* name;
  const char* choice;
  QStringList desktop;
  const char* picked;
};

class PickLanguageTest : public ::testing::TestWithParam<PickRow> {};

TEST_P(PickLanguageTest, TakesTheChoiceElseTheFirstDesktopLanguageWeHave) {
  EXPECT_EQ(PickLanguage(QString::fromLatin1(GetParam().choice), GetParam().desktop).toStdString(),
            GetParam().picked);
}

// The region is ignored and may follow a hyphen or an underscore: de-AT gives de, fr_CA gives fr.
// The desktop's list is taken in order, so it-IT is passed over for fr-FR, while en-GB ends the
// search before de is reached. An unknown choice such as xx falls through to that list.
INSTANTIATE_TEST_SUITE_P(
    Rows, PickLanguageTest,
    ::testing::Values(
        PickRow{.name = "automatic_german_desktop", .choice = "", .desktop = {"de-DE", "de"}, .picked = "de"},
        PickRow{.name = "automatic_austrian_desktop", .choice = "", .desktop = {"de-AT"}, .picked = "de"},
        PickRow{.name = "automatic_canadian_french", .choice = "", .desktop = {"fr_CA"}, .picked = "fr"},
        PickRow{.name = "a_language_we_lack_then_one_we_have",
                .choice = "",
                .desktop = {"it-IT", "fr-FR"},
                .picked = "fr"},
        PickRow{
            .name = "english_first_stays_english", .choice = "", .desktop = {"en-GB", "de"}, .picked = "en"},
        PickRow{.name = "nothing_we_have_is_english", .choice = "", .desktop = {"ja-JP"}, .picked = "en"},
        PickRow{.name = "the_c_locale_is_english", .choice = "", .desktop = {"C"}, .picked = "en"},
        PickRow{
            .name = "the_choice_wins_over_the_desktop", .choice = "fr", .desktop = {"de-DE"}, .picked = "fr"},
        PickRow{.name = "english_chosen_on_a_german_desktop",
                .choice = "en",
                .desktop = {"de-DE"},
                .picked = "en"},
        PickRow{.name = "an_unknown_choice_is_automatic", .choice = "xx", .desktop = {"de"}, .picked = "de"}),
    RowName());

TEST(LocaleFor, DatesFollowTheWindowsLanguageNeverTheDesktopsAlone) {
  // Where the languages differ, the windows' language wins: English windows on a German desktop
  // get an English locale. The last row is the exception, as a C desktop keeps its C locale under
  // English windows.
  struct Case {
    const char* language;
    QLocale desktop;
    QLocale::Language shown;
  } cases[] = {
      {"en", QLocale(QLocale::German, QLocale::Germany), QLocale::English},
      {"de", QLocale(QLocale::English, QLocale::UnitedStates), QLocale::German},
      {"fr", QLocale(QLocale::French, QLocale::Canada), QLocale::French},
      {"en", QLocale::c(), QLocale::C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    EXPECT_EQ(LocaleFor(QString::fromLatin1(c.language), c.desktop).language(), c.shown);
  }
  // The desktop's own country stays where the language matches it.
  EXPECT_EQ(LocaleFor(QStringLiteral("fr"), QLocale(QLocale::French, QLocale::Canada)).territory(),
            QLocale::Canada);
}

TEST(Languages, AMessageFromPiecesIsTranslatedWholeWithItsPiecesInPlace) {
  // The owner's name goes in as a single byte, EB, and comes out below as the UTF-8 pair C3 AB, so
  // the filling also converts the character set.
  const Message m =
      MakeMessage(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1's diary is already open."), {"Zo\xEB"}),
                  ErrorTitle(61), Icon::Information);
  EXPECT_EQ(MessageText(m).toStdString(), "Zo\xC3\xAB's diary is already open.") << "English as typed";
  EXPECT_EQ(MessageTitle(m).toStdString(), "Error  61");
  {
    ScopedLanguage german(QStringLiteral("de"));
    // Stops the test if the translation did not load; the comparisons below would otherwise fail
    // for a less obvious reason.
    ASSERT_TRUE(german.loaded());
    // The literal is split after B6 because a hex escape takes in every hex digit that follows,
    // and the next letters are f.
    EXPECT_EQ(MessageText(m).toStdString(),
              "Das Tagebuch von Zo\xC3\xAB ist bereits ge\xC3\xB6"
              "ffnet.");
    EXPECT_EQ(MessageTitle(m).toStdString(), "Fehler  61");
    // A text changed after it was filled is shown as it stands.
    Message changed = m;
    // The added mark means the text no longer matches what was filled in, so it is shown in
    // English even while German is in use.
    changed.text += "!";
    EXPECT_EQ(MessageText(changed).toStdString(), "Zo\xC3\xAB's diary is already open.!");
  }
  {
    ScopedLanguage french(QStringLiteral("fr"));
    ASSERT_TRUE(french.loaded());
    EXPECT_EQ(MessageText(m).toStdString(), "Le journal de Zo\xC3\xAB est d\xC3\xA9j\xC3\xA0 ouvert.");
  }
  EXPECT_EQ(LanguageInUse().toStdString(), "en") << "the language before comes back";
}

TEST(Languages, AUsersTextIsNeverLookedUp) {
  ScopedLanguage german(QStringLiteral("de"));
  ASSERT_TRUE(german.loaded());
  // A diary owner called like a caption keeps the name.
  EXPECT_EQ(Translated(Phrase::Fill(QB_TR_NOOP("Quillbook", "%1's diary is"), {"&Cancel"})).toStdString(),
            "Das Tagebuch von &Cancel ist");
  // The same characters are treated in three ways: as a piece filled into a phrase and as a
  // verbatim phrase they stay untouched, and only as a plain phrase are they looked up.
  EXPECT_EQ(Translated(Phrase::Verbatim("&Cancel")).toStdString(), "&Cancel");
  EXPECT_EQ(Translated(Phrase("&Cancel")).toStdString(), "&Abbrechen");
}

TEST(Languages, DateBoxesShowTheirOrderInTheLettersOfTheLanguage) {
  // Only the letters change: the order stays month, day, year in all three languages, so a German
  // box shows MM-TT-JJJJ and not the day first.
  struct Case {
    const char* language;
    const char* shown;
  } cases[] = {{"en", "MM-DD-YYYY"}, {"de", "MM-TT-JJJJ"}, {"fr", "MM-JJ-AAAA"}};
  for (const Case& c : cases) {
    ScopedLanguage language(QString::fromLatin1(c.language));
    QLineEdit box;
    ShowDateFormat(&box);
    EXPECT_EQ(box.placeholderText().toStdString(), c.shown) << c.language;
    EXPECT_EQ(box.toolTip().toStdString(), c.shown) << c.language;
  }
}

TEST(Languages, LongDatesAreInTheLanguageOfTheWindows) {
  {
    ScopedLanguage german(QStringLiteral("de"));
    // The stored form has the month first, so 01-03 is the third of January and not the first of
    // March.
    EXPECT_EQ(LongDateText("01-03-2027").toStdString(), "Sonntag, 3. Januar 2027");
    EXPECT_EQ(NumberText(12345).toStdString(), "12.345");
  }
  {
    ScopedLanguage french(QStringLiteral("fr"));
    EXPECT_EQ(LongDateText("01-03-2027").toStdString(), "dimanche 3 janvier 2027");
  }
  // Both blocks have ended, so the comma of English grouping is back in place of the German point.
  EXPECT_EQ(NumberText(12345).toStdString(), "12,345");
}

}  // namespace
}  // namespace qb::test
