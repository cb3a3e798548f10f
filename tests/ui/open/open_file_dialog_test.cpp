// The open-diary dialog, driven as the user drives it: lines chosen in the
// list, OK, double click, Enter, Cancel, with the password prompt nested.

#include "open/open_file_dialog.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <filesystem>
#include <functional>
#include <ostream>

#include <gtest/gtest.h>

#include "data/diary_file.h"
#include "data/entries.h"
#include "data/messages.h"
#include "open/open_messages.h"
#include "platform/fault_env.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"
#include "support/qt_dialog_script.h"
#include "support/qt_fixture.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/open/open_test_helpers.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

using test::child;
using test::FakeMainWindow;
using test::KeyPressCounter;
using test::Type;

// The part of the open-diary state that tells which diary is open and what it shows.
struct OpenSnapshot {
  // The order of the members matters: Snapshot and the expected values in the tests fill them by
  // position, so {1, 2, 0, 3, ...} reads as diary 1, two entries, no bookmarks, record 3.
  int CurrentDiary, EntryCount, BookmarkCount, RecordNumber;
  std::string EntryText, EntryDate, LastEntryDate;
  bool operator==(const OpenSnapshot&) const = default;
};

// GoogleTest finds this by the type's namespace and prints both sides by field when a comparison
// fails.
std::ostream& operator<<(std::ostream& os, const OpenSnapshot& s) {
  return os << "{CurrentDiary=" << s.CurrentDiary << " EntryCount=" << s.EntryCount
            << " BookmarkCount=" << s.BookmarkCount << " RecordNumber=" << s.RecordNumber << " EntryText=\""
            << s.EntryText << "\" EntryDate=" << s.EntryDate << " LastEntryDate=" << s.LastEntryDate << "}";
}

// Copies the values, so a snapshot taken before the dialog runs does not follow later changes of
// the state.
OpenSnapshot Snapshot(const OpenDiaryState& s) {
  return {s.CurrentDiary, s.EntryCount, s.BookmarkCount, s.RecordNumber,
          s.EntryText,    s.EntryDate,  s.LastEntryDate};
}

QListWidget* List(QDialog& d) {
  return child<QListWidget>(d, "lstOpenADiary");
}
QPushButton* OkButton(QDialog& d) {
  return child<QPushButton>(d, "cmdOpenFileOK");
}
QPushButton* CancelButton(QDialog& d) {
  return child<QPushButton>(d, "cmdCancel");
}

void Choose(QDialog& d, int line) {
  List(d)->setCurrentRow(line);
  OkButton(d)->setFocus();
  QTest::mouseClick(OkButton(d), Qt::LeftButton);
}

// The last entry ends in two spaces, which must be gone from the text the state and the editor
// get.
const std::vector<std::pair<std::string, std::string>> kAnnEntries = {{"03-01-1996", "First of March."},
                                                                      {"03-15-1996", "Ann writes today.  "}};
const std::vector<std::pair<std::string, std::string>> kBobEntries = {{"02-29-1996", "Leap day."},
                                                                      {"03-15-1996", "Bob's today."}};

class OpenFileDialogTest : public ::testing::Test {
 protected:
  // Makes the fake main window both the context's window and the receiver of progress, as the
  // tests read the editor's texts, greying and length limit from it.
  OpenFileDialogTest() {
    f.ctx.main = &main;
    main.gauges = &f.progress;
    f.services.progress = &main;
  }

  // Opens `row` the way the main window has it open before the dialog comes up.
  void OpenBefore(int row, int bookmarks = 0) {
    // The row and the record number must be set before the read, which goes by them; 0 asks for
    // the current day and is replaced by the record found.
    f.state.CurrentDiary = row;
    f.state.RecordNumber = 0;
    // A failed ASSERT leaves only this helper; the test that called it would still go on.
    ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
    // Set after the read, so that a test can give a count of its own and see it come back after a
    // cancelled dialog.
    f.state.BookmarkCount = bookmarks;
    // Wipes what this opening wrote to the fake, so later checks see only the dialog's doing. The
    // object stays at the same address, so the pointers to it in f still hold.
    main = FakeMainWindow();
  }

