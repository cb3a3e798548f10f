// The tool in German and French: its messages in the user's language, chosen
// as the program chooses it, while what the commands print as data stays the
// same bytes in every language.

#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "support/temp_dir.h"
#include "tell.h"
#include "tool/tool_fixture.h"
#include "tool_messages.h"

namespace qb::test {
namespace {

namespace msg = tool::msg;
using indep::Diary;
using indep::Entry;
using indep::Registry;
using indep::Row;

// A no-break space: French puts one before a colon or a semicolon.
#define NBSP "\xC2\xA0"

// The child's language comes from these alone: nothing of ours (the suite
// runs under LC_ALL=C.UTF-8) and no settings of the person running it.
std::vector<std::string> LanguageEnvironment(const std::string& config_home, std::vector<std::string> set) {
  // By the rule of ToolOptions::env a bare name unsets the variable, so the four language
  // variables start out absent in the child. XDG_CONFIG_HOME points at the test's own directory,
  // which keeps the settings file of whoever runs the suite out of the result.
  std::vector<std::string> env = {"LC_ALL", "LC_MESSAGES", "LANGUAGE", "LANG",
                                  "XDG_CONFIG_HOME=" + config_home};
  // The caller's settings follow the bare names, so for {"LANG=de_DE.UTF-8"} the list first clears
  // LANG and then sets it. Put in front, they would be cleared again when the list is applied in
  // order.
  env.insert(env.end(), set.begin(), set.end());
  return env;
}

// Two directories are kept apart: dir_ from ToolTest is the installation the tool reads, config_
// is the child's configuration home. config_ starts empty, so without ChooseInSettings the
// language depends on the environment alone.
class ToolLanguage : public ToolTest {
 protected:
  void SetUp() override {
    // Rows are counted from 1 on the command line, so Jo is 1, Bo 2 and Ann 3. No file is written
    // for GONE.QBJ: row 2 is the missing diary that the list, check and archive tests depend on.
    // Adding a row changes the "1 to 3" in the expected messages.
    WriteRegistry(Registry{.key = kMixedKey,
                           .rows = {Row{"JO.QBJ", "Jo", "", 100}, Row{"GONE.QBJ", "Bo", "", 100},
                                    Row{"LOCKED.QBJ", "Ann", "SECRET", 100}}});
    WriteDiary(
        "JO.QBJ", kMixedKey,
        Diary{.words = 100,
              .entries = {Entry{"03-01-1996", "Rain all day"}, Entry{"03-03-1996", "caf\xE9 at noon"}}});
    // The same code stands in Ann's registry row and in the diary itself. Only the prompt test
    // opens this diary; it types "secret" in small letters and expects to get in.
    WriteDiary("LOCKED.QBJ", kMixedKey,
               Diary{.words = 100, .password_code = "SECRET", .entries = {Entry{"04-01-1996", "hidden"}}});
  }

  // The options' own env is replaced, not extended, so extra variables must be passed through
  // `env`. The other options, such as input and terminal, go through unchanged.
  ToolRun ToolIn(std::vector<std::string> env, const std::vector<std::string>& args,
                 ToolOptions options = {}) {
    options.env = LanguageEnvironment(config_.path(), std::move(env));
    return Tool(args, options);
  }

  // The person's choice in the program's Settings, where the program keeps it.
  void ChooseInSettings(const std::string& tag) {
    // The configuration home is empty at this point, so the folder has to exist before the file
    // can be written. Call this before ToolIn: each run is a new process that finds only what is
    // on disk when it starts.
    std::filesystem::create_directories(config_.file("Quillbook"));
    WriteFile(config_.file("Quillbook/Quillbook.conf"), "[Interface]\nLanguage=" + tag + "\n");
  }

