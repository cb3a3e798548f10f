// The new-diary wizard driven through its real controls: focus moves run its
// steps, the messages are scripted, and the results are read from the fields,
// the open-diary state and the bytes on disk.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStyle>
#include <algorithm>
#include <cstdio>
#include <ostream>

#include "data/diary_header.h"
#include "data/entries.h"
#include "data/messages.h"
#include "platform/fault_env.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/admin/new_file_fixture.h"
#include "ui/colours.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

using test::Exists;
using test::kStepControls;
using test::NewFileFixture;
namespace m = admin::msg::new_file;

// Drives NewFileDialog by keystrokes, clicks and focus moves, since moving from one control to
// another is what runs a step's checks. After a move a test reads which control has the focus,
// which of the seven indicators is shown and what the fields hold. walkToStep() and walkThrough()
// fill the earlier steps, and a box must be scripted in fx.messages before the move or click that
// raises it. Tests that create a diary compare three places: the diary file, the registry on disk
// and fx.state in memory. The array below gives the controls in their expected Tab order.
constexpr const char* kControls[] = {"txtEnterName", "txtUserFileName",   "txtMaxWords",
                                     "txtPassword",  "txtPasswordAgain",  "cmdNewFileOK",
                                     "cmdReinstate", "cmdCreateNewCancel"};

// The header a new diary of 250 words with the password SECRET starts with.
const std::string kNewHeader = std::string(" 0   ") + "SECRET         " + "250 " +
                               "MS Sans Serif                           " + "10   " + "False" + "False" +
                               "False" + "False" + "1         ";

using WizardOpening = NewFileFixture;

TEST_F(WizardOpening, StartsAfreshWithOnlyTheNameStepShown) {
  dialog = std::make_unique<NewFileDialog>(fx.ctx);
  for (int n = 1; n <= 7; ++n)
    EXPECT_TRUE(dialog->findChild<QFrame*>(QStringLiteral("shpBox%1").arg(n))->isHidden()) << n;
  openWizard();

  EXPECT_EQ(dialog->objectName(), "frmNewFile");
  EXPECT_EQ(dialog->windowTitle(), "Create a New Diary");
  EXPECT_EQ(focusName(), "txtEnterName");
  EXPECT_EQ(shownIndicators(), std::vector<int>{1});
  EXPECT_EQ(text("txtEnterName"), "");
  // With no name there is nothing to propose, so only the extension stands in the field.
  EXPECT_EQ(text("txtUserFileName"), ".QBJ");
  EXPECT_EQ(text("txtMaxWords"), "250");
  EXPECT_EQ(text("txtPassword"), "");
  EXPECT_EQ(text("txtPasswordAgain"), "");
  EXPECT_FALSE(button("cmdNewFileOK")->isEnabled());
  EXPECT_FALSE(button("cmdReinstate")->isEnabled());
  EXPECT_TRUE(button("cmdCreateNewCancel")->isEnabled());
  // The folder is whatever temporary one the test runs in: shown whole when
  // it fits, else its end after an ellipsis (the next test), whole in the tip.
  QLabel* directory = find<QLabel>("lblDirectory");
  const QString whole = QDir::toNativeSeparators(QString::fromStdString(fx.state.AppPath));
  EXPECT_EQ(directory->toolTip(), whole);
  // In the shortened form the first character is the ellipsis, so mid(1) is the part that must
  // match the end of the path.
  const QString shown = directory->text();
  EXPECT_TRUE(shown == whole || (shown.startsWith(QChar(0x2026)) && whole.endsWith(shown.mid(1))))
      << shown.toStdString();
}

TEST_F(WizardOpening, ShowsItsTextsExactly) {
  openWizard();
  const std::pair<const char*, const char*> labels[] = {
      {"lblEnterName", "Please enter your name:"},
      {"lblUserFileName", "Your diary file will be saved as:"},
      {"lblMaxWords", "Enter the average maximum number of words allowed per diary entry:"},
      {"lblPassword", "Please enter a password:"},
      {"lblPasswordAgain", "Please enter password again:"},
      {"lblInstr1", "Click 'Create New' if this is a new diary."},
      {"lblInstr2",
       "Click 'Reinstate' to re-activate a diary file. (See 'Reinstating a Diary File' in 'Help' on the main "
       "menu "
       "bar before clicking 'Reinstate'.)"},
      {"lblInstr3", "Click 'Cancel' to exit this procedure."},
      {"lblStep1", "Step #1:"},
      {"lblStep4", "Step #4:"},
      {"lblStep6", "Step #6:"},
      {"lblStep1Instr",
       "To make your new diary, you must enter your name now.  You may enter your full name or just your "
       "first "
       "name if you like, then press 'Enter.'"},
      {"lblStep2Instr",
       "Quillbook has created a diary file name for you already. To accept it, press 'Enter' now.  You may "
       "change it if you like, then press 'Enter'."},
      {"lblStep3Instr",
       "Quillbook uses the 'maximum average number of words' setting to determine the most words you will "
       "enter per diary entry (on average).  The default is 250 words.  Just press 'Enter' to accept this "
       "setting, or change it then press 'Enter'.  (The default setting is a good one to start with, you can "
       "always change it later.  See 'Reconfiguring a Diary File' in 'Help'.)"},
      {"lblStep4Instr",
       "Enter a password now, then press 'Enter'.  Without a password, anyone can open and read your diary.  "
       "(If you don't want one, just press 'Enter'.)"},
      {"lblStep5Instr",
       "Enter your password again, then press 'Enter'.  This is to verify that you entered your password "
       "correctly.  If you didn't enter one, just press 'Enter'."},
      {"lblStep6Instr",
       "You're done!  Just click the button marked 'Create New' below and you can immediately begin using "
       "your "
       "diary."},
      {"lblReinstateInstr",
       "Click this button to reinstate a diary.  See 'Reinstating a Diary File' in 'Help' on the menu bar of "
       "Quillbook's main entry screen for information on this procedure."},
  };
  // The labels of the later steps are read while still hidden, so the wizard need not be walked
  // through to check them.
  for (const auto& [name, expected] : labels) EXPECT_EQ(find<QLabel>(name)->text(), expected) << name;
  EXPECT_EQ(button("cmdNewFileOK")->text(), "Create &New");
  EXPECT_EQ(button("cmdReinstate")->text(), "&Reinstate");
  EXPECT_EQ(button("cmdCreateNewCancel")->text(), "&Cancel");
}

