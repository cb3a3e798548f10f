// frmInfo on the offscreen platform: the five columns as read from the
// registry and from each diary file, the directory, lists that never keep a
// selection, OK that keeps the focus, and a diary file that cannot be read.

#include "admin/info_dialog.h"

#include <QLabel>
#include <QListWidget>
#include <functional>

#include "admin/admin_messages.h"
#include "data/messages.h"
#include "support/qt_screenshot.h"
#include "ui/admin/admin_fixture.h"

namespace qb::test {
namespace {

// Registers diaries through the fixture, opens an InfoDialog on the same context and compares its
// lists, labels and focus with what was set up. The five lists are parallel: row n of each speaks
// of the same diary, so lines() turns a list into strings that a test compares in order. State and
// files have to be in place before open(), whose result is false when the window closed itself
// while opening. The window object outlives such a failure, so its lists can still be read
// afterwards.
class InfoTest : public AdminFixture {
 public:
  QStringList lines(const char* list) {
    QStringList out;
    QListWidget* w = find<QListWidget>(list);
    for (int i = 0; i < w->count(); ++i) out << w->item(i)->text();
    return out;
  }
  bool open() { return show(std::make_unique<InfoDialog>(fx.ctx)); }
};

TEST_F(InfoTest, ListsEveryDiaryFromTheRegistryAndItsOwnFile) {
  fx.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, {{"03-13-1996", "One."}, {"03-14-1996", "Two."}});
  fx.addDiary("Maximilian Bartholomew Featherstonehaugh", "MAXIMILI.QBJ", "LILAC", 100);
  fx.addDiary("Abcdefghijklmnopqrstuvwxyz Long", "ABCDEFGH.QBJ", "", 1875, {{"03-01-1996", "x"}});
  // A reinstated file counts its own entries, whatever the open state says.
  fx.state.EntryCount = 7;
  ASSERT_TRUE(open());

  EXPECT_EQ(window->objectName(), "frmInfo");
  EXPECT_EQ(window->windowTitle(), "Quillbook User Information");
  // A name gets 26 characters. With a password the last of them is the asterisk, so the second
  // owner keeps 25 characters and the star, while the third, without a password, keeps the whole
  // alphabet and loses " Long".
  EXPECT_EQ(lines("lstInfoUsers"),
            (QStringList{"Ann Lee", "Maximilian Bartholomew Fe*", "Abcdefghijklmnopqrstuvwxyz"}));
  EXPECT_EQ(lines("lstInfoDiary"), (QStringList{"ANNLEE.QBJ", "MAXIMILI.QBJ", "ABCDEFGH.QBJ"}));
  EXPECT_EQ(lines("lstInfoEntries"), (QStringList{"2", "0", "1"}));
  EXPECT_EQ(lines("lstInfoMaxWords"), (QStringList{"250", "100", "1875"}));
  // A file holds one header record and one record per entry, each as long as the diary's words
  // setting makes it: two entries give 3 records, none gives 1, one gives 2.
  EXPECT_EQ(lines("lstInfoBytes"),
            (QStringList{QString::number(3 * RecordLength(250)), QString::number(RecordLength(100)),
                         QString::number(2 * RecordLength(1875))}));
  for (const char* list :
       {"lstInfoUsers", "lstInfoDiary", "lstInfoEntries", "lstInfoMaxWords", "lstInfoBytes"})
    EXPECT_EQ(find<QListWidget>(list)->font().family(), "MS Serif") << list;