  TempDir config_;
};

// One command line and what it must say. An empty german or french string is a real expectation:
// nothing at all may appear on standard error. Standard output has no field, because the test
// takes it from an English run.
struct Said {
  const char* name;
  std::vector<std::string> args;
  int exit_code;
  std::string german;  // standard error
  std::string french;
};

// WithParamInterface is used instead of TestWithParam because ToolLanguage already brings in
// ::testing::Test, and a second copy of that base would make the fixture ambiguous.
class ToolSays : public ToolLanguage, public ::testing::WithParamInterface<Said> {};

// The English run is the yardstick for standard output, so a change in the data format needs no
// change in the table. Its standard error is not compared here.
TEST_P(ToolSays, ItsMessagesInTheLanguageAndItsDataAsInEnglish) {
  const Said& c = GetParam();
  const ToolRun english = ToolIn({"LANG=en_US.UTF-8"}, c.args);
  struct Language {
    const char* lang;
    // A reference is enough, since the parameter it points into outlives the loop.
    const std::string& err;
  };
  for (const Language& l : {Language{"LANG=de_DE.UTF-8", c.german}, Language{"LANG=fr_FR.UTF-8", c.french}}) {
    SCOPED_TRACE(l.lang);
    const ToolRun run = ToolIn({l.lang}, c.args);
    EXPECT_EQ(run.exit_code, c.exit_code) << Describe(run) << run.err;
    EXPECT_EQ(run.err, l.err);
    EXPECT_EQ(run.out, english.out) << "the data is the same bytes in every language";
  }
  // Checked for the yardstick too; otherwise three runs failing alike with empty output could pass
  // the comparison of the data.
  EXPECT_EQ(english.exit_code, c.exit_code);
}

// Some literals are split in mid-word on purpose. A \x escape takes in as many hex digits as
// follow it, so "\xA9" directly before "crivez" would swallow the c; closing the literal ends the
// escape. Letters such as t or h need no split. The exit codes show the scheme: 0 even with a
// warning, 1 for a search that finds nothing, 2 for a bad argument, row or command.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolSays,
    ::testing::Values(
        Said{"ListWarnsOfAMissingDiaryFile",
             {"list"},
             0,
             "quillbook-tool: Warnung: Tagebuch 2: die Tagebuchdatei GONE.QBJ kann nicht gelesen werden: sie "
             "existiert nicht.\n",
             "quillbook-tool" NBSP ": avertissement" NBSP ": journal 2" NBSP
             ": le fichier journal GONE.QBJ ne peut pas \xC3\xAAtre lu" NBSP ": il n'existe pas.\n"},
        Said{"DumpPrintsOnlyData", {"dump", "1"}, 0, "", ""},
        // The long dates of the headings are the diary's, not the language's.
        Said{"ExportAsMarkdownPrintsOnlyData", {"export", "1", "--format", "markdown"}, 0, "", ""},
        Said{"SearchPrintsOnlyData", {"search", "1", "RAIN"}, 0, "", ""},
        Said{"SearchFindingNothingSaysNothing", {"search", "1", "zebra"}, 1, "", ""},
        Said{"ExportNamesTheOptionAndTheForm",
             {"export", "1", "--to", "yesterday"},
             2,
             "quillbook-tool: \xE2\x80\x9Eyesterday\xE2\x80\x9C nach --to ist kein Datum; schreiben Sie es "
             "als "
             "mm-dd-yyyy.\n\xE2\x80\x9Equillbook-tool --help\xE2\x80\x9C gibt weitere Informationen.\n",
             "quillbook-tool" NBSP ": \xC2\xAB" NBSP "yesterday" NBSP
             "\xC2\xBB apr\xC3\xA8s --to n'est pas une "
             "date" NBSP "; \xC3\xA9"
             "crivez-la sous la forme mm-dd-yyyy.\nSaisissez \xC2\xAB" NBSP "quillbook-tool --help" NBSP
             "\xC2\xBB pour plus d'informations.\n"},
        Said{"NoSuchRowPutsBothNumbersInPlace",
             {"dump", "7"},
             2,
             "quillbook-tool: es gibt kein Tagebuch Nr. 7; die Tagebuchliste f\xC3\xBChrt Nr. 1 bis 3.\n",
             "quillbook-tool" NBSP ": il n'y a pas de journal n\xC2\xB0 7" NBSP
             "; la liste des journaux va du n\xC2\xB0 1 au n\xC2\xB0 3.\n"},
        Said{"AnUnknownCommandKeepsItsName",
             {"show"},
             2,
             "quillbook-tool: unbekannter Befehl \xE2\x80\x9Eshow\xE2\x80\x9C.\n\xE2\x80\x9Equillbook-tool "
             "--help\xE2\x80\x9C gibt weitere Informationen.\n",
             "quillbook-tool" NBSP ": commande inconnue \xC2\xAB" NBSP "show" NBSP
             "\xC2\xBB.\nSaisissez \xC2\xAB" NBSP "quillbook-tool --help" NBSP
             "\xC2\xBB pour plus d'informations.\n"}),
    [](const ::testing::TestParamInfo<Said>& info) { return std::string(info.param.name); });

// The folder "none" is never created. RunTool is called directly because Tool would put --dir with
// the fixture's own installation in front.
TEST_F(ToolLanguage, AReasonIsTranslatedInsideTheSentenceThatNamesTheFile) {
  // Given an installation folder without a registry
  const std::string missing = dir_.file("none");
  // When the tool is asked to list it in German
  const ToolRun run =
      RunTool({"--dir", missing, "list"}, {.env = LanguageEnvironment(config_.path(), {"LANG=de_DE.UTF-8"})});
  // Then the path stays as it is and the reason is German too
  EXPECT_EQ(run.err, "quillbook-tool: die Tagebuchliste " + missing +
                         "/GenInfo.qbg kann nicht gelesen werden: sie existiert nicht.\n");
}

TEST_F(ToolLanguage, AnArchivesRefusalNamesTheDiaryFileInTheLanguage) {
  // Given an installation whose second row names a diary file that is gone
  const std::string archive = config_.file("two.qba");
  // The path is built as the message shows it, directory and file name joined by a slash, since
  // the comparison is of the whole line.
  const std::string gone = dir_.path() + "/GONE.QBJ";
  // The expected text contains temporary paths known only once the fixture exists, so the cases
  // are a local array and not a parameter table built before the tests run.
  struct Case {
    const char* lang;
    std::string err;
  };
  const Case cases[] = {
      {"LANG=en_US.UTF-8",
       "quillbook-tool: the archive " + archive + " was not written: " + gone + ": not a regular file.\n"},
      {"LANG=de_DE.UTF-8", "quillbook-tool: die Archivdatei " + archive +
                               " wurde nicht geschrieben: " + gone + ": keine regul\xC3\xA4re Datei.\n"},
      {"LANG=fr_FR.UTF-8", "quillbook-tool" NBSP ": le fichier d'archive " + archive +
                               " n'a pas \xC3\xA9t\xC3\xA9 \xC3\xA9"
                               "crit" NBSP ": " +
                               gone + NBSP ": pas un fichier ordinaire.\n"},
  };
  // The three runs share one archive path. The check at the end of each pass therefore also
  // guarantees that the next language starts without a file there.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang);
    // When that row is archived
    const ToolRun run = ToolIn({c.lang}, {"archive", "--diary", "2", archive});
    // Then the refusal, its file name and its reason are in the language,
    // the path as it stands, and no archive is written
    EXPECT_EQ(run.exit_code, 2) << Describe(run);
    EXPECT_EQ(run.err, c.err);
    EXPECT_FALSE(std::filesystem::exists(archive));
  }
}