// A directory too long for its label gives up its start, marked by an
// ellipsis, and keeps its end beside the file name; the tip shows it whole.
TEST_F(WizardOpening, ALongDirectoryKeepsItsEndAfterAnEllipsis) {
  const std::string path = "/home/margaret/Documents/Personal papers/Quillbook diaries/";
  // The path is only displayed, so it need not exist. It must be set before the wizard opens.
  fx.state.AppPath = path;
  openWizard();
  QLabel* directory = find<QLabel>("lblDirectory");
  const QString whole = QDir::toNativeSeparators(QString::fromStdString(path));
  EXPECT_EQ(directory->toolTip(), whole);
  ASSERT_TRUE(directory->text().startsWith(QChar(0x2026))) << directory->text().toStdString();
  EXPECT_TRUE(whole.endsWith(directory->text().mid(1))) << directory->text().toStdString();
  // Without this a label holding little more than the ellipsis would pass, as its short rest also
  // ends the path.
  EXPECT_GT(directory->text().size(), 10);
  EXPECT_LE(directory->fontMetrics().horizontalAdvance(directory->text()), directory->contentsRect().width());
}

TEST_F(WizardOpening, LimitsItsFieldsAndMasksThePasswords) {
  openWizard();
  // type() replaces what the field holds, unlike append(). That is why the proper name can follow
  // directly on forty letters.
  type(std::string(60, 'a'));
  EXPECT_EQ(text("txtEnterName").size(), 40u);
  type("Ann Lee");
  // In field order, so that no step refuses what the one before it holds.
  const std::pair<const char*, int> limits[] = {
      {"txtUserFileName", 12}, {"txtPassword", 15}, {"txtPasswordAgain", 15}, {"txtMaxWords", 4}};
  // The words field comes last because 7777 is above the limit of 1875 and would be refused on the
  // way into the password. The two passwords both end up as fifteen letters A, so leaving the
  // second raises no mismatch.
  for (const auto& [name, limit] : limits) {
    focus(name);
    ASSERT_EQ(focusName(), name);
    // The name is compared as a std::string, because == on two char pointers would compare
    // addresses.
    type(std::string(60, name == std::string("txtMaxWords") ? '7' : 'A'));
    EXPECT_EQ(text(name).size(), static_cast<size_t>(limit)) << name;
  }
  for (const char* name : {"txtPassword", "txtPasswordAgain"}) {
    EXPECT_EQ(field(name)->echoMode(), QLineEdit::Password) << name;
    // The masking character comes from the style, so the hint is asked for with the field itself
    // as the widget.
    EXPECT_EQ(field(name)->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field(name)),
              '*')
        << name;
  }
}

TEST_F(WizardOpening, TabsThroughTheFieldsThenTheButtons) {
  openWizard();
  std::vector<std::string> chain;
  // Qt's focus chain is a ring that also holds labels and frames. The walk starts at the name,
  // keeps only the names in kControls and stops when it is back at the start.
  QWidget* w = field("txtEnterName");
  do {
    for (const char* name : kControls)
      if (w->objectName() == QLatin1String(name)) chain.emplace_back(name);
    w = w->nextInFocusChain();
  } while (w != field("txtEnterName"));
  EXPECT_EQ(chain, std::vector<std::string>(std::begin(kControls), std::end(kControls)));
}

TEST_F(WizardOpening, FileNameIsUpperCasedAsItIsTyped) {
  openWizard();
  walkToStep(2);
  // Still in the field when checked: the capitals come with the typing and not on leaving, as they
  // do for the passwords.
  type("ab1c.qbj");
  EXPECT_EQ(text("txtUserFileName"), "AB1C.QBJ");
}

// ---------------------------------------------------------------------------

using WizardIndicators = NewFileFixture;

TEST_F(WizardIndicators, EachShowsWhileItsControlHasTheFocus) {
  openWizard();
  type("Ann Lee");
  // The order matters. Entering the file name first runs the name step, which also enables the two
  // buttons visited later. Cancel has no indicator, and the last row returns to the name to show
  // that box 1 comes back.
  const std::pair<const char*, std::vector<int>> rows[] = {
      {"txtUserFileName", {2}}, {"txtMaxWords", {3}},  {"txtPassword", {4}},       {"txtPasswordAgain", {5}},
      {"cmdNewFileOK", {6}},    {"cmdReinstate", {7}}, {"cmdCreateNewCancel", {}}, {"txtEnterName", {1}},
  };
  for (const auto& [name, shown] : rows) {
    focus(name);
    EXPECT_EQ(focusName(), name);
    EXPECT_EQ(shownIndicators(), shown) << name;
  }
}