  EXPECT_EQ(find<QLabel>("lblInfoDir")->text().toStdString(), fx.state.AppPath);
  // Each heading, in both rows, stands at its column's left edge, just in
  // from it as the lines of the list are.
  struct Column {
    const char* list;
    const char* heading;
    const char* text;
    const char* upper;  // the upper row's heading, if any
    const char* upper_text;
  };
  const Column columns[] = {
      {"lstInfoUsers", "lblInfoTitleUsers", "User's Name", nullptr, nullptr},
      {"lstInfoDiary", "lblInfoTitleDiary", "Diary File", nullptr, nullptr},
      {"lstInfoEntries", "lblInfoTitleEntries", "# Entries", "lblInfoTitle2Entries", "Total"},
      {"lstInfoMaxWords", "lblInfoTitleMaxWords", "Max Words", "lblInfoTitle2MaxWords", "Average"},
      {"lstInfoBytes", "lblInfoTitleBytes", "Bytes", "lblInfoTitle2Bytes", "Total"},
  };
  // Positions are mapped to the window, because x() alone is relative to a widget's parent and
  // could not be compared between widgets of different parents.
  const auto left_of = [&](QWidget* w) { return w->mapTo(window.get(), QPoint()).x(); };
  // The first column sets the measure: its inset must lie within 0 to 4 pixels, and each column
  // must then match it to within 1 pixel.
  const int inset = left_of(find<QLabel>("lblInfoTitleUsers")) - left_of(find<QListWidget>("lstInfoUsers"));
  EXPECT_GE(inset, 0);
  EXPECT_LE(inset, 4);
  for (const Column& c : columns) {
    SCOPED_TRACE(c.heading);
    auto* heading = find<QLabel>(c.heading);
    EXPECT_EQ(heading->text(), c.text);
    EXPECT_NEAR(left_of(heading) - left_of(find<QListWidget>(c.list)), inset, 1);
    EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text()), heading->width());
    // A null upper means the column has a single heading row, and its upper_text is null too, so
    // neither may be used past this point.
    if (c.upper == nullptr) continue;
    auto* upper = find<QLabel>(c.upper);
    EXPECT_EQ(upper->text(), c.upper_text);
    EXPECT_EQ(left_of(upper), left_of(heading));
    EXPECT_LT(upper->mapTo(window.get(), QPoint()).y(), heading->mapTo(window.get(), QPoint()).y());
  }
  EXPECT_EQ(
      find<QLabel>("lblInfoInst")->text(),
      "The information detailed below is for informational purposes only.  This information will "
      "assist you in transfering diary(s) to another computer, backing-up your diary file, copying your "
      "file to another directory or reinstating a diary file.");
  EXPECT_EQ(find<QLabel>("lblInfoInst2")->text(),
            "Please see 'HELP' on the main menu bar for instructions on completing the above described "
            "procedures.");
  EXPECT_EQ(find<QLabel>("lblInfoAsterisk")->text(), "* This diary file is password protected.");
  EXPECT_EQ(find<QLabel>("lblInfoInstalled")->text(), "Quillbook is installed in the following directory:");
  EXPECT_EQ(find<QLabel>("lblInfoClickOK")->text(), "Click 'OK' when finished --->");
  EXPECT_EQ(button("cmdOK")->text(), "&OK");
  EXPECT_EQ(focusName(), "cmdOK");
  SaveScreenshot(*window, QStringLiteral("frmInfo"));

  click("cmdOK");
  EXPECT_FALSE(isOpen());
  EXPECT_EQ(fx.state.EntryCount, 7) << "the view changes nothing";
}

TEST_F(InfoTest, WithNoDiaryOnlyTheDirectoryIsShown) {
  // A registry without diaries is not a failure: the window opens and stays open, unlike with a
  // file that cannot be read.
  ASSERT_TRUE(open());
  for (const char* list :
       {"lstInfoUsers", "lstInfoDiary", "lstInfoEntries", "lstInfoMaxWords", "lstInfoBytes"})
    EXPECT_TRUE(lines(list).isEmpty()) << list;
  EXPECT_EQ(find<QLabel>("lblInfoDir")->text().toStdString(), fx.state.AppPath);
  window->reject();
}