  // Ann is row 1 and Bob row 2; with two diaries the dialog waits for a choice instead of opening
  // one by itself.
  void TwoDiaries(const std::string& bobPassword = "") {
    f.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, kAnnEntries);
    f.addDiary("Bob Ray", "BOBRAY.QBJ", bobPassword, 100, kBobEntries);
  }

  test::WindowFixture f;
  FakeMainWindow main;
};

TEST_F(OpenFileDialogTest, ListsTheOwnersInRowOrderWithTheFirstSelected) {
  f.addDiary("Ann Lee", "ANNLEE.QBJ");
  f.addDiary("Bob Ray", "BOBRAY.QBJ");
  // Names are held one byte to a character; E9 must appear in the list as an e with an acute
  // accent.
  f.addDiary("C\xE9line Roy", "CLINEROY.QBJ");
  // Never run here: the title, texts and list must be ready once the constructor is done.
  OpenFileDialog dlg(f.ctx);

  EXPECT_EQ(dlg.objectName(), "frmOpenFile");
  EXPECT_EQ(dlg.windowTitle(), "Open a Diary");
  EXPECT_EQ(child<QLabel>(dlg, "lblOpenFileName")->text(),
            "Please select your name from the following list then click OK.");
  EXPECT_EQ(OkButton(dlg)->text(), "&OK");
  EXPECT_EQ(CancelButton(dlg)->text(), "&Cancel");
  QListWidget* list = List(dlg);
  EXPECT_EQ(list->font().family(), "Times New Roman");
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "Ann Lee");
  EXPECT_EQ(list->item(1)->text(), "Bob Ray");
  EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("C\u00e9line Roy"));
  EXPECT_EQ(list->currentRow(), 0);
}

TEST_F(OpenFileDialogTest, InstructionSaysClickOkWhenThereIsOnlyOneDiary) {
  struct Row {
    const char* name;
    int diaries;
    const char* instruction;
  };
  for (const Row& r : {Row{"one diary", 1, open::msg::kSingleDiaryInstruction},
                       Row{"two diaries", 2, open::msg::kChooseInstruction},
                       Row{"ten diaries", 10, open::msg::kChooseInstruction}}) {
    SCOPED_TRACE(r.name);
    // Only the count is set and no rows are added, so the instruction is shown to depend on the
    // count alone.
    f.state.DiaryCount = r.diaries;
    OpenFileDialog dlg(f.ctx);
    EXPECT_EQ(child<QLabel>(dlg, "lblOpenFileName")->text(), QString::fromLatin1(r.instruction));
  }
  // Pins the wording itself, since the loop compares the label with the same constant the test
  // reads.
  EXPECT_EQ(std::string(open::msg::kSingleDiaryInstruction), "Click 'OK' to open your diary.");
}

TEST_F(OpenFileDialogTest, SizeFollowsTheNumberOfDiaries) {
  // The primary screen need not begin at 0, so its top is taken off before the dialog's position
  // is checked.
  const int screenTop = QGuiApplication::primaryScreen()->geometry().top();
  for (int n = 1; n <= kMaxDiaries; ++n) {
    SCOPED_TRACE(n);
    f.state.DiaryCount = n;
    OpenFileDialog dlg(f.ctx);
    QListWidget* list = List(dlg);
    // Each diary adds 235 twips to the dialog and 245 to the list. Three diaries give 1590 + 705 =
    // 2295 and 735 twips, or 153 and 49 pixels where a pixel is 15 twips.
    EXPECT_EQ(dlg.height(), TwipsToPixelsY(1590 + 235 * n));
    EXPECT_EQ(list->height(), TwipsToPixelsY(245 * n));
    // Pixels round each position on its own, so a gap may come out one pixel off.
    const int listBottom = list->y() + list->height();
    EXPECT_NEAR(OkButton(dlg)->y() - listBottom, TwipsToPixelsY(190), 1);
    EXPECT_EQ(CancelButton(dlg)->y(), OkButton(dlg)->y());
    // The middle of the dialog stays 3500 twips below the top of the screen, so a taller dialog
    // grows upwards and downwards alike. Halving the height may lose a pixel, hence the tolerance.
    EXPECT_NEAR(dlg.y() + dlg.height() / 2 - screenTop, TwipsToPixelsY(3500), 1);
  }
}