TEST_F(WizardIndicators, CarryTheirColours) {
  openWizard();
  struct Row {
    int n;
    QColor back, fore;
  };
  const Row rows[] = {{.n = 1, .back = QColor("lightyellow"), .fore = Qt::black},
                      {.n = 2, .back = QColor("lightgreen"), .fore = Qt::black},
                      {.n = 3, .back = QColor("lightcyan"), .fore = Qt::black},
                      {.n = 4, .back = QColor("magenta"), .fore = Qt::black},
                      {.n = 5, .back = QColor("blue"), .fore = Qt::white},
                      // Black on green falls short of 4.5:1; its text is lightened just enough.
                      {.n = 6, .back = QColor("green"), .fore = ReadableOn(QColor("green"), Qt::black)},
                      {.n = 7, .back = QColor("white"), .fore = Qt::black}};
  for (const Row& row : rows) {
    auto* box = dialog->findChild<QFrame*>(QStringLiteral("shpBox%1").arg(row.n));
    // The seventh box belongs to Reinstate, whose text does not follow the lblStepNInstr naming.
    const QString instr_name =
        row.n == 7 ? QStringLiteral("lblReinstateInstr") : QStringLiteral("lblStep%1Instr").arg(row.n);
    auto* instr = dialog->findChild<QLabel*>(instr_name);
    // Shown by force, because the wizard itself shows only the current step's indicator.
    box->setVisible(true);
    instr->setVisible(true);
    // The background is taken from a rendered image, so it is the colour really painted. The text
    // colour below is read from the palette, since the pixels of a letter can be blended with the
    // background.
    EXPECT_EQ(box->grab().toImage().pixelColor(1, box->height() / 2), row.back) << row.n;
    EXPECT_EQ(instr->grab().toImage().pixelColor(1, 1), row.back) << row.n;
    EXPECT_EQ(instr->palette().color(instr->foregroundRole()), row.fore) << row.n;
    EXPECT_GE(ContrastRatio(row.fore, row.back), kReadableContrast) << row.n;
    // The seventh box has an instruction but no step heading to check.
    if (row.n != 7) {
      auto* heading = dialog->findChild<QLabel*>(QStringLiteral("lblStep%1").arg(row.n));
      heading->setVisible(true);
      EXPECT_EQ(heading->grab().toImage().pixelColor(1, 1), row.back) << row.n;
      EXPECT_EQ(heading->palette().color(heading->foregroundRole()), row.fore) << row.n;
    }
  }
}

// ---------------------------------------------------------------------------

using WizardKeys = NewFileFixture;

TEST_F(WizardKeys, EnterInTheSecondPasswordBeforeANameGoesToCancel) {
  openWizard();
  // Jumps over the file name field, whose step checks the name, so the empty name raises no box
  // here.
  focus("txtPasswordAgain");
  enter();
  // Without a name Create New and Reinstate are still disabled, which leaves Cancel as the next
  // stop. The same Enter must not press it, so the wizard stays visible.
  EXPECT_EQ(focusName(), "cmdCreateNewCancel");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(shownIndicators(), std::vector<int>{});
}

TEST_F(WizardKeys, EnterMovesThroughEveryStepAndIsSwallowed) {
  openWizard();
  type("Ann Lee");
  // Five presses lead from step 1 to step 6. kStepControls counts from 0, so step 2 is found at
  // index 1.
  for (int step = 2; step <= 6; ++step) {
    enter();
    EXPECT_EQ(focusName(), kStepControls[step - 1]);
    EXPECT_EQ(shownIndicators(), std::vector<int>{step}) << step;
    EXPECT_TRUE(dialog->isVisible());
  }
  // The last Enter only arrived on Create New. Had the key also pressed the button, the file would
  // be there.
  EXPECT_FALSE(Exists(fx.dir.file("ANNLEE.QBJ")));
}

struct LeaveNameRow {
  const char* label;
  const char* name;
  bool enabled;
};

class LeavingStep1 : public NewFileFixture, public ::testing::WithParamInterface<LeaveNameRow> {};

