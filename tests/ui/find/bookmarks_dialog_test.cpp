// The bookmark dialog driven as the user drives it, in its three modes:
// creating, changing and removing the shown entry's bookmark, the duplicate
// check, a full table, the keyboard, and what lands in the header record.

#include "find/bookmarks_dialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <cstdio>

#include <gtest/gtest.h>

#include "data/bookmarks.h"
#include "data/diary_file.h"
#include "data/messages.h"
#include "find/goto_messages.h"
#include "platform/qt/long_date.h"
#include "platform/qt/qt_text.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/find/find_fixture.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Runs the bookmark dialog over a diary file on disk and compares the state in memory and the file
// before and after. A test first opens the diary on record 4 with a chosen bookmark table, then
// hands Run a function that works the open dialog, and last looks at the header record, the raw
// bytes or the state. The header holds 99 fixed characters followed by 25 for each bookmark. The
// table set up at the start is only in memory; it reaches the file when the dialog writes.
QLineEdit* NameBox(QDialog& d) {
  return child<QLineEdit>(d, "txtBookmark");
}
QLabel* Label(QDialog& d, const char* name) {
  return child<QLabel>(d, name);
}
QListWidget* List(QDialog& d) {
  return child<QListWidget>(d, "lstCurrBookmarks");
}

// Selecting everything first makes the typed text replace the old name instead of adding to it.
void TypeName(QDialog& d, const QString& text) {
  NameBox(d)->setFocus();
  NameBox(d)->selectAll();
  // Typing an empty string sends no keys and would leave the old name, so Backspace deletes the
  // selection instead.
  if (text.isEmpty())
    QTest::keyClick(NameBox(d), Qt::Key_Backspace);
  else
    QTest::keyClicks(NameBox(d), text);
}

// One bookmark as the block holds it: the name in 20, the number in 5.
std::string Slot(const std::string& name, const std::string& record) {
  // The name is padded on the right and the number on the left: "Monday" and "3" give Monday, 14
  // spaces, 4 spaces and 3, 25 characters in all. A name over 20 bytes or a number over 5 must not
  // be passed, since the unsigned subtraction would wrap.
  return name + std::string(20 - name.size(), ' ') + std::string(5 - record.size(), ' ') + record;
}

std::string LongDate(const char* diary_date) {
  return FromQString(LongDateText(diary_date));
}

class BookmarksTest : public ::testing::Test {
 protected:
  // The diary of March with its entry of the 5th (record 4) shown.
  void OpenOnTheFifth(const std::vector<std::pair<std::string, std::string>>& table = {}) {
    f.OpenDiary(kMarchEntries, 100);
    // Set before the read, which takes the entry to load from the state.
    f.state.RecordNumber = 4;
    ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
    f.SetBookmarks(table);
  }
  // The header record's content as the file holds it now.
  std::string HeaderOnDisk() {
    // Opens the diary a second time, read-only, so the result comes from the file and not from the
    // state. If that fails, the failure is recorded and an empty string is returned.
    std::unique_ptr<DiaryFile> file;
    EXPECT_TRUE(
        DiaryFile::Open(*Env::Default(), f.state.DiaryPath(1), RecordLength(100), OpenMode::kReadOnly, &file)
            .ok());
    std::string content;
    if (file) {
      EXPECT_TRUE(ReadRecordContent(f.state, *file, 1, &content).ok());
    }
    return content;
  }
  // The whole file, for tests that expect not one byte to change.
  std::string FileBytes() { return ReadFile(f.state.DiaryPath(1)); }
  // Shows the dialog and lets drive work it. If it is still open afterwards, that is noted in
  // stayedOpen and the dialog is rejected, as the run would not end otherwise. It can be called
  // repeatedly in one test; each call starts from the state the last one left.
  void Run(std::function<void(QDialog&)> drive) {
    stayedOpen = false;
    f.runner.on(QStringLiteral("frmBookmarks"), [&](QDialog& d) {
      drive(d);
      if (d.isVisible()) {
        stayedOpen = true;
        d.reject();
      }
    });
    BookmarksDialog dlg(f.ctx);
    f.runner.run(dlg);
  }
  FindFixture f;
  // Tells whether drive left the last dialog open; false means that something drive did closed it.
  bool stayedOpen = false;
};