// The findings are what check prints on standard output, so here `out` differs between languages,
// unlike the data commands in ToolSays. The whole output is compared: Jo's diary and the locked
// one must add no line, and the locked one is checked without a password being given.
TEST_F(ToolLanguage, CheckReportsItsFindingsInTheLanguage) {
  const std::string german = ToolIn({"LANG=de_DE.UTF-8"}, {"check"}).out;
  const std::string french = ToolIn({"LANG=fr_FR.UTF-8"}, {"check"}).out;
  EXPECT_EQ(german, "GONE.QBJ (Tagebuch 2): kann nicht gelesen werden: sie existiert nicht\n");
  EXPECT_EQ(french, "GONE.QBJ (journal 2)" NBSP ": ne peut pas \xC3\xAAtre lu" NBSP ": il n'existe pas\n");
}

// What convert made is told in the language, the days it joined counted.
TEST_F(ToolLanguage, ConvertTellsWhatItWroteInTheLanguage) {
  // Both entries carry the date 2021-03-01, so 2 entries read become 1 day, and that day counts as
  // 1 joined. The two runs use the same output folder, so the French one starts with the German
  // run's TempFile.mrg already there.
  const TempDir journal;
  WriteFile(journal.file("j.txt"), "[2021-03-01 09:00] Morning\nWalk.\n\n[2021-03-01 18:30] Evening\nTea.\n");
  const std::string out = journal.subdir("out");
  const std::vector<std::string> args = {"convert", "--from", "jrnl", journal.file("j.txt"), "--to", out};
  const ToolRun german = ToolIn({"LANG=de_DE.UTF-8"}, args);
  const ToolRun french = ToolIn({"LANG=fr_FR.UTF-8"}, args);
  EXPECT_EQ(german.out, "2 Eintr\xC3\xA4ge gelesen, 1 Tag (1 zusammengef\xC3\xBChrt) nach " + out +
                            "/TempFile.mrg geschrieben\n");
  EXPECT_EQ(french.out,
            "2 entr\xC3\xA9"
            "es lues, 1 jour (regroup\xC3\xA9s" NBSP ": 1)" NBSP
            "; fichier \xC3\xA9"
            "crit" NBSP ": " +
                out + "/TempFile.mrg\n");
  // Joining the two strings tests both at once: the sum is empty only if each is. The report
  // belongs on standard output.
  EXPECT_EQ(german.err + french.err, "");
}

