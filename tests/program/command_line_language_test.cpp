// What the built program says on the terminal about its command line, in
// German and French: before Qt starts, without a display, and with one.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "tool/independent_writer.h"
#include "tool/tool_runner.h"

namespace qb::test {
namespace {

// The two UTF-8 bytes of a no-break space, as a macro so that it joins the string literals beside
// it. The French texts have it before a colon or semicolon and inside the quotation marks, where a
// plain space would fail the comparison.
#define NBSP "\xC2\xA0"

// One command line with the exit status and the first line expected in each language; the status
// does not depend on the language.
struct Said {
  const char* name;
  std::vector<std::string> args;
  bool display;  // run on the offscreen platform, else with no display at all
  int exit_code;
  std::string german;  // the first line, of standard output for --help, else of standard error
  std::string french;
};

class ProgramSays : public ::testing::TestWithParam<Said> {
 protected:
  // Qt warns on standard error about a runtime directory that others can enter, and that warning
  // would take the place of the first line compared here.
  ProgramSays() { ::chmod(runtime_.path().c_str(), 0700); }

  // Runs the case's command line with LANG as the one setting that picks the language: LC_ALL,
  // LC_MESSAGES and LANGUAGE would override it, so they are listed without a value, to be unset.
  // The display variables go the same way, which leaves a case without "-platform offscreen" no
  // screen to find.
  ToolRun Run(const std::string& lang) const {
    std::vector<std::string> args = GetParam().args;
    if (GetParam().display) args.insert(args.begin(), {"-platform", "offscreen"});
    return RunTool(args,
                   {.cwd = home_.path(),
                    .timeout_ms = 30000,
                    .env = {"HOME=" + home_.path(), "XDG_CONFIG_HOME=" + home_.file("config"),
                            "XDG_RUNTIME_DIR=" + runtime_.path(), "LC_ALL", "LC_MESSAGES", "LANGUAGE",
                            "LANG=" + lang, "QUILLBOOK_DIR", "QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"},
                    .program = QB_PROGRAM_PATH});
  }