// ---- Create mode ----

TEST_F(BookmarksTest, AnEntryWithoutABookmarkOpensInCreateMode) {
  // Neither bookmark is on record 4, the shown entry, which is what selects Create mode.
  OpenOnTheFifth({{"Monday", "3"}, {"Saturday", "5"}});
  Run([&](QDialog& d) {
    auto& dlg = static_cast<BookmarksDialog&>(d);
    EXPECT_EQ(d.objectName(), "frmBookmarks");
    EXPECT_EQ(d.windowTitle(), "Bookmark");
    EXPECT_EQ(Label(d, "lblCurrBookmarks")->text(), "Current bookmarks:");
    EXPECT_EQ(Label(d, "lblBookmarkName")->text(), "Bookmark name:");
    EXPECT_EQ(Button(d, "cmdBookCreate")->text(), "C&reate");
    EXPECT_EQ(Button(d, "cmdBookChange")->text(), "C&hange");
    EXPECT_EQ(Button(d, "cmdBookRemove")->text(), "&Remove");
    EXPECT_EQ(Button(d, "cmdBookCancel")->text(), "&Cancel");
    EXPECT_EQ(NameBox(d)->maxLength(), 20);
    EXPECT_EQ(dlg.mode(), BookmarksDialog::Mode::Create);
    // Counted from 1: with two bookmarks in the table, the new one would be the third.
    EXPECT_EQ(dlg.currentPosition(), 3);
    EXPECT_EQ(FromQString(Label(d, "lblBookInstr")->text()),
              "To create a bookmark for " + LongDate("03-05-1996") +
                  ", enter a bookmark name below, then click the 'Create' button to the right.");
    // Guards the comparison above, which would also pass if the date came out empty on both sides.
    EXPECT_NE(LongDate("03-05-1996").find("1996"), std::string::npos);
    EXPECT_TRUE(Button(d, "cmdBookCreate")->isVisible());
    EXPECT_FALSE(Button(d, "cmdBookCreate")->isEnabled());
    EXPECT_FALSE(Button(d, "cmdBookChange")->isVisible());
    EXPECT_FALSE(Button(d, "cmdBookRemove")->isEnabled());
    EXPECT_FALSE(Label(d, "lblBookNotice")->isVisible());
    EXPECT_EQ(NameBox(d)->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), NameBox(d));
    ASSERT_EQ(List(d)->count(), 2);
    EXPECT_EQ(List(d)->item(0)->text(), "Monday");
    EXPECT_EQ(List(d)->item(1)->text(), "Saturday");
    EXPECT_EQ(List(d)->currentRow(), 0);
    // Typed for the screenshot only; no button is pressed, so Run rejects the dialog.
    QTest::keyClicks(NameBox(d), "Tuesday walk");
    SaveScreenshot(d, QStringLiteral("frmBookmarks"));
  });
}

TEST_F(BookmarksTest, CreateIsEnabledExactlyForANameThatIsNotOnlySpaces) {
  OpenOnTheFifth();
  Run([&](QDialog& d) {
    EXPECT_FALSE(List(d)->isEnabled()) << "no bookmarks yet";
    QTest::keyClicks(NameBox(d), "   ");
    EXPECT_FALSE(Button(d, "cmdBookCreate")->isEnabled());
    QTest::keyClicks(NameBox(d), "a");
    EXPECT_TRUE(Button(d, "cmdBookCreate")->isEnabled());
    // Takes the "a" away again and leaves the three spaces, so the button must also go back to
    // disabled.
    QTest::keyClick(NameBox(d), Qt::Key_Backspace);
    EXPECT_FALSE(Button(d, "cmdBookCreate")->isEnabled());
  });
}