TEST_P(LeavingStep1, EnablesCreateNewAndReinstateOnceANameIsThere) {
  openWizard();
  type(GetParam().name);
  // Going straight to the words field passes by the file name, where short names are refused. So
  // the single letter "x" raises no box and still enables the buttons; spaces alone count as
  // empty.
  focus("txtMaxWords");
  EXPECT_EQ(button("cmdNewFileOK")->isEnabled(), GetParam().enabled);
  EXPECT_EQ(button("cmdReinstate")->isEnabled(), GetParam().enabled);
  // Nothing disables them again.
  focus("txtEnterName");
  // Emptying the name afterwards changes nothing: the rows that enabled the button still find it
  // enabled.
  type("");
  focus("txtMaxWords");
  EXPECT_EQ(button("cmdNewFileOK")->isEnabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(Names, LeavingStep1,
                         ::testing::Values(LeaveNameRow{.label = "empty", .name = "", .enabled = false},
                                           LeaveNameRow{.label = "spaces", .name = "   ", .enabled = false},
                                           LeaveNameRow{.label = "one_letter", .name = "x", .enabled = true},
                                           LeaveNameRow{
                                               .label = "a_name", .name = "Ann Lee", .enabled = true}),
                         ::qb::test::RowName());

// ---------------------------------------------------------------------------

using WizardName = NewFileFixture;

struct RefusedNameRow {
  const char* label;
  const char* typed;
  bool registered;  // "John Smith" is registered
  // The boxes in the order they must appear, each with the answer to give.
  std::vector<std::pair<Message, Answer>> boxes;
};

class RefusedName : public NewFileFixture, public ::testing::WithParamInterface<RefusedNameRow> {};

TEST_P(RefusedName, SendsTheFocusBackToTheName) {
  if (GetParam().registered) fx.addDiary("John Smith", "JOHNSMIT.QBJ");
  openWizard();
  type(GetParam().typed);
  for (const auto& [box, answer] : GetParam().boxes) fx.messages.expect(box, answer);
  enter();
  EXPECT_EQ(focusName(), "txtEnterName");
  EXPECT_EQ(shownIndicators(), std::vector<int>{1});
  // No file name is proposed for a refused name.
  EXPECT_EQ(text("txtUserFileName"), ".QBJ");
}

// Length is judged without the outer spaces, so "  bo  " has two letters. "JOHN smith" is found
// registered whatever its case, before any tidying is offered. "john  smith" with two spaces
// matches nobody as typed, becomes "John Smith" on Yes, and is then refused by a second look.
// "123" is long enough but has no letter.
INSTANTIATE_TEST_SUITE_P(Names, RefusedName,
                         ::testing::Values(RefusedNameRow{.label = "two_letters",
                                                          .typed = "bo",
                                                          .registered = false,
                                                          .boxes = {{m::EnterName(), Answer::Ok}}},
                                           RefusedNameRow{.label = "two_letters_in_spaces",
                                                          .typed = "  bo  ",
                                                          .registered = false,
                                                          .boxes = {{m::EnterName(), Answer::Ok}}},
                                           RefusedNameRow{.label = "registered_in_other_case",
                                                          .typed = "JOHN smith",
                                                          .registered = true,
                                                          .boxes = {{m::NameAlreadyExists(), Answer::Ok}}},
                                           RefusedNameRow{
                                               .label = "tidied_into_a_registered_one",
                                               .typed = "john  smith",
                                               .registered = true,
                                               .boxes = {{m::NameChanged("John Smith"), Answer::Yes},
                                                         {m::NameAlreadyExists(), Answer::Ok}}},
                                           RefusedNameRow{.label = "digits_only",
                                                          .typed = "123",
                                                          .registered = false,
                                                          .boxes = {{m::PeculiarName(), Answer::Ok}}}),
                         ::qb::test::RowName());

TEST_F(WizardName, ThreeLettersAreEnoughAndAreTidied) {
  openWizard();
  // Three letters are the fewest accepted; two are refused in the rows above. Tidying raises the
  // first letter, which is why the question appears.
  type("abc");
  fx.messages.expect(m::NameChanged("Abc"), Answer::Yes);
  enter();
  EXPECT_EQ(text("txtEnterName"), "Abc");
  EXPECT_EQ(text("txtUserFileName"), "ABC.QBJ");
  EXPECT_EQ(focusName(), "txtUserFileName");
  EXPECT_EQ(shownIndicators(), std::vector<int>{2});
}

TEST_F(WizardName, NameChangedIsAskedOnceUntilTheNameIsEdited) {
  openWizard();
  type("  john smith  ");
  // No keeps the user's own spelling, but the outer spaces are dropped all the same.
  fx.messages.expect(m::NameChanged("John Smith"), Answer::No);
  enter();
  EXPECT_EQ(text("txtEnterName"), "john smith");  // as typed, trimmed
  // The proposal takes the first eight letters in capitals, without the space: john smith gives
  // JOHNSMIT.
  EXPECT_EQ(text("txtUserFileName"), "JOHNSMIT.QBJ");

  // Back to the name and on again without an edit: no second question.
  focus("txtEnterName");
  enter();
  EXPECT_EQ(text("txtEnterName"), "john smith");
  EXPECT_EQ(focusName(), "txtUserFileName");

  // An edit makes the question possible again.
  focus("txtEnterName");
  // The extra letter is the ninth in the name, so the question returns while the proposed file
  // name stays JOHNSMIT.QBJ.
  append("e");
  fx.messages.expect(m::NameChanged("John Smithe"), Answer::Yes);
  enter();
  EXPECT_EQ(text("txtEnterName"), "John Smithe");
  EXPECT_EQ(text("txtUserFileName"), "JOHNSMIT.QBJ");

  // The tidied name needs no question.
  focus("txtEnterName");
  enter();
  EXPECT_EQ(text("txtEnterName"), "John Smithe");
  EXPECT_TRUE(fx.messages.done());
}

TEST_F(WizardName, ProposalAvoidsRegisteredFileNamesAndReplacesATypedOne) {
  // Two registered diaries hold the plain proposal and its first variant. The last letter gives
  // way to a digit counted up from 0, so JOHNSMIT and JOHNSMI0 are passed over and JOHNSMI1 is
  // free.
  fx.addDiary("Jack Smith", "JOHNSMIT.QBJ");
  fx.addDiary("Jim Smith", "JOHNSMI0.QBJ");
  openWizard();
  type("John Smith");
  enter();
  EXPECT_EQ(text("txtUserFileName"), "JOHNSMI1.QBJ");
  // Passing through the name again puts the proposal back over a file name typed by hand, even
  // though the name was not edited.
  type("MINE.QBJ");
  focus("txtEnterName");
  enter();
  EXPECT_EQ(text("txtUserFileName"), "JOHNSMI1.QBJ");
}

// ---------------------------------------------------------------------------

struct WordsRow {
  const char* typed;
  bool accepted;
};
// GoogleTest finds this by argument-dependent lookup and prints the typed text instead of the
// struct's raw bytes.
void PrintTo(const WordsRow& r, std::ostream* os) {
  *os << '"' << r.typed << '"';
}

class WizardWords : public NewFileFixture, public ::testing::WithParamInterface<WordsRow> {};

TEST_P(WizardWords, AreCheckedOnTheWayIntoThePassword) {
  openWizard();
  walkToStep(3);
  type(GetParam().typed);
  if (!GetParam().accepted) fx.messages.expect(m::MaximumNumberOfWords());
  // Enter moves on to the password, and the number is checked on that move. A refused one sends
  // the focus back to the words field and its third indicator.
  enter();
  EXPECT_EQ(focusName(), GetParam().accepted ? "txtPassword" : "txtMaxWords");
  EXPECT_EQ(shownIndicators(), std::vector<int>{GetParam().accepted ? 4 : 3});
}

// The accepted range is 100 to 1875 inclusive: 99 and 1876 lie just outside it, and both ends are
// tried.
INSTANTIATE_TEST_SUITE_P(Words, WizardWords,
                         ::testing::Values(WordsRow{.typed = "99", .accepted = false},
                                           WordsRow{.typed = "1876", .accepted = false},
                                           WordsRow{.typed = "abc", .accepted = false},
                                           WordsRow{.typed = "", .accepted = false},
                                           WordsRow{.typed = "100", .accepted = true},
                                           WordsRow{.typed = "1875", .accepted = true}),
                         [](const auto& info) {
                           // A GoogleTest parameter name may not be empty, so the row with nothing
                           // typed gets a word of its own.
                           return std::string(info.param.typed[0] ? info.param.typed : "empty");
                         });

// ---------------------------------------------------------------------------

using WizardPasswords = NewFileFixture;

TEST_F(WizardPasswords, AreUpperCasedAsTheyAreLeft) {
  openWizard();
  focus("txtPassword");
  // The literal is split because a hex escape takes in as many hex digits as follow, and the c of
  // "cret" is one. The accented letter 0xE9 must become its capital 0xC9, so more than plain ASCII
  // is raised.
  type(
      "se\xE9"
      "cret");
  focus("txtPasswordAgain");
  EXPECT_EQ(text("txtPassword"),
            "SE\xC9"
            "CRET");
  type(
      "se\xE9"
      "cret");
  // Moves away from the second field, which is what raises its letters. Both passwords are equal
  // by then, so no box is due.
  focus("txtMaxWords");
  EXPECT_EQ(text("txtPasswordAgain"),
            "SE\xC9"
            "CRET");
}

TEST_F(WizardPasswords, DifferentOnesAreEmptiedAndAskedAgain) {
  openWizard();
  walkToStep(4);
  type("secret");
  enter();
  // The first password is the beginning of the second, so a comparison of the shorter length alone
  // would wrongly pass.
  type("secrets");
  fx.messages.expect(m::PasswordError());
  enter();
  EXPECT_EQ(text("txtPassword"), "");
  EXPECT_EQ(text("txtPasswordAgain"), "");
  EXPECT_EQ(focusName(), "txtPassword");
  EXPECT_EQ(shownIndicators(), std::vector<int>{4});
}

TEST_F(WizardPasswords, ClickingCreateNewOverDifferentOnesCreatesNothing) {
  openWizard();
  walkToStep(4);
  type("secret");
  enter();
  type("other");
  fx.messages.expect(m::PasswordError());
  // The click takes the focus from the second password, and the mismatch found there sends it back
  // to the first. The click must then create nothing: no file, no registry and no row in memory.
  click("cmdNewFileOK");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(focusName(), "txtPassword");
  EXPECT_EQ(fx.state.DiaryCount, 0);
  EXPECT_FALSE(Exists(fx.dir.file("ANNLEE.QBJ")));
  EXPECT_FALSE(Exists(fx.state.RegistryPath()));
}

// ---------------------------------------------------------------------------

using WizardCreate = NewFileFixture;

TEST_F(WizardCreate, TypedThroughWithEnterCreatesTheDiaryFileThenItsRegistryRow) {
  test::FakeMainWindow main;
  fx.ctx.main = &main;
  openWizard();
  fx.messages.expect(m::NameChanged("John Smith"), Answer::Yes);
  // Empty arguments for the file name and the words keep what the wizard proposes, here
  // JOHNSMIT.QBJ and 250. The passwords differ only in case, which counts as equal.
  walkThrough("john smith", "", "", "secret", "Secret");
  ASSERT_EQ(focusName(), "cmdNewFileOK");
  enter();

  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);

  // One record of L bytes: the length L - 2, the scrambled header, spaces.
  const int L = RecordLength(250);
  const std::string bytes = test::ReadFile(fx.dir.file("JOHNSMIT.QBJ"));
  ASSERT_EQ(bytes.size(), static_cast<size_t>(L));
  // The length is stored low byte first and does not count its own two bytes. The casts to
  // unsigned char keep a byte above 127 from turning negative before the two are joined.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8), L - 2);
  std::string header;
  // Decoding starts after the two length bytes, which are not scrambled.
  const Result<std::string> decoded = DecodeRecord(fx.state.ScrambleKey, bytes.substr(2));
  ASSERT_TRUE(decoded.ok());
  header = *decoded;
  EXPECT_EQ(header, kNewHeader);
  // The field widths add up: 5 + 15 + 4 + 40 + 5 + four times 5 + 10 = 99.
  EXPECT_EQ(header.size(), 99u);

  // Read back from the file, so that the registry on disk and the state in memory are checked
  // separately.
  const OpenDiaryState disk = registryOnDisk();
  ASSERT_EQ(disk.DiaryCount, 1);
  EXPECT_EQ(disk.CurrentDiary, 1);
  EXPECT_EQ(disk.Row(1).DiaryFileName, "JOHNSMIT.QBJ");
  EXPECT_EQ(disk.Row(1).OwnerName, "John Smith");
  EXPECT_EQ(disk.Row(1).PasswordCode, "SECRET");
  EXPECT_EQ(disk.Row(1).WordsSetting, 250);

  EXPECT_EQ(fx.state.DiaryCount, 1);
  EXPECT_EQ(fx.state.CurrentDiary, 1);
  EXPECT_EQ(fx.state.EntryCount, 0);
  EXPECT_EQ(fx.state.BookmarkCount, 0);
  EXPECT_EQ(fx.state.NewDiaryFile, 0);
  EXPECT_EQ(fx.state.EntryText, "");
  // The main window is handed a font once, and it is the default one.
  ASSERT_EQ(main.fonts.size(), 1u);
  EXPECT_EQ(main.fonts[0], EditorFont{});
}

// Logs which files are opened and which replaced, in order.
class OrderEnv : public FaultEnv {
 public:
  Status OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) override {
    // Logged before the call is passed on, so a failing open is recorded too. Only the part after
    // the last slash is kept; without a slash rfind gives npos, and adding 1 wraps it to 0, which
    // keeps the whole name.
    log.push_back("open " + path.substr(path.rfind('/') + 1));
    return FaultEnv::OpenRandom(path, mode, out);
  }
  Status RenameFile(const std::string& from, const std::string& to) override {
    // The target name is logged, since the rename is the moment when new content takes the place
    // of the old file.
    log.push_back("rename " + to.substr(to.rfind('/') + 1));
    return FaultEnv::RenameFile(from, to);
  }
  std::vector<std::string> log;
};