// Owner names hold up to 40 characters; the dialog grows to show the longest
// whole, and keeps its usual width when every name fits.
TEST_F(OpenFileDialogTest, OwnerNamesAreNeverCutOff) {
  struct Row {
    const char* name;
    const char* owner;
  };
  for (const Row& r :
       {Row{"short", "Bob Ray"}, Row{"forty capitals", "MAXIMILIAN BARTHOLOMEW FEATHERSTONEHAUGH"}}) {
    SCOPED_TRACE(r.name);
    // The fixture is shared by both passes, so the rows start again from none; otherwise the
    // second pass would also list the names of the first.
    f.state.DiaryCount = 0;
    f.addDiary("Ann Lee", "ANNLEE.QBJ");
    f.addDiary(r.owner, "OTHER.QBJ");
    OpenFileDialog dlg(f.ctx);
    // Has to be on screen: in a hidden dialog the scroll bar counts as not visible whatever its
    // state, and that check would prove nothing.
    dlg.show();
    QListWidget* list = List(dlg);
    const QFontMetrics metrics(list->font());
    // The style keeps this much room on either side of an item's text.
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    for (int i = 0; i < list->count(); ++i)
      EXPECT_LE(metrics.horizontalAdvance(list->item(i)->text()) + 2 * margin, list->viewport()->width())
          << i;
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    // The space on the right must be at least that on the left: a control at x = 10 in a dialog
    // 300 wide may reach 290 at most.
    for (QWidget* w :
         {static_cast<QWidget*>(list), static_cast<QWidget*>(child<QLabel>(dlg, "lblOpenFileName"))})
      EXPECT_LE(w->geometry().right(), dlg.width() - w->x()) << w->objectName().toStdString();
    // The space left of OK must equal that right of Cancel. In Qt right() is the last pixel
    // inside, hence the extra 1: with a width of 300 and right() at 259, 40 pixels remain.
    EXPECT_NEAR(OkButton(dlg)->x(), dlg.width() - CancelButton(dlg)->geometry().right() - 1, 1)
        << "the buttons stay centred";
    // Only short names pin the usual width; for the long one it is enough that everything fits.
    if (std::string(r.name) == "short") {
      EXPECT_EQ(dlg.width(), TwipsToPixelsX(4455));
    }
    dlg.close();
  }
}

TEST_F(OpenFileDialogTest, SingleDiaryWithoutPasswordOpensWithoutWaiting) {
  f.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, kAnnEntries);
  OpenFileDialog dlg(f.ctx);

  // No handler is registered: a dialog that waited for the user would fail here.
  const int result = f.runner.run(dlg);

  // Accepted without any click: the only diary needs no choice and, having no password, no prompt
  // either.
  EXPECT_EQ(result, QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(f.runner.opened(), QStringList{"frmOpenFile"});
  // A flag, not a row number: it is 1 as well when Bob's diary, row 2, is opened.
  EXPECT_EQ(dlg.openedByDialog(), 1);
  EXPECT_EQ(Snapshot(f.state), (OpenSnapshot{1, 2, 0, 3, "Ann writes today.", "03-15-1996", "03-15-1996"}));
  EXPECT_EQ(f.state.SuppressChangeOnce, 1);
  // The editor is emptied and greyed before the diary is read, and limited to its size afterwards.
  EXPECT_EQ(main.editorTexts, std::vector<std::string>{""});
  EXPECT_EQ(main.greys, 1);
  // The limit that goes with the size of 250 Ann's diary was made with.
  EXPECT_EQ(main.maxLength, 2004);
}