// What convert left out of a journal is the data layer's sentence about the
// day, translated whole with the characters and counts in their places.
struct LeftOutSaid {
  const char* lang;
  std::string err;
};

class ConvertLeftOutSaid : public ToolLanguage, public ::testing::WithParamInterface<LeftOutSaid> {};

// One journal holds both reasons for leaving something out: a snowman (the bytes E2 98 83), which
// a diary cannot store, and an entry dated 2999, which stays in the future whatever day the suite
// runs. Leaving something out is told but is no failure, hence exit code 0.
TEST_P(ConvertLeftOutSaid, EachDayLeftOutIsToldInTheLanguage) {
  const LeftOutSaid& c = GetParam();
  const TempDir journal;
  WriteFile(journal.file("j.txt"),
            "[2021-03-01 09:00] Morning\nWalk \xE2\x98\x83.\n\n[2999-03-01 18:30] Later\nTea.\n");
  const std::string out = journal.subdir("out");
  const ToolRun run = ToolIn({c.lang}, {"convert", "--from", "jrnl", journal.file("j.txt"), "--to", out});
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, c.err);
}

// The dates keep the form mm-dd-yyyy in each language: 2021-03-01 in the journal is told as
// 03-01-2021. The counts are 1, so these rows pin the singular forms.
INSTANTIATE_TEST_SUITE_P(
    Tool, ConvertLeftOutSaid,
    ::testing::Values(
        LeftOutSaid{
            "LANG=en_US.UTF-8",
            "quillbook-tool: 03-01-2021: left out what a diary cannot store, 1 character: \xE2\x98\x83\n"
            "quillbook-tool: 03-01-2999: dated after today, left out (1 entry)\n"},
        LeftOutSaid{
            "LANG=de_DE.UTF-8",
            "quillbook-tool: 03-01-2021: ausgelassen, was ein Tagebuch nicht speichern kann, 1 Zeichen: "
            "\xE2\x98\x83\n"
            "quillbook-tool: 03-01-2999: nach dem heutigen Tag datiert, ausgelassen (1 Eintrag)\n"},
        LeftOutSaid{"LANG=fr_FR.UTF-8",
                    "quillbook-tool" NBSP ": 03-01-2021" NBSP
                    ": omis ce qu'un journal ne peut pas enregistrer, 1 caract\xC3\xA8re" NBSP
                    ": \xE2\x98\x83\n"
                    "quillbook-tool" NBSP ": 03-01-2999" NBSP
                    ": dat\xC3\xA9 apr\xC3\xA8s aujourd'hui, omis (1 entr\xC3\xA9"
                    "e)\n"}),
    [](const ::testing::TestParamInfo<LeftOutSaid>& info) {
      // "LANG=" is five characters long, so the two from position 5 are the language:
      // "LANG=de_DE.UTF-8" gives "de". Test names must be unique within the suite, so a second row
      // for the same language would need another way of naming.
      return std::string(info.param.lang).substr(5, 2);
    });