TEST_F(WizardCreate, TheFileExistsBeforeTheRegistryNamesIt) {
  OrderEnv env;
  fx.services.env = &env;
  openWizard();
  walkThrough("Ann Lee", "", "", "", "");
  click("cmdNewFileOK");
  const auto first_open = std::find(env.log.begin(), env.log.end(), "open ANNLEE.QBJ");
  const auto registry = std::find(env.log.begin(), env.log.end(), "rename GenInfo.qbg");
  // Both must be found before they are compared: a missing registry entry would be end(), and the
  // file's position would pass as earlier than that.
  ASSERT_NE(first_open, env.log.end());
  ASSERT_NE(registry, env.log.end());
  EXPECT_LT(first_open, registry);
}

struct PasswordRow {
  const char* label;
  const char* first;
  const char* second;
  // The code expected in both places, the registry row and the file's header.
  const char* code;
};

class CreatedPassword : public NewFileFixture, public ::testing::WithParamInterface<PasswordRow> {};

TEST_P(CreatedPassword, IsStoredInUpperCaseInTheRowAndTheHeader) {
  openWizard();
  // The two passwords are compared without outer spaces and without regard to case, so "  open
  // sesame " agrees with "open sesame", and spaces alone count as no password.
  walkThrough("Ann Lee", "", "", GetParam().first, GetParam().second);
  click("cmdNewFileOK");
  EXPECT_FALSE(dialog->isVisible());
  const OpenDiaryState disk = registryOnDisk();
  ASSERT_EQ(disk.DiaryCount, 1);
  EXPECT_EQ(disk.Row(1).PasswordCode, GetParam().code);
  std::string header;
  const std::string bytes = test::ReadFile(fx.dir.file("ANNLEE.QBJ"));
  const Result<std::string> decoded = DecodeRecord(fx.state.ScrambleKey, bytes.substr(2));
  ASSERT_TRUE(decoded.ok());
  header = *decoded;
  EXPECT_EQ(DiaryHeader::Decode(header).PasswordCode(), GetParam().code);
  // The header's code matches the row's, so the new diary is open, not refused.
  EXPECT_EQ(fx.state.CurrentDiary, 1);
}