TEST_F(OpenFileDialogTest, SingleDiaryAlreadyOpenSaysSoAtOnceThenWaitsForCancel) {
  f.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, kAnnEntries);
  OpenBefore(1, 2);
  const OpenSnapshot before = Snapshot(f.state);
  // Each message is checked once with its exact text where it is shown.
  f.messages.expect(
      Message{"Ann Lee's diary is already open.", "Already Open", Icon::Information, ButtonSet::Ok});
  // Shows that the handler really ran; without it, a dialog that closed by itself would skip the
  // checks inside unnoticed.
  bool waited = false;
  f.runner.on("frmOpenFile", [&](QDialog& d) {
    waited = true;
    EXPECT_EQ(f.messages.shown().size(), 1u) << "the message must come before the dialog waits";
    EXPECT_EQ(d.focusWidget(), List(d));
    // Something in the handler has to close the dialog, as the message alone leaves it open.
    QTest::mouseClick(CancelButton(d), Qt::LeftButton);
  });
  OpenFileDialog dlg(f.ctx);

  EXPECT_EQ(f.runner.run(dlg), QDialog::Rejected);

  EXPECT_TRUE(waited);
  EXPECT_EQ(dlg.openedByDialog(), 0);
  EXPECT_EQ(Snapshot(f.state), before);
  // OpenBefore cleared the fake, so this one text comes from the dialog: cancelling shows Ann's
  // entry again, and the editor was never emptied in between.
  EXPECT_EQ(main.editorTexts, std::vector<std::string>{"Ann writes today."});
  EXPECT_EQ(main.maxLength, 2004);
}

TEST_F(OpenFileDialogTest, ChoosingTheOpenDiaryAgainKeepsTheDialogOpen) {
  TwoDiaries();
  OpenBefore(2);
  f.messages.expect(open::msg::AlreadyOpen("Bob Ray"));
  f.runner.on("frmOpenFile", [&](QDialog& d) {
    Choose(d, 1);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.focusWidget(), List(d));
    // The refused choice leaves the dialog waiting, so the handler ends it, here as the close box
    // would.
    d.close();
  });
  OpenFileDialog dlg(f.ctx);
  f.runner.run(dlg);
  EXPECT_EQ(f.state.CurrentDiary, 2);
}

// The code is what the diary is made with, the typed text what the user enters; they differ in
// letter case to show that the comparison ignores it.
struct PasswordCase {
  const char* name;
  std::string code;  // as the registry and the header hold it: upper case
  QString typed;
  bool byEnter;
};

// Takes its parameter from the second base, so these tests share the set-up and helpers of the
// plain fixture.
class OpenWithPasswordTest : public OpenFileDialogTest, public ::testing::WithParamInterface<PasswordCase> {};

TEST_P(OpenWithPasswordTest, OpensWhateverTheLetterCase) {
  const PasswordCase& c = GetParam();
  TwoDiaries(c.code);
  OpenBefore(1);
  f.runner.on("frmOpenFile", [&](QDialog& d) { Choose(d, 1); });
  f.runner.on("frmPassword", [&](QDialog& p) {
    // The chosen row is already made current while the prompt is up, before any password has been
    // accepted.
    EXPECT_EQ(f.state.CurrentDiary, 2) << "the prompt asks for the chosen diary";
    QLineEdit* entry = child<QLineEdit>(p, "txtPasswordEntry");
    Type(entry, c.typed);
    // Makes sure the box took every character, so that a refusal further on cannot come from text
    // cut short or altered while typing.
    ASSERT_EQ(entry->text(), c.typed);
    if (c.byEnter)
      QTest::keyClick(entry, Qt::Key_Return);
    else
      QTest::mouseClick(child<QPushButton>(p, "cmdPasswordOK"), Qt::LeftButton);
  });
  OpenFileDialog dlg(f.ctx);

  EXPECT_EQ(f.runner.run(dlg), QDialog::Accepted);

  // The prompt comes second, nested in the open dialog, and accepting it closes both.
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmOpenFile", "frmPassword"}));
  EXPECT_EQ(dlg.openedByDialog(), 1);
  EXPECT_EQ(Snapshot(f.state), (OpenSnapshot{2, 2, 0, 3, "Bob's today.", "03-15-1996", "03-15-1996"}));
  // Bob's diary was made with size 100, so the limit must follow the newly opened diary and not
  // keep Ann's.
  EXPECT_EQ(main.maxLength, EditorMaxLength(100));
}