// A journal convert cannot read: the reader's account of where and what is
// wrong is translated inside the sentence, the file's name and the text it
// found left as they are.
struct FaultSaid {
  const char* name;
  const char* lang;
  const char* form;
  const char* journal;  // the file's bytes
  // The message is held in two parts because the journal's temporary path, which stands between
  // them, is known only when the test runs.
  std::string before;   // standard error up to the file's path
  std::string after;    // and after it
};

class ConvertFaultSaid : public ToolLanguage, public ::testing::WithParamInterface<FaultSaid> {};

// The exit code is only required not to be 0; the exact message carries the test. The last check
// makes sure that a journal that cannot be read leaves no merge file behind.
TEST_P(ConvertFaultSaid, TheReadersFaultIsToldInTheLanguage) {
  const FaultSaid& c = GetParam();
  const TempDir journal;
  WriteFile(journal.file("j"), c.journal);
  const std::string out = journal.subdir("out");
  const ToolRun run = ToolIn({c.lang}, {"convert", "--from", c.form, journal.file("j"), "--to", out});
  EXPECT_NE(run.exit_code, 0);
  EXPECT_EQ(run.err, c.before + journal.file("j") + c.after);
  EXPECT_FALSE(std::filesystem::exists(out + "/TempFile.mrg"));
}

// 2021-02-30 has the shape of a date but is no day of the calendar, while "soon" lacks even the
// shape, and there the message adds the expected pattern. That pattern is translated as well:
// JJJJ-MM-TT in German, AAAA-MM-JJ in French. Lines and entries are counted from 1.
INSTANTIATE_TEST_SUITE_P(
    Tool, ConvertFaultSaid,
    ::testing::Values(
        FaultSaid{"TextEnglish", "LANG=en_US.UTF-8", "jrnl", "[2021-02-30 09:00] x\n",
                  "quillbook-tool: the journal cannot be read: ", ", line 1: 2021-02-30 is not a date\n"},
        FaultSaid{"TextGerman", "LANG=de_DE.UTF-8", "jrnl", "[2021-02-30 09:00] x\n",
                  "quillbook-tool: das Journal kann nicht gelesen werden: ",
                  ", Zeile 1: 2021-02-30 ist kein Datum\n"},
        FaultSaid{"TextFrench", "LANG=fr_FR.UTF-8", "jrnl", "[2021-02-30 09:00] x\n",
                  "quillbook-tool" NBSP ": le journal ne peut pas \xC3\xAAtre lu" NBSP ": ",
                  ", ligne 1" NBSP ": 2021-02-30 n'est pas une date\n"},
        FaultSaid{"JsonGerman", "LANG=de_DE.UTF-8", "jrnl-json", R"({"entries": [{"date": "soon"}]})",
                  "quillbook-tool: das Journal kann nicht gelesen werden: ",
                  ", Eintrag 1: \xE2\x80\x9Esoon\xE2\x80\x9C ist kein Datum (JJJJ-MM-TT)\n"},
        FaultSaid{"JsonFrench", "LANG=fr_FR.UTF-8", "jrnl-json", R"({"entries": [{"date": "soon"}]})",
                  "quillbook-tool" NBSP ": le journal ne peut pas \xC3\xAAtre lu" NBSP ": ",
                  ", entr\xC3\xA9"
                  "e 1" NBSP ": \xC2\xAB" NBSP "soon" NBSP "\xC2\xBB n'est pas une date (AAAA-MM-JJ)\n"}),
    [](const ::testing::TestParamInfo<FaultSaid>& info) { return std::string(info.param.name); });