TEST_F(InfoTest, NoLineStaysSelectedAndOKKeepsTheFocus) {
  fx.addDiary("Ann Lee", "ANNLEE.QBJ");
  fx.addDiary("Bob Ray", "BOBRAY.QBJ");
  ASSERT_TRUE(open());
  for (const char* name :
       {"lstInfoUsers", "lstInfoDiary", "lstInfoEntries", "lstInfoMaxWords", "lstInfoBytes"}) {
    SCOPED_TRACE(name);
    QListWidget* list = find<QListWidget>(name);
    // visualItemRect answers in the viewport's coordinates, so the click has to go to the viewport
    // and not to the list itself. Row 1 exists because two diaries were added.
    const QRect line = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, line.center());
    QApplication::processEvents();
    EXPECT_TRUE(list->selectedItems().isEmpty());
    EXPECT_EQ(focusName(), "cmdOK");
  }
  for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QApplication::processEvents();
    EXPECT_EQ(focusName(), "cmdOK");
  }
  find<QListWidget>("lstInfoUsers")->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  EXPECT_EQ(focusName(), "cmdOK") << "OK takes the focus back";
  SaveScreenshot(*window, QStringLiteral("frmInfo-two-diaries"));
  QTest::keyClick(button("cmdOK"), Qt::Key_Space);
  EXPECT_FALSE(isOpen()) << "Space presses OK";
}

TEST_F(InfoTest, EnterAndAltOClose) {
  fx.addDiary("Ann Lee", "ANNLEE.QBJ");
  ASSERT_TRUE(open());
  enter();
  EXPECT_FALSE(isOpen());
  ASSERT_TRUE(open());
  mnemonic(Qt::Key_O);
  EXPECT_FALSE(isOpen());
}

TEST_F(InfoTest, ADiaryFileThatCannotBeReadClosesTheViewAndTheDiary) {
  struct Case {
    const char* label;
    // Spoils the file of diary 2 after both files are written. The first diary stays readable,
    // which shows that one bad file is enough to leave the lists empty.
    std::function<void(InfoTest&)> damage;
    int code;
  };
  // The second case puts 0xff in both length bytes with only six bytes behind them. The third
  // leaves the header's entry count alone and takes away the record it counts.
  const Case cases[] = {
      {"deleted", [](InfoTest& t) { std::remove(t.fx.state.DiaryPath(2).c_str()); }, err::kFileNotFound},
      {"length field past its record",
       [](InfoTest& t) { WriteFile(t.fx.state.DiaryPath(2), std::string("\xff\xff", 2) + "header"); },
       err::kBadRecordLength},
      {"count past the end of the file",
       [](InfoTest& t) {
         // Bob's file is two records long, header and one entry. Cutting one record's length off
         // the end leaves the header alone, still counting one entry.
         std::string bytes = ReadFile(t.fx.state.DiaryPath(2));
         WriteFile(t.fx.state.DiaryPath(2),
                   bytes.substr(0, bytes.size() - static_cast<size_t>(RecordLength(250))));
       },
       err::kInputPastEnd},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Starting again from no diaries makes Bob row 2 in each round, the row that the damage
    // functions address.
    fx.state.DiaryCount = 0;
    fx.addDiary("Ann Lee", "ANNLEE.QBJ");
    fx.addDiary("Bob Ray", "BOBRAY.QBJ", "", 250, {{"03-14-1996", "x"}});
    // The open diary is Ann's, whose own file is sound. It is closed all the same when Bob's
    // cannot be read.
    openDiary(1);
    // Set to 1 so that the 0 checked below can only come from the failure.
    fx.state.BackupOnExit = 1;
    c.damage(*this);
    // The box comes up while the window is opening, so it has to be scripted before open().
    fx.messages.expect(data::msg::DataFileFailure(c.code));
    EXPECT_FALSE(open()) << "the window closes itself";
    fx.messages.verify();
    EXPECT_EQ(fx.state.CurrentDiary, 0);
    EXPECT_EQ(fx.state.BackupOnExit, 0);
    EXPECT_TRUE(lines("lstInfoUsers").isEmpty()) << "nothing was listed";
  }
}

}  // namespace
}  // namespace qb::test