// The accented case needs capitals made beyond plain ASCII: byte C9 must match a typed small
// accented e. The space after the second C9 ends the escape, so the digits 99 stay text. The
// fifteen letters show that a code of that length is compared whole.
INSTANTIATE_TEST_SUITE_P(Cases, OpenWithPasswordTest,
                         ::testing::Values(PasswordCase{"capitals", "SECRET", "SECRET", false},
                                           PasswordCase{"small_letters", "SECRET", "secret", false},
                                           PasswordCase{"mixed", "SECRET", "SeCrEt", false},
                                           PasswordCase{"mixed_by_enter", "SECRET", "sEcReT", true},
                                           PasswordCase{"accented_small_letters", "\xC9T\xC9 99",
                                                        QString::fromUtf8("\u00e9t\u00e9 99"), false},
                                           PasswordCase{"fifteen_characters", "ABCDEFGHIJKLMNO",
                                                        "abcdefghijklmno", true}),
                         ::qb::test::RowName());

class WrongPasswordTest : public OpenFileDialogTest, public ::testing::WithParamInterface<bool> {};

// Follows one refusal from start to end: one message, no diary open while the dialog stays up, and
// Ann's diary back, bookmarks included, only once the dialog is cancelled.
TEST_P(WrongPasswordTest, ClosesThePromptAndLeavesTheDialogWithTheListFocused) {
  const bool byEnter = GetParam();
  TwoDiaries("SECRET");
  OpenBefore(1, 3);
  const OpenSnapshot before = Snapshot(f.state);
  f.messages.expect(Message{"Incorrect password.  Sorry.", "Unauthorized", Icon::Exclamation, ButtonSet::Ok});
  f.runner.on("frmOpenFile", [&](QDialog& d) {
    Choose(d, 1);
    EXPECT_TRUE(d.isVisible()) << "the dialog stays after a refused password";
    EXPECT_EQ(d.focusWidget(), List(d));
    EXPECT_EQ(f.state.CurrentDiary, 0) << "the refused diary is closed";
    QTest::mouseClick(CancelButton(d), Qt::LeftButton);
  });
  f.runner.on("frmPassword", [&](QDialog& p) {
    QLineEdit* entry = child<QLineEdit>(p, "txtPasswordEntry");
    // The right password with one letter too many, so a comparison of the beginning alone would
    // wrongly let it in.
    QTest::keyClicks(entry, "secrets");
    if (byEnter)
      QTest::keyClick(entry, Qt::Key_Return);
    else
      QTest::mouseClick(child<QPushButton>(p, "cmdPasswordOK"), Qt::LeftButton);
  });
  OpenFileDialog dlg(f.ctx);

  f.runner.run(dlg);

  EXPECT_EQ(f.messages.shown().size(), 1u) << "one attempt, one message";
  // Neither the password nor what was typed may show up in a message; the first letter is left out
  // of the search so that both Secret and secret are found.
  for (const Message& m : f.messages.shown()) {
    EXPECT_EQ(m.text.find("ecret"), std::string::npos);
    EXPECT_EQ(m.title.find("ecret"), std::string::npos);
  }
  EXPECT_EQ(Snapshot(f.state), before) << "cancelling puts the diary of before back";
}