// On a pseudo-terminal the child's output and error are one stream, so the prompt and the diary's
// text both arrive in `out`. The terminal turns each newline into \r\n. The typed password must
// not be in the output, which the exact comparison also proves.
TEST_F(ToolLanguage, ThePasswordPromptIsInTheLanguage) {
  const ToolRun run = ToolIn({"LANG=fr_FR.UTF-8"}, {"dump", "3"}, {.input = "secret\n", .terminal = true});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  EXPECT_EQ(run.out, "Mot de passe du journal de Ann" NBSP ": \r\n04-01-1996\thidden\r\n");
}

// Only three fragments are compared, so the wording of the rest can change freely. DIR, COMMAND
// and ARGUMENTS stay untranslated in the first line.
TEST_F(ToolLanguage, TheUsageIsInTheLanguage) {
  const ToolRun run = ToolIn({"LANG=de_DE.UTF-8"}, {"--help"});
  EXPECT_TRUE(run.out.starts_with("Aufruf: quillbook-tool [--dir DIR] COMMAND [ARGUMENTS]\n\n")) << run.out;
  EXPECT_NE(run.out.find("\n  list       eine Zeile je Tagebuch"), std::string::npos);
  EXPECT_NE(run.out.find("\nExit-Status: 0 Erfolg"), std::string::npos);
}

// first_words needs to reach only as far as the languages differ: "es gibt", ": il" after a
// no-break space, or "there is no diary". A null `settings` means that no settings file is written
// at all, which is not the same as an unknown choice in one.
struct Choice {
  const char* name;
  std::vector<std::string> env;
  const char* settings;  // the language chosen in Settings, or nullptr
  const char* first_words;
};

class ToolChooses : public ToolLanguage, public ::testing::WithParamInterface<Choice> {};

// Row 7 is beyond the three rows, so the command fails with a message whatever the language, and
// that message shows which one was chosen.
TEST_P(ToolChooses, TheLanguageAsTheProgramChoosesIt) {
  const Choice& c = GetParam();
  if (c.settings != nullptr) ChooseInSettings(c.settings);
  const ToolRun run = ToolIn(c.env, {"dump", "7"});
  EXPECT_TRUE(run.err.starts_with(c.first_words)) << run.err;
}

// Each row sets sources against each other. LC_ALL, LC_MESSAGES and LANGUAGE each win over LANG,
// and a choice in Settings wins over LANG, even when it is English. A LANGUAGE list is walked from
// the left: es:it:de passes over es and it, which have no translation, and ends at de. A choice of
// "xx" counts as none, so LANG decides.
INSTANTIATE_TEST_SUITE_P(
    Tool, ToolChooses,
    ::testing::Values(
        Choice{"FromLang", {"LANG=de_DE.UTF-8"}, nullptr, "quillbook-tool: es gibt"},
        Choice{"AnotherCountrySameLanguage", {"LANG=de_AT.UTF-8"}, nullptr, "quillbook-tool: es gibt"},
        Choice{"LcAllOverLang",
               {"LANG=de_DE.UTF-8", "LC_ALL=fr_FR.UTF-8"},
               nullptr,
               "quillbook-tool" NBSP ": il"},
        Choice{"LcMessagesOverLang",
               {"LANG=fr_FR.UTF-8", "LC_MESSAGES=de_DE.UTF-8"},
               nullptr,
               "quillbook-tool: es gibt"},
        Choice{"LanguageListFirst",
               {"LANG=de_DE.UTF-8", "LANGUAGE=fr:de"},
               nullptr,
               "quillbook-tool" NBSP ": il"},
        Choice{"LanguageListSkipsWhatWeLack",
               {"LANG=en_US.UTF-8", "LANGUAGE=es:it:de"},
               nullptr,
               "quillbook-tool: es gibt"},
        Choice{"NoTranslationIsEnglish", {"LANG=es_ES.UTF-8"}, nullptr, "quillbook-tool: there is no diary"},
        Choice{"TheSettingsChoiceWins", {"LANG=fr_FR.UTF-8"}, "de", "quillbook-tool: es gibt"},
        Choice{"EnglishChosenInSettings", {"LANG=de_DE.UTF-8"}, "en", "quillbook-tool: there is no diary"},
        Choice{"AnUnknownChoiceIsAutomatic", {"LANG=fr_FR.UTF-8"}, "xx", "quillbook-tool" NBSP ": il"}),
    [](const ::testing::TestParamInfo<Choice>& info) { return std::string(info.param.name); });