TEST_F(BookmarksTest, CreatingWritesTheBlockAfterTheFirst99CharactersAndPadsTheTable) {
  OpenOnTheFifth({{"Monday", "3"}});
  const std::string fixed = HeaderOnDisk();
  // Monday is already in the table in memory, yet the header on disk has no slot for it.
  ASSERT_EQ(fixed.size(), 99u);
  // Setup may have repainted already, so the test counts from here.
  const int repaints = f.main.repaints;
  Run([&](QDialog& d) {
    // The outer spaces are dropped before saving, while the one between the words stays.
    TypeName(d, QStringLiteral("  Tuesday walk "));
    QTest::mouseClick(Button(d, "cmdBookCreate"), Qt::LeftButton);
  });
  EXPECT_FALSE(stayedOpen);
  // The whole table is written, not just the new slot, so Monday reaches the file here as well.
  EXPECT_EQ(HeaderOnDisk(), fixed + Slot("Monday", "3") + Slot("Tuesday walk", "4"));
  EXPECT_EQ(f.state.BookmarkCount, 2);
  EXPECT_EQ(f.state.Bookmarks[1].Name, "Tuesday walk        ");
  EXPECT_EQ(f.state.Bookmarks[1].RecordNumber, "    4");
  // Set up as a bare "3"; saving pads the existing slots in memory too.
  EXPECT_EQ(f.state.Bookmarks[0].RecordNumber, "    3");
  EXPECT_EQ(f.main.repaints, repaints + 1);
  // The diary stays open after a successful write, unlike after a failed one.
  EXPECT_EQ(f.state.CurrentDiary, 1);
}