INSTANTIATE_TEST_SUITE_P(Submit, WrongPasswordTest, ::testing::Values(false, true),
                         [](const auto& info) { return std::string(info.param ? "by_enter" : "by_ok"); });

// Goes through three ways of closing the prompt and the dialog. Each must end with Rejected and
// Ann's diary as it was, her four bookmarks included.
TEST_F(OpenFileDialogTest, CancelledPasswordForAnotherDiaryLeavesTheOpenOneUnchanged) {
  struct Row {
    const char* name;
    std::function<void(QDialog&)> closePrompt;
    std::function<void(QDialog&)> closeDialog;
  };
  auto cancelPrompt = [](QDialog& p) {
    QTest::mouseClick(child<QPushButton>(p, "cmdPasswordCancel"), Qt::LeftButton);
  };
  auto escapePrompt = [](QDialog& p) {
    QTest::keyClick(child<QLineEdit>(p, "txtPasswordEntry"), Qt::Key_Escape);
  };
  auto closeBox = [](QDialog& d) { d.close(); };
  auto cancelDialog = [](QDialog& d) { QTest::mouseClick(CancelButton(d), Qt::LeftButton); };
  auto escapeDialog = [](QDialog& d) { QTest::keyClick(List(d), Qt::Key_Escape); };
  const Row rows[] = {{"prompt Cancel, dialog Cancel", cancelPrompt, cancelDialog},
                      {"prompt Escape, dialog close box", escapePrompt, closeBox},
                      {"prompt close box, dialog Escape", closeBox, escapeDialog}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // A fresh fixture and window for each row, so handlers, opened dialogs and editor texts of one
    // way of closing do not run into the next.
    test::WindowFixture g;
    FakeMainWindow m;
    g.ctx.main = &m;
    m.gauges = &g.progress;
    g.services.progress = &m;
    g.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, kAnnEntries);
    g.addDiary("Bob Ray", "BOBRAY.QBJ", "SECRET", 100, kBobEntries);
    g.state.CurrentDiary = 1;
    ASSERT_TRUE(ReadCurrentEntry(g.state, g.services).ok());
    g.state.BookmarkCount = 4;
    const OpenSnapshot before = Snapshot(g.state);
    m = FakeMainWindow();
    g.runner.on("frmOpenFile", [&](QDialog& d) {
      Choose(d, 1);
      // Cancelling the prompt leaves no diary open; the one of before returns only when the dialog
      // itself is closed.
      EXPECT_EQ(g.state.CurrentDiary, 0);
      r.closeDialog(d);
    });
    g.runner.on("frmPassword", r.closePrompt);
    OpenFileDialog dlg(g.ctx);

    EXPECT_EQ(g.runner.run(dlg), QDialog::Rejected);

    EXPECT_EQ(dlg.openedByDialog(), 0);
    EXPECT_EQ(Snapshot(g.state), before);
    // An ASSERT, because back() on an empty vector is undefined.
    ASSERT_FALSE(m.editorTexts.empty());
    // Only the last text counts, as the editor may be given others before the entry is put back.
    EXPECT_EQ(m.editorTexts.back(), "Ann writes today.") << "shown again without its surrounding spaces";
    EXPECT_EQ(m.maxLength, 2004);
    EXPECT_TRUE(m.fonts.empty()) << "nothing of the refused diary was read";
  }
}

TEST_F(OpenFileDialogTest, EnterInTheListActsAsOkAndGoesNoFurther) {
  TwoDiaries();
  OpenBefore(1);
  f.runner.on("frmOpenFile", [&](QDialog& d) {
    // Counts key presses that get past the list to the dialog. QDialog answers Enter by clicking
    // its default button, so a key passed on could set off OK a second time.
    KeyPressCounter reachedDialog(d);
    List(d)->setCurrentRow(1);
    QTest::keyClick(List(d), Qt::Key_Return);
    EXPECT_EQ(reachedDialog.presses, 0);
    EXPECT_FALSE(d.isVisible());
  });
  OpenFileDialog dlg(f.ctx);

  EXPECT_EQ(f.runner.run(dlg), QDialog::Accepted);

  EXPECT_EQ(f.state.CurrentDiary, 2);
  EXPECT_EQ(f.state.EntryText, "Bob's today.");
  // The list must still hold both names unchanged after the Enter, as lines and not as edited
  // text.
  QListWidget* list = List(dlg);
  ASSERT_EQ(list->count(), 2);
  EXPECT_EQ(list->item(0)->text(), "Ann Lee");
  EXPECT_EQ(list->item(1)->text(), "Bob Ray");
}