// The header keeps a code without surrounding spaces; the row keeps the same.
INSTANTIATE_TEST_SUITE_P(
    Passwords, CreatedPassword,
    ::testing::Values(
        PasswordRow{.label = "different_case",
                    .first = "open sesame",
                    .second = "OPEN Sesame",
                    .code = "OPEN SESAME"},
        PasswordRow{.label = "none", .first = "", .second = "", .code = ""},
        PasswordRow{.label = "surrounding_spaces",
                    .first = "  open sesame ",
                    .second = "open sesame",
                    .code = "OPEN SESAME"},
        PasswordRow{.label = "trailing_space", .first = "secret ", .second = "SECRET ", .code = "SECRET"},
        PasswordRow{.label = "spaces_only", .first = "   ", .second = " ", .code = ""}),
    ::qb::test::RowName());

TEST_F(WizardCreate, AWordsSettingOtherThanTheDefaultSetsTheRecordLength) {
  openWizard();
  // 1875 is the largest setting accepted, so it must give the longest record. The file of a new
  // diary is exactly one record.
  walkThrough("Ann Lee", "DIARY.QBJ", "1875", "", "");
  click("cmdNewFileOK");
  EXPECT_EQ(test::ReadFile(fx.dir.file("DIARY.QBJ")).size(), static_cast<size_t>(kMaxRecordLength));
  EXPECT_EQ(registryOnDisk().Row(1).WordsSetting, 1875);
}