// The expected text is made in the test's own process, where no lookup is set, with the same row
// and row count as in the child. This ties the tool's English output to the message function and
// not to a copied string.
TEST_F(ToolLanguage, EnglishIsTheSameBytesAsWithoutAnyLanguage) {
  const ToolRun run = ToolIn({"LANG=en_GB.UTF-8"}, {"dump", "7"});
  EXPECT_EQ(run.err, msg::NoSuchRow(7, 3));
}

// The installed layout: the program's translations beside its other data.
TEST_F(ToolLanguage, AnInstalledToolFindsTheTranslationsItIsInstalledWith) {
  namespace fs = std::filesystem;
  // A small installation tree is built: the binary in bin, the catalogue in
  // share/quillbook/translations. The names and the distance between the two folders matter, since
  // the copied tool is told nothing about where its translations are.
  const TempDir prefix;
  const fs::path built(QB_TOOL_PATH);
  fs::create_directories(prefix.file("bin"));
  fs::create_directories(prefix.file("share/quillbook/translations"));
  fs::copy_file(built, prefix.file("bin/quillbook-tool"));
  // In the build tree the catalogues are in a folder next to the binary's own. copy_file throws if
  // its source is absent, so an unbuilt catalogue fails the test here and not as a puzzling
  // English message later.
  fs::copy_file(built.parent_path() / "../translations/quillbook_de.qm",
                prefix.file("share/quillbook/translations/quillbook_de.qm"));
  ToolOptions options{.env = LanguageEnvironment(config_.path(), {"LANG=de_DE.UTF-8"})};
  // Runs the copy in place of the default binary; without this line the new layout would not be
  // tested.
  options.program = prefix.file("bin/quillbook-tool");
  const ToolRun run = RunTool({"--dir", dir_.path(), "dump", "7"}, options);
  EXPECT_TRUE(run.err.starts_with("quillbook-tool: es gibt")) << run.err;
}

// --- The filling of a translated template ----------------------------------

// A translation that turns sentences round, to show that pieces go where the
// translated template puts them.
std::string TurnedRound(const char* source) {
  // Made a string so that the comparisons are by content and not by pointer. A template must match
  // in full, with its placeholders still unfilled. The empty result at the end means "no
  // translation", and Localized then keeps the English.
  const std::string s(source);
  if (s == "the diary file %1 cannot be read: %2.") return "%2 -- %1!";
  if (s == "it does not exist") return "gone";
  if (s == "quillbook-tool: %1") return "[%1]";
  return "";
}

// The lookup stays in force until it is replaced, so TearDown must take it away again. A test that
// expects plain English, such as the one without a lookup below, would otherwise depend on the
// order of the tests.
class Lookup : public ::testing::Test {
 protected:
  void SetUp() override { tool::UseTemplateLookup(&TurnedRound); }
  void TearDown() override { tool::UseTemplateLookup(nullptr); }
};