TEST_F(OpenFileDialogTest, DoubleClickOnALineOpensIt) {
  TwoDiaries();
  f.runner.on("frmOpenFile", [&](QDialog& d) {
    QListWidget* list = List(d);
    // The rectangle is in the coordinates of the viewport, which is why the clicks below go there
    // and not to the list.
    const QRect line = list->visualItemRect(list->item(1));
    // A real double click: press and release, then the double-click press.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
    EXPECT_TRUE(d.isVisible()) << "a single click only selects";
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
  });
  OpenFileDialog dlg(f.ctx);

  EXPECT_EQ(f.runner.run(dlg), QDialog::Accepted);

  EXPECT_EQ(f.state.CurrentDiary, 2);
  EXPECT_EQ(dlg.openedByDialog(), 1);
}

TEST_F(OpenFileDialogTest, MissingDiaryFileIsReportedAndTheDialogStays) {
  struct Row {
    const char* name;
    std::function<void(const test::TempDir&)> damage;
  };
  namespace fs = std::filesystem;
  // The file is looked for by its exact name, letter case included, and must be a file: a
  // directory of the same name counts as missing.
  const Row rows[] = {
      {"file removed", [](const test::TempDir& d) { fs::remove(d.file("BOBRAY.QBJ")); }},
      {"name differs in letter case",
       [](const test::TempDir& d) { fs::rename(d.file("BOBRAY.QBJ"), d.file("BobRay.qbj")); }},
      {"a directory of that name",
       [](const test::TempDir& d) {
         fs::remove(d.file("BOBRAY.QBJ"));
         fs::create_directory(d.file("BOBRAY.QBJ"));
       }},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    // Each row damages the files on disk, so each gets its own directory and diaries.
    test::WindowFixture g;
    g.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, kAnnEntries);
    // Bob has a password so that the list of opened dialogs can show the order: the file is
    // checked first, and a missing one never gets as far as the prompt.
    g.addDiary("Bob Ray", "BOBRAY.QBJ", "SECRET", 100, kBobEntries);
    r.damage(g.dir);
    g.messages.expect(
        Message{"The diary file for Bob Ray is not in the directory where Quillbook is installed.  Please "
                "correct this "
                "problem, then try again.",
                "File Not Found", Icon::Exclamation, ButtonSet::Ok});
    g.runner.on("frmOpenFile", [&](QDialog& d) {
      Choose(d, 1);
      EXPECT_TRUE(d.isVisible());
      QTest::mouseClick(CancelButton(d), Qt::LeftButton);
    });
    OpenFileDialog dlg(g.ctx);

    EXPECT_EQ(g.runner.run(dlg), QDialog::Rejected);

    EXPECT_EQ(g.runner.opened(), QStringList{"frmOpenFile"}) << "no password is asked for a missing file";
    EXPECT_EQ(g.state.CurrentDiary, 0);
  }
}

// A file layer whose directory listing fails, as a drive that stops answering would.
class ListingFailsEnv : public FaultEnv {
 public:
  // Only the listing fails; other file calls go to FaultEnv as usual, and the caller's vector is
  // left untouched.
  Status ListDirectory(const std::string&, std::vector<std::string>*) override {
    return Status::Error(err::kDeviceIO);
  }
};