struct RefusalRow {
  const char* label;
  const char* file;
  Message message;
};

class CreateNewRefusal : public NewFileFixture, public ::testing::WithParamInterface<RefusalRow> {};

TEST_P(CreateNewRefusal, LeavesTheWizardOpenAndWritesNothing) {
  fx.addDiary("Gone Away", "GONE.QBJ");
  // Leaves a registered diary whose file is gone. Looking at the disk alone would find the name
  // free, so the registry has to be asked as well.
  ASSERT_EQ(std::remove(fx.dir.file("GONE.QBJ").c_str()), 0);
  // The opposite case: a file that exists but belongs to no registered diary. Its content is
  // compared at the end to show that it was not overwritten.
  test::WriteFile(fx.dir.file("THERE.QBJ"), "not mine");
  openWizard();
  walkThrough("Ann Lee", GetParam().file, "", "", "");
  fx.messages.expect(GetParam().message);
  click("cmdNewFileOK");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(focusName(), "txtUserFileName");
  EXPECT_EQ(fx.state.DiaryCount, 1);
  EXPECT_FALSE(Exists(fx.state.RegistryPath()));
  // THERE.QBJ is excepted because the test made it itself; for the other rows no file of that name
  // may exist. AppPath ends in a slash, so the name can be joined directly.
  EXPECT_FALSE(Exists(fx.state.AppPath + GetParam().file) && std::string(GetParam().file) != "THERE.QBJ");
  EXPECT_EQ(test::ReadFile(fx.dir.file("THERE.QBJ")), "not mine");
}

INSTANTIATE_TEST_SUITE_P(
    Files, CreateNewRefusal,
    ::testing::Values(
        RefusalRow{.label = "invalid_file_name", .file = "1ANN.QBJ", .message = m::InvalidFileName()},
        RefusalRow{.label = "no_extension", .file = "ann", .message = m::InvalidFileName()},
        RefusalRow{.label = "file_already_there", .file = "THERE.QBJ", .message = m::FileAlreadyExists()},
        // Two registry rows on one file would corrupt it.
        RefusalRow{.label = "registered_file_missing",
                   .file = "GONE.QBJ",
                   .message = m::FileNameInUse("Gone Away")}),
    ::qb::test::RowName());

TEST_F(WizardCreate, AWordsSettingSkippedWithTheMouseIsStillChecked) {
  openWizard();
  walkToStep(3);
  type("5");
  fx.messages.expect(m::MaximumNumberOfWords());
  // The click goes past the password field, on whose way in the words are normally checked. Create
  // New therefore has to run that check itself.
  click("cmdNewFileOK");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(focusName(), "txtMaxWords");
  EXPECT_EQ(fx.state.DiaryCount, 0);
  EXPECT_FALSE(Exists(fx.dir.file("ANNLEE.QBJ")));
}

TEST_F(WizardCreate, ANameMadeEqualToARegisteredOneAfterStep2IsRefused) {
  fx.addDiary("Bob Brown", "BOBBROWN.QBJ");
  openWizard();
  walkThrough("Ann Lee", "", "", "", "");
  focus("txtEnterName");
  // The name was accepted at step 2 and is changed only afterwards. Clicking directly from here
  // skips that step, so the name must be checked again at creation, still without regard to case.
  type("bob brown");
  fx.messages.expect(m::NameAlreadyExists());
  click("cmdNewFileOK");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(focusName(), "txtEnterName");
  EXPECT_EQ(fx.state.DiaryCount, 1);
  EXPECT_FALSE(Exists(fx.dir.file("ANNLEE.QBJ")));
}

TEST_F(WizardCreate, TenRegisteredDiariesLeaveNoRoom) {
  for (int i = 0; i < kMaxDiaries; ++i)
    fx.addDiary("Owner " + std::string(1, static_cast<char>('A' + i)),
                std::string(1, static_cast<char>('A' + i)) + ".QBJ");
  openWizard();
  walkThrough("Ann Lee", "", "", "", "");
  // A full registry is reported only at Create New; the steps before it pass without a box.
  fx.messages.expect(data::msg::QuillbookFull());
  click("cmdNewFileOK");
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(fx.state.DiaryCount, kMaxDiaries);
  EXPECT_FALSE(Exists(fx.dir.file("ANNLEE.QBJ")));
}

TEST_F(WizardCreate, CancelChangesNothing) {
  fx.addDiary("Bob Brown", "BOBBROWN.QBJ", "", 250, {{"03-15-1996", "today"}});
  // A diary is open while the wizard runs, so the checks below can show that Cancel leaves it open
  // with its entry count.
  fx.state.CurrentDiary = 1;
  fx.state.EntryCount = 1;
  openWizard();
  walkThrough("Ann Lee", "", "", "", "");
  click("cmdCreateNewCancel");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_EQ(fx.state.DiaryCount, 1);
  EXPECT_EQ(fx.state.CurrentDiary, 1);
  EXPECT_EQ(fx.state.EntryCount, 1);
  EXPECT_FALSE(Exists(fx.dir.file("ANNLEE.QBJ")));
  EXPECT_FALSE(Exists(fx.state.RegistryPath()));
}