// Traced from the inside: the reason becomes "gone", the sentence "%2 -- %1!" becomes "gone -- it
// does not exist!", and the outer "[%1]" puts the brackets round it. The file name equals a
// translatable reason, yet comes out unchanged. The newline is outside the translated template.
TEST_F(Lookup, PiecesGoWhereTheTranslationPutsThemAndNamesStayAsTheyAre) {
  // A file named like a reason is a name, never looked up.
  EXPECT_EQ(tool::Localized(msg::DiaryUnreadable("it does not exist", msg::Reason(53))),
            "[gone -- it does not exist!]\n");
}

// The fallback works for each template by itself. The password sentence has no translation and
// stays English, while the frame around it is still translated to brackets.
TEST_F(Lookup, ATextWithoutTranslationIsItsEnglish) {
  const tool::Text text = msg::problem::AtRecord(12);
  EXPECT_EQ(tool::Localized(text), "record 12");
  EXPECT_EQ(tool::Localized(msg::WrongPassword()), "[the password is not correct.]\n");
}

TEST(Localized, WithoutALookupItIsTheEnglishByteForByte) {
  // The file name contains "%2" on purpose. If names were put in first and the result searched
  // again for placeholders, the record number 3 would land inside the name.
  const tool::Text text = msg::RecordUnreadable("A%2.QBJ", 3, msg::Reason(59));
  EXPECT_EQ(tool::Localized(text), static_cast<const std::string&>(text));
  EXPECT_EQ(
      text,
      "quillbook-tool: A%2.QBJ: record 3 cannot be read: a length field is longer than its record; it is "
      "left out.\n");
}

// --- The catalogues -----------------------------------------------------------

std::string ReadAll(const std::string& path) {
  // A file that cannot be opened gives an empty string and no error; the catalogue test notices
  // this through its count of messages.
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A set, because a translation may reorder or repeat placeholders: "%2 -- %1!" and "%1: %2" both
// give {%1, %2}. Only one digit is read, so "%12" counts as "%1".
std::set<std::string> PlaceholdersOf(const std::string& text) {
  std::set<std::string> found;
  // Written as i + 1 < size, because size() - 1 would wrap round to a huge number for an empty
  // text.
  for (size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(text.substr(i, 2));
  return found;
}

// The text between `open` (up to its '>') and `close` from `*at` on; `*at`
// moves past it. Empty at the end.
std::optional<std::string> Element(const std::string& xml, const std::string& open, const std::string& close,
                                   size_t* at) {
  // On "<source>Hi</source>" from 0, the body starts at 8, the end is found at 10, and *at becomes
  // 19. When nothing is found, *at stays where it was.
  const size_t start = xml.find(open, *at);
  if (start == std::string::npos) return std::nullopt;
  // `open` is passed without its '>' so that an element with attributes is found too; the text
  // begins after the '>' that closes the opening tag.
  const size_t body = xml.find('>', start) + 1;
  const size_t end = xml.find(close, body);
  *at = end + close.size();
  return xml.substr(body, end - body);
}

// Both calls to Element advance the same position, so each source is paired with the first
// translation after it. A lost placeholder would drop a name or number from the message, and an
// added one would have nothing to fill it.
TEST(Catalogue, EveryTranslationKeepsThePlaceholdersOfItsTemplate) {
  for (const char* language : {"de", "fr"}) {
    SCOPED_TRACE(language);
    const std::string ts = ReadAll(std::string(QB_TRANSLATIONS_DIR) + "/quillbook_" + language + ".ts");
    size_t messages = 0, at = 0;
    while (const auto source = Element(ts, "<source", "</source>", &at)) {
      const auto translation = Element(ts, "<translation", "</translation>", &at);
      // Stops the test at once, since *translation is read below and would be invalid without a
      // value.
      ASSERT_TRUE(translation) << *source;
      ++messages;
      EXPECT_EQ(PlaceholdersOf(*translation), PlaceholdersOf(*source)) << *source;
    }
    // Without a lower limit, an empty or unreadable catalogue would pass, as the loop would then
    // compare nothing.
    EXPECT_GT(messages, 500u) << "the catalogue was read";
  }
}

}  // namespace
}  // namespace qb::test