TEST_F(OpenFileDialogTest, DriveFailureWhileCheckingIsReportedWithItsNumber) {
  TwoDiaries();
  OpenBefore(1);
  const OpenSnapshot before = Snapshot(f.state);
  ListingFailsEnv failing;
  // Put in after OpenBefore, which still needs to read Ann's file, and declared before the dialog
  // so that it outlives it.
  f.services.env = &failing;
  f.messages.expect(Message{"An unexpected error has occured while trying to access your hard drive.",
                            "Error  57", Icon::Exclamation, ButtonSet::Ok});
  f.runner.on("frmOpenFile", [&](QDialog& d) {
    Choose(d, 1);
    EXPECT_TRUE(d.isVisible());
    QTest::mouseClick(CancelButton(d), Qt::LeftButton);
  });
  OpenFileDialog dlg(f.ctx);

  f.runner.run(dlg);

  // The failure came while checking Bob's file, so cancelling still leaves Ann's diary open as
  // before.
  EXPECT_EQ(Snapshot(f.state), before);
}

TEST_F(OpenFileDialogTest, HeaderPasswordMismatchClosesWithNothingPutBack) {
  TwoDiaries("SECRET");
  // Set after the diary was made, so the header still holds SECRET while the row has no password.
  // No prompt comes up, and the mismatch is met only when the header is read.
  f.state.Row(2).PasswordCode = "";  // the registry no longer knows the header's password
  OpenBefore(1);
  f.messages.expect(data::msg::PasswordCodeMismatch());
  f.runner.on("frmOpenFile", [&](QDialog& d) {
    Choose(d, 1);
    EXPECT_FALSE(d.isVisible()) << "the dialog closes";
  });
  OpenFileDialog dlg(f.ctx);

  // Accepted, with openedByDialog at 1, although no diary is open: after a mismatch neither tells
  // success, only CurrentDiary does.
  EXPECT_EQ(f.runner.run(dlg), QDialog::Accepted);

  EXPECT_EQ(f.runner.opened(), QStringList{"frmOpenFile"});
  EXPECT_EQ(dlg.openedByDialog(), 1);
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.state.EntryCount, 0);
  EXPECT_EQ(f.state.RecordNumber, 0);
  EXPECT_EQ(f.state.EntryText, "");
  EXPECT_EQ(main.editorTexts, std::vector<std::string>{""}) << "Ann's entry is not put back";
  EXPECT_EQ(main.maxLength, 0);
}

TEST_F(OpenFileDialogTest, WorksWithoutAMainWindow) {
  f.ctx.main = nullptr;
  // The fixture made the fake window the receiver of progress; with no main window the plain one
  // takes its place.
  f.services.progress = &f.progress;
  TwoDiaries();
  f.runner.on("frmOpenFile", [&](QDialog& d) { Choose(d, 0); });
  OpenFileDialog dlg(f.ctx);

  EXPECT_EQ(f.runner.run(dlg), QDialog::Accepted);

  EXPECT_EQ(f.state.CurrentDiary, 1);
  EXPECT_EQ(f.state.EntryText, "Ann writes today.");
}

TEST(Screenshot, OpenFile) {
  test::WindowFixture f;
  f.addDiary("Ann Lee", "ANNLEE.QBJ");
  f.addDiary("Bob Ray", "BOBRAY.QBJ", "SECRET");
  // More than one diary, so the dialog waits and its handler can take the picture; the accented
  // name shows how such letters are drawn.
  f.addDiary("C\xE9line Roy", "CLINEROY.QBJ");
  OpenFileDialog dlg(f.ctx);
  f.runner.on(QStringLiteral("frmOpenFile"), [](QDialog& d) {
    auto* list = child<QListWidget>(d, "lstOpenADiary");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), QString::fromLatin1("C\xE9line Roy"));
    EXPECT_EQ(QApplication::focusWidget(), list);
    test::SaveScreenshot(d, "frmOpenFile");
    // Closes the dialog without choosing, so that run returns and no diary is opened.
    d.reject();
  });
  f.runner.run(dlg);
}

}  // namespace
}  // namespace qb