TEST_F(WizardCreate, RunsThroughTheDialogRunner) {
  // The handler is registered before run() and works on the dialog handed to it, because this
  // wizard is a local object and not one opened by openWizard().
  fx.runner.on("frmNewFile", [this](QDialog& dlg) {
    dlg.findChild<QLineEdit*>("txtEnterName")->setFocus();
    walkToStep(6);
    // Enter on Create New accepts the wizard, which is what lets run() return.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });
  NewFileDialog wizard(fx.ctx);
  EXPECT_EQ(fx.ctx.runner.run(wizard), QDialog::Accepted);
  EXPECT_EQ(fx.state.Row(1).DiaryFileName, "ANNLEE.QBJ");
  EXPECT_TRUE(Exists(fx.dir.file("ANNLEE.QBJ")));
}

// ---------------------------------------------------------------------------

// Shows each box as a window of its own that takes the focus and gives it
// back when it closes, as a real message box does; answers from the script.
class FocusTakingMessages : public MessageService {
 public:
  explicit FocusTakingMessages(MessageService& script) : script_(script) {}
  Answer show(const Message& msg) override {
    // Remembered before the box appears, so that the wizard can be made active again when the box
    // closes.
    QWidget* before = QApplication::activeWindow();
    QDialog box;
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    box.show();
    QApplication::setActiveWindow(&box);
    ok->setFocus();
    // Delivers the focus changes now, so the wizard's own focus handling runs while the box is
    // open, just where a step could be started a second time.
    QApplication::processEvents();
    // Stays true once one box has really had the focus. Without that proof the test could pass
    // with boxes that disturbed nothing.
    taken_focus = taken_focus || ok->hasFocus();
    // Asked while the box still holds the focus. The script also records the message, so
    // fx.messages can count the boxes afterwards.
    const Answer answer = script_.show(msg);
    box.hide();
    if (before != nullptr) QApplication::setActiveWindow(before);
    QApplication::processEvents();
    return answer;
  }
  bool taken_focus = false;

 private:
  // Only a reference is kept, so the script has to outlive this object.
  MessageService& script_;
};

class WizardUnderRealBoxes : public NewFileFixture {
 protected:
  // Replaces the service before a test opens the wizard, so that its boxes go through the wrapper.
  void SetUp() override { fx.ctx.messageBoxes = &boxes; }
  // Wraps the base fixture's messages, which are constructed before this member and destroyed
  // after it.
  FocusTakingMessages boxes{fx.messages};
};

TEST_F(WizardUnderRealBoxes, AStepRunsOnceThoughTheBoxTookTheFocus) {
  openWizard();
  type("bo");
  fx.messages.expect(m::EnterName());
  enter();
  EXPECT_TRUE(boxes.taken_focus);
  EXPECT_EQ(focusName(), "txtEnterName");
  EXPECT_EQ(shownIndicators(), std::vector<int>{1});

  type("john smith");
  fx.messages.expect(m::NameChanged("John Smith"), Answer::No);
  enter();
  EXPECT_EQ(focusName(), "txtUserFileName");
  EXPECT_EQ(text("txtUserFileName"), "JOHNSMIT.QBJ");
  EXPECT_EQ(shownIndicators(), std::vector<int>{2});

  // Accepts the proposed file name and moves on to the words.
  enter();
  type("99");
  fx.messages.expect(m::MaximumNumberOfWords());
  enter();
  EXPECT_EQ(focusName(), "txtMaxWords");
  type("300");
  enter();
  type("a");
  enter();
  type("b");
  fx.messages.expect(m::PasswordError());
  enter();
  EXPECT_EQ(focusName(), "txtPassword");
  EXPECT_EQ(shownIndicators(), std::vector<int>{4});
  // One box each for the short name, the tidied name, the words and the passwords. A step run
  // twice would have asked again and raised the count.
  EXPECT_EQ(fx.messages.shown().size(), 4u);
}

// ---------------------------------------------------------------------------

TEST(Screenshot, NewFile) {
  test::WindowFixture fx;
  NewFileDialog wizard(fx.ctx);
  // Stops the test if the helper failed fatally; a plain call would return here and go on with a
  // window that is not ready.
  ASSERT_NO_FATAL_FAILURE(test::ShowActive(wizard));
  EXPECT_TRUE(wizard.findChild<QFrame*>("shpBox1")->isVisible());
  test::SaveScreenshot(wizard, "frmNewFile");
}

TEST(Screenshot, NewFileStep3) {
  test::WindowFixture fx;
  NewFileDialog wizard(fx.ctx);
  ASSERT_NO_FATAL_FAILURE(test::ShowActive(wizard));
  QTest::keyClicks(wizard.findChild<QLineEdit*>("txtEnterName"), "Ann Lee");
  // The first Enter leaves the name and the second the proposed file name, which brings up step 3.
  // "Ann Lee" is already tidy, so no question interrupts.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QApplication::processEvents();
  EXPECT_TRUE(wizard.findChild<QFrame*>("shpBox3")->isVisible());
  test::SaveScreenshot(wizard, "frmNewFile-step3");
}

}  // namespace
}  // namespace qb