  // Fresh for each case, so no settings or installation of the user running the tests can change
  // what the program says.
  TempDir home_, runtime_;
};

// Without a newline, find gives npos and substr returns the whole text, so empty output gives an
// empty line and not an exception.
std::string FirstLine(const std::string& text) {
  return text.substr(0, text.find('\n'));
}

TEST_P(ProgramSays, InTheLanguageOfTheDesktop) {
  const Said& c = GetParam();
  struct Language {
    const char* lang;
    // Refers to a string of the test's parameter, which outlives the loop.
    const std::string& first_line;
  };
  for (const Language& l : {Language{"de_DE.UTF-8", c.german}, Language{"fr_FR.UTF-8", c.french}}) {
    SCOPED_TRACE(l.lang);
    const ToolRun run = Run(l.lang);
    EXPECT_EQ(run.exit_code, c.exit_code) << Describe(run) << run.err;
    // The case's own arguments are compared, before Run adds the platform option. Only the first
    // line counts, as a refusal is followed by the usage.
    EXPECT_EQ(FirstLine(c.args == std::vector<std::string>{"--help"} ? run.out : run.err), l.first_line)
        << run.err;
  }
}

// Some literals are split after an escape because \x takes in every hex digit that follows: "\xA4"
// directly before "che" would read the c as part of the number.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramSays,
    ::testing::Values(
        Said{"TheUsage",
             {"--help"},
             false,
             0,
             "Aufruf: quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR] [Qt-Optionen]",
             "Utilisation" NBSP ": quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR] [options Qt]"},
        Said{"NoDisplay",
             {},
             false,
             1,
             "quillbook: keine Anzeige gefunden; starten Sie Quillbook auf einer Arbeitsfl\xC3\xA4"
             "che oder mit "
             "\xE2\x80\x9E-platform offscreen\xE2\x80\x9C oder \xE2\x80\x9E-platform vnc\xE2\x80\x9C.",
             "quillbook" NBSP ": aucun affichage trouv\xC3\xA9" NBSP
             "; lancez Quillbook sur un bureau, ou avec "
             "\xC2\xAB" NBSP "-platform offscreen" NBSP "\xC2\xBB ou \xC2\xAB" NBSP "-platform vnc" NBSP
             "\xC2\xBB."},
        // Qt's own words, from Debian's translations of Qt.
        Said{"AnUnknownOptionWithoutADisplay",
             {"--bogus"},
             false,
             2,
             "quillbook: Unbekannte Option 'bogus'.",
             "quillbook" NBSP ": Option inconnue \"bogus\"."},
        Said{"ALeftOverArgument",
             {"diary.QBJ"},
             true,
             2,
             "quillbook: unerwartetes Argument \xE2\x80\x9E"
             "diary.QBJ\xE2\x80\x9C.",
             "quillbook" NBSP ": argument inattendu \xC2\xAB" NBSP "diary.QBJ" NBSP "\xC2\xBB."},
        Said{"AnEmptyDir",
             {"--dir", ""},
             true,
             2,
             "quillbook: --dir braucht danach einen Ordnernamen.",
             "quillbook" NBSP ": --dir doit \xC3\xAAtre suivi d'un nom de dossier."}),
    [](const ::testing::TestParamInfo<Said>& info) { return std::string(info.param.name); });

// What the start tells on the terminal is the window's own line, in its language.
TEST(ProgramStartSays, WhatItKeptOfAnEarlierRunInTheLanguageOfTheWindow) {
  struct Language {
    const char* lang;
    // The whole of standard error, newline included, not just its first line.
    std::string told;
  };
  const Language languages[] = {
      {"de_DE.UTF-8",
       "quillbook: .ANN.drf.tmp-0123456789abcdef aus einem fr\xC3\xBCheren Lauf bleibt erhalten: sie wird "
       "vielleicht noch gebraucht\n"},
      {"fr_FR.UTF-8", "quillbook" NBSP ": .ANN.drf.tmp-0123456789abcdef, laiss\xC3\xA9 par une ex\xC3\xA9"
                      "cution pr\xC3\xA9"
                      "c\xC3\xA9"
                      "dente, est conserv\xC3\xA9" NBSP ": il peut encore servir\n"}};
  for (const Language& l : languages) {
    SCOPED_TRACE(l.lang);
    // New folders for each language, so the second run meets the same leftover file as the first,
    // whatever the first run did.
    TempDir home, runtime;
    ::chmod(runtime.path().c_str(), 0700);
    // Has to be this name under HOME: with no --dir and QUILLBOOK_DIR unset, that is where the
    // program looks.
    const std::string dir = home.file("Quillbook");
    ::mkdir(dir.c_str(), 0700);
    // A registry with no diaries lets the program open without a prompt; lacking one, it would ask
    // the first-run questions and wait until the timeout.
    WriteFile(dir + "/GenInfo.qbg",
              indep::RegistryBytes(
                  indep::Registry{.key = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4}}));
    // The only copy of typed text: its draft is missing, so the start keeps it.
    WriteFile(dir + "/.ANN.drf.tmp-0123456789abcdef", "typed text");
    // QUILLBOOK_QUIT_WHEN_SHOWN ends the program once its window is up, so the start is run in
    // full and still exits with 0.
    const ToolRun run = RunTool({"-platform", "offscreen"},
                                {.cwd = home.path(),
                                 .timeout_ms = 30000,
                                 .env = {"HOME=" + home.path(), "XDG_CONFIG_HOME=" + home.file("config"),
                                         "XDG_RUNTIME_DIR=" + runtime.path(), "LC_ALL", "LC_MESSAGES",
                                         "LANGUAGE", std::string("LANG=") + l.lang, "QUILLBOOK_DIR",
                                         "QT_QPA_PLATFORM", "QUILLBOOK_QUIT_WHEN_SHOWN=1"},
                                 .program = QB_PROGRAM_PATH});
    EXPECT_EQ(run.exit_code, 0) << Describe(run) << run.err;
    // Compared whole, so a second telling or any other warning fails the test too.
    EXPECT_EQ(run.err, l.told);
  }
}

}  // namespace
}  // namespace qb::test