TEST_F(BookmarksTest, OnlyWhatTheDiaryCanStoreGetsIntoTheName) {
  OpenOnTheFifth();
  Run([&](QDialog& d) {
    NameBox(d)->setFocus();
    for (QChar c : QString::fromUtf8("No\u00ebl \u0151k"))
      QTest::sendKeyEvent(QTest::Click, NameBox(d), Qt::Key_unknown, QString(c), Qt::NoModifier);
    EXPECT_EQ(NameBox(d)->text(), QString::fromUtf8("No\u00ebl k"));
    // A pasted tab becomes a space, as in the editor.
    QApplication::clipboard()->setText(QStringLiteral("\tX"));
    QTest::keyClick(NameBox(d), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(NameBox(d)->text(), QString::fromUtf8("No\u00ebl k X"));
    QTest::mouseClick(Button(d, "cmdBookCreate"), Qt::LeftButton);
  });
  EXPECT_EQ(HeaderOnDisk().substr(99), Slot("No\xEBl k X", "4"));
}

TEST_F(BookmarksTest, ANameTakenInAnotherCaseIsADuplicateAndNothingIsWritten) {
  OpenOnTheFifth({{"Monday", "3"}});
  const std::string before = FileBytes();
  // Announced before the run, because the message comes up while the dialog is open.
  f.messages.expect(find::msg::go_to::DuplicateBookmark());
  Run([&](QDialog& d) {
    // Matches "Monday" only once the spaces are trimmed and the case is ignored.
    TypeName(d, QStringLiteral(" MONDAY "));
    QTest::mouseClick(Button(d, "cmdBookCreate"), Qt::LeftButton);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), NameBox(d));
    EXPECT_EQ(static_cast<BookmarksDialog&>(d).nameAccepted(), 0);
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(FileBytes(), before);
  EXPECT_EQ(f.state.BookmarkCount, 1);
  // The expectation above is built by the same function, so it would follow a change of wording
  // unnoticed; this pins the text itself.
  EXPECT_EQ(find::msg::go_to::DuplicateBookmark(),
            (Message{"The bookmark name you entered already exists.", "Duplicate Bookmark", Icon::Information,
                     ButtonSet::Ok}));
}

// ---- Change mode ----

TEST_F(BookmarksTest, AnEntryWithABookmarkOpensInChangeMode) {
  // The second bookmark is stored with loose spaces in both name and number, and must still be
  // found for record 4 and shown trimmed.
  OpenOnTheFifth({{"Monday", "3"}, {"  Fifth  ", "    4"}});
  Run([&](QDialog& d) {
    auto& dlg = static_cast<BookmarksDialog&>(d);
    EXPECT_EQ(dlg.mode(), BookmarksDialog::Mode::Change);
    EXPECT_EQ(dlg.currentPosition(), 2);
    EXPECT_EQ(NameBox(d)->text(), "Fifth");
    EXPECT_FALSE(Button(d, "cmdBookCreate")->isVisible());
    EXPECT_TRUE(Button(d, "cmdBookChange")->isVisible());
    EXPECT_FALSE(Button(d, "cmdBookChange")->isEnabled());
    EXPECT_TRUE(Button(d, "cmdBookRemove")->isEnabled());
    EXPECT_EQ(
        FromQString(Label(d, "lblBookInstr")->text()),
        "To change the current bookmark for " + LongDate("03-05-1996") +
            ", make your change below, then click 'Change' to the right or click 'Remove' to erase this "
            "bookmark.");
    EXPECT_EQ(QApplication::focusWidget(), NameBox(d));
    // Change is enabled when the trimmed name is not empty and differs from the stored one, with
    // case counting: "  Fifth " is the same name, "FIFTH" is a new one.
    struct Row {
      const char* typed;
      bool enabled;
    };
    for (const Row& r : {Row{"Fifth!", true}, Row{"Fifth", false}, Row{"  Fifth ", false}, Row{"FIFTH", true},
                         Row{"   ", false}}) {
      TypeName(d, QString::fromLatin1(r.typed));
      EXPECT_EQ(Button(d, "cmdBookChange")->isEnabled(), r.enabled) << r.typed;
    }
    SaveScreenshot(d, QStringLiteral("frmBookmarks-change"));
  });
}

TEST_F(BookmarksTest, ChangingOnlyTheLetterCaseIsReportedAsADuplicate) {
  OpenOnTheFifth({{"Fifth", "4"}});
  const std::string before = FileBytes();
  f.messages.expect(find::msg::go_to::DuplicateBookmark());
  Run([&](QDialog& d) {
    // The button compares with case and so is enabled, but the duplicate check ignores case and
    // includes the entry's own bookmark, so "FIFTH" collides with "Fifth".
    TypeName(d, QStringLiteral("FIFTH"));
    ASSERT_TRUE(Button(d, "cmdBookChange")->isEnabled());
    QTest::mouseClick(Button(d, "cmdBookChange"), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), NameBox(d));
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(FileBytes(), before);
  // Still without padding, so the slot in memory was not rewritten either.
  EXPECT_EQ(f.state.Bookmarks[0].Name, "Fifth");
}

TEST_F(BookmarksTest, ChangingRenamesTheBookmarkInPlace) {
  OpenOnTheFifth({{"Monday", "3"}, {"Fifth", "4"}, {"Saturday", "5"}});
  Run([&](QDialog& d) {
    TypeName(d, QStringLiteral("Tuesday"));
    QTest::mouseClick(Button(d, "cmdBookChange"), Qt::LeftButton);
  });
  EXPECT_FALSE(stayedOpen);
  // Only the middle slot differs; the bookmark keeps its place and its record number.
  EXPECT_EQ(HeaderOnDisk().substr(99), Slot("Monday", "3") + Slot("Tuesday", "4") + Slot("Saturday", "5"));
}

TEST_F(BookmarksTest, RemovingFromTheMiddleKeepsTheOthersInOrder) {
  OpenOnTheFifth({{"Monday", "3"}, {"Fifth", "4"}, {"Saturday", "5"}});
  Run([&](QDialog& d) { QTest::mouseClick(Button(d, "cmdBookRemove"), Qt::LeftButton); });
  EXPECT_FALSE(stayedOpen);
  // Saturday moves up into the second slot, so no gap is left and the bookmark part shrinks from
  // 75 characters to 50.
  EXPECT_EQ(HeaderOnDisk().substr(99), Slot("Monday", "3") + Slot("Saturday", "5"));
  EXPECT_EQ(f.state.BookmarkCount, 2);
}

TEST_F(BookmarksTest, RemovingTheOnlyBookmarkLeavesTheFirst99Characters) {
  OpenOnTheFifth({{"Fifth", "4"}});
  // Read before the run, when the bookmark exists only in memory, so this is the bare fixed part.
  const std::string fixed = HeaderOnDisk();
  Run([&](QDialog& d) { QTest::mouseClick(Button(d, "cmdBookRemove"), Qt::LeftButton); });
  EXPECT_EQ(HeaderOnDisk(), fixed);
  EXPECT_EQ(f.state.BookmarkCount, 0);
}

// ---- A full table ----

std::vector<std::pair<std::string, std::string>> TwentyFive(int marked_record) {
  // Number 13 points to the given record and the other 24 to record 2. With record 4 shown,
  // passing 4 puts one bookmark on the entry and passing 3 puts none there.
  std::vector<std::pair<std::string, std::string>> t;
  for (int i = 1; i <= 25; ++i)
    t.emplace_back("Mark " + std::to_string(i), i == 13 ? std::to_string(marked_record) : "2");
  return t;
}

TEST_F(BookmarksTest, TwentyFiveWithNoneOnTheEntryLeaveOnlyCancel) {
  OpenOnTheFifth(TwentyFive(3));
  const std::string before = FileBytes();
  Run([&](QDialog& d) {
    EXPECT_EQ(static_cast<BookmarksDialog&>(d).mode(), BookmarksDialog::Mode::Full);
    EXPECT_EQ(Label(d, "lblBookInstr")->text(),
              "You will need to remove a current bookmark to add any more new ones.");
    EXPECT_TRUE(Label(d, "lblBookNotice")->isVisible());
    EXPECT_EQ(Label(d, "lblBookNotice")->text(),
              "Quillbook allows you to create up to 25 bookmarks.  You now have 25 created.");
    EXPECT_FALSE(NameBox(d)->isEnabled());
    EXPECT_FALSE(Button(d, "cmdBookCreate")->isEnabled());
    EXPECT_FALSE(Button(d, "cmdBookChange")->isVisible());
    EXPECT_FALSE(Button(d, "cmdBookRemove")->isEnabled());
    // The name box is disabled, so the focus starts on the one button that can still be used.
    EXPECT_EQ(QApplication::focusWidget(), Button(d, "cmdBookCancel"));
    SaveScreenshot(d, QStringLiteral("frmBookmarks-full"));
    PressSpace(Button(d, "cmdBookCancel"));
  });
  EXPECT_FALSE(stayedOpen) << "Space pressed Cancel";
  EXPECT_EQ(FileBytes(), before);
}

TEST_F(BookmarksTest, TwentyFiveWithOneOnTheEntryCanStillBeRenamedAndFitTheSmallestRecord) {
  OpenOnTheFifth(TwentyFive(4));
  Run([&](QDialog& d) {
    // A bookmark on the shown entry wins over the full table: the notice appears, but renaming is
    // still possible.
    EXPECT_EQ(static_cast<BookmarksDialog&>(d).mode(), BookmarksDialog::Mode::Change);
    EXPECT_TRUE(Label(d, "lblBookNotice")->isVisible());
    EXPECT_TRUE(NameBox(d)->isEnabled());
    EXPECT_EQ(NameBox(d)->text(), "Mark 13");
    TypeName(d, QStringLiteral("The thirteenth"));
    QTest::mouseClick(Button(d, "cmdBookChange"), Qt::LeftButton);
  });
  EXPECT_FALSE(stayedOpen);
  const std::string header = HeaderOnDisk();
  // 99 fixed characters and 25 slots of 25 make 99 + 625 = 724.
  ASSERT_EQ(header.size(), 724u);
  // Mark 13 has index 12, so its slot starts at 99 + 300 = 399.
  EXPECT_EQ(header.substr(99 + 12 * 25, 25), Slot("The thirteenth", "4"));
  const std::string bytes = FileBytes();
  // Reads the first two bytes as a number, low byte first: 46 and 3 give 46 + 3 * 256 = 814. The
  // casts keep a byte above 127 from turning negative.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8, 814);
}

// ---- Keyboard ----

struct EnterCase {
  const char* label;
  std::vector<std::pair<std::string, std::string>> table;
  const char* typed;
  const char* focus;
};

class EnterInNameBox : public BookmarksTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterInNameBox, MovesToTheEnabledButtonWithoutPressingIt) {
  OpenOnTheFifth(GetParam().table);
  const std::string before = FileBytes();
  Run([&](QDialog& d) {
    TypeName(d, QString::fromLatin1(GetParam().typed));
    PressEnter(NameBox(d));
    EXPECT_TRUE(d.isVisible());
    // Enter moves on to the button that would save the name if that button is enabled, and
    // otherwise to Cancel, as with only spaces or an unchanged name.
    EXPECT_EQ(QApplication::focusWidget()->objectName(), GetParam().focus);
  });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(FileBytes(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, EnterInNameBox,
    ::testing::Values(EnterCase{"CreateWithAName", {}, "Walk", "cmdBookCreate"},
                      EnterCase{"CreateWithoutAName", {}, "  ", "cmdBookCancel"},
                      EnterCase{"ChangeWithANewName", {{"Fifth", "4"}}, "Walk", "cmdBookChange"},
                      EnterCase{"ChangeWithTheSameName", {{"Fifth", "4"}}, "Fifth", "cmdBookCancel"}),
    ::qb::test::RowName());

TEST_F(BookmarksTest, AltKeysPressTheButtonsOfTheMode) {
  OpenOnTheFifth({{"Monday", "3"}});
  // Create mode: Alt+R is Create, since Remove is disabled there.
  Run([&](QDialog& d) {
    QTest::keyClicks(NameBox(d), "Walk");
    // The condition passed along holds once the dialog has closed, which shows that the button was
    // really pressed.
    PressAlt(NameBox(d), Qt::Key_R, [&] { return !d.isVisible(); });
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.BookmarkCount, 2);
  // Change mode on the new bookmark: Alt+H is Change, Alt+R is Remove.
  Run([&](QDialog& d) {
    // Record 4 has had a bookmark since the first run, so the dialog now opens in Change mode.
    TypeName(d, QStringLiteral("Long walk"));
    PressAlt(NameBox(d), Qt::Key_H, [&] { return !d.isVisible(); });
  });
  // Saved names are padded to 20 characters, so they are trimmed before comparing.
  EXPECT_EQ(TrimSpaces(f.state.Bookmarks[1].Name), "Long walk");
  // The same Alt+R that created the bookmark removes it here, since Create is hidden in Change
  // mode.
  Run([&](QDialog& d) { PressAlt(NameBox(d), Qt::Key_R, [&] { return !d.isVisible(); }); });
  EXPECT_EQ(f.state.BookmarkCount, 1);
  EXPECT_EQ(HeaderOnDisk().substr(99), Slot("Monday", "3"));
  // Alt+C is Cancel.
  const std::string before = FileBytes();
  // With the bookmark gone the dialog is back in Create mode; a valid name is typed so that Cancel
  // has something to discard.
  Run([&](QDialog& d) {
    QTest::keyClicks(NameBox(d), "Walk");
    PressAlt(NameBox(d), Qt::Key_C, [&] { return !d.isVisible(); });
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(FileBytes(), before);
}

// ---- Failures ----

TEST_F(BookmarksTest, AFailedWriteClosesTheDialogAndTheDiaryWithTheReport) {
  OpenOnTheFifth({{"Monday", "3"}});
  // Set to 1 so that the reset to 0 checked below can be seen.
  f.state.BackupOnExit = 1;
  f.messages.expect(data::msg::DataFileFailure(err::kFileNotFound));
  Run([&](QDialog& d) {
    // Deleted while the dialog is open and before the click, so the dialog opens normally and it
    // is the save that finds no file.
    std::remove(f.state.DiaryPath(1).c_str());
    TypeName(d, QStringLiteral("Walk"));
    QTest::mouseClick(Button(d, "cmdBookCreate"), Qt::LeftButton);
  });
  // After a duplicate name the dialog stays for another try; after a failed write it closes, and
  // the current diary goes back to 0.
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.state.BackupOnExit, 0);
  EXPECT_FALSE(Exists(f.state.DiaryPath(1))) << "a vanished diary is not made again";
}

TEST_F(BookmarksTest, CancelWritesNothing) {
  OpenOnTheFifth({{"Fifth", "4"}});
  const std::string before = FileBytes();
  Run([&](QDialog& d) {
    // A name that could be saved, so an unchanged file is due to Cancel and not to a disabled
    // button.
    TypeName(d, QStringLiteral("Other"));
    QTest::mouseClick(Button(d, "cmdBookCancel"), Qt::LeftButton);
  });
  EXPECT_FALSE(stayedOpen);
  EXPECT_EQ(FileBytes(), before);
  // The table in memory must be untouched as well, or a later save would write the discarded name.
  EXPECT_EQ(f.state.Bookmarks[0].Name, "Fifth");
}

}  // namespace
}  // namespace qb::test
