// Printing through its windows: frmPrintEntry chooses what, frmPrintEntries
// prints it on the recording printer; and the real printer device writing a
// PDF file.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>

#include "data/print_layout.h"
#include "find/print_entry_dialog.h"
#include "find/print_job_dialog.h"
#include "find/print_messages.h"
#include "platform/qt/qt_print_device.h"
#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"
#include "support/qt_language.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/find/find_fixture.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;
using test::Box;
using test::Button;
using test::child;
using test::Option;

using Lines = std::vector<std::string>;

// Drives the print windows against a recording printer, and the real print device against PDF
// files. PrintEntryDialog takes the current entry or a range of dates and then opens
// PrintEntriesDialog, which sends the lines to the device; the tests compare the recorded pages
// with pages built by DateBlock and Concat. printers.chosen counts how often a printer was asked
// for, so 0 means that the request ended before that point. A failure while printing also closes
// the diary, seen as CurrentDiary 0, while a refusal or a cancel leaves it open.
const std::string kHeader = "The following has been printed from Jo Tester's Diary:";

// The three lines before an entry's text: a blank, the long date after its stars, and a blank. The
// date comes from the function the real layout is given too, so it follows the language; the
// German test pins its actual wording.
Lines DateBlock(const std::string& date) {
  return {"", "*****  " + PrintLongDate(date), ""};
}

// Joins the parts in order into a new vector, so a caller may pass the very variable it assigns
// the result to.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines out;
  for (const Lines& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Clicks the range option first, because the date boxes are disabled until it is chosen and
// emptied when it is left. The click on Print comes last and may close the dialog before this
// returns.
void PrintRange(QDialog& d, const QString& from, const QString& to) {
  QTest::mouseClick(Option(d, "optPrintToFrom"), Qt::LeftButton);
  Box(d, "txtPrintFrom")->setText(from);
  Box(d, "txtPrintTo")->setText(to);
  QTest::mouseClick(Button(d, "cmdPrintOK"), Qt::LeftButton);
}

class PrintDialogTest : public ::testing::Test {
 protected:
  // Adds the diary file and fills in the state by hand, without reading an entry. The fields have
  // to agree with the three entries, since the dialogs take the current entry from the state and a
  // range from the file.
  PrintDialogTest() {
    f.addDiary("Jo Tester", "JOTESTER.QBJ", "", 250,
               {{"03-01-1996", "first day"}, {"03-03-1996", "third day"}, {"03-05-1996", "fifth day"}});
    f.state.CurrentDiary = 1;
    f.state.EntryCount = 3;
    // The limit a range is measured against: a range that starts after this date is refused, and
    // the message names it.
    f.state.LastEntryDate = "03-05-1996";
    f.state.EntryDate = "03-05-1996";
    f.state.EntryText = "fifth day";
    // Shows up again in the device's recorded fonts as "Courier New 11".
    f.state.Font.Name = "Courier New";
    // The context holds pointers only; both targets are members of the fixture and so outlive the
    // dialogs that Run builds.
    f.ctx.printers = &printers;
    f.ctx.main = &main;
  }
  // Opens frmPrintEntry and lets `drive` work it; Cancel closes it unless
  // `drive` did.
  void Run(const std::function<void(QDialog&)>& drive) {
    // A new dialog for each call, so a test that calls Run twice starts the second time with the
    // first option chosen again.
    PrintEntryDialog dlg(f.ctx);
    test::RunThenClose(f.runner, dlg, "frmPrintEntry", "cmdPrintCancel", drive);
  }
  test::WindowFixture f;
  test::FakeMainWindow main;
  RecordingPrintSource printers;
};

TEST_F(PrintDialogTest, OpensWithItsTextsAndTheFocusOnTheFirstOption) {
  Run([&](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Print Entry");
    EXPECT_EQ(Option(d, "optPrintCurrEntry")->text(), "Print current entry only");
    EXPECT_EQ(Option(d, "optPrintToFrom")->text(), "Print from/to entry dates");
    EXPECT_EQ(child<QLabel>(d, "lblFrom")->text(), "From:");
    EXPECT_EQ(child<QLabel>(d, "lblTo")->text(), "To:");
    EXPECT_EQ(Button(d, "cmdPrintOK")->text(), "&Print");
    EXPECT_EQ(Button(d, "cmdPrintCancel")->text(), "&Cancel");
    EXPECT_TRUE(Option(d, "optPrintCurrEntry")->isChecked());
    // The boxes belong to the range option and stay disabled while the current entry is chosen.
    EXPECT_FALSE(Box(d, "txtPrintFrom")->isEnabled());
    EXPECT_FALSE(Box(d, "txtPrintTo")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Option(d, "optPrintCurrEntry"));
    test::SaveScreenshot(d, QStringLiteral("frmPrintEntry"));
  });
  // Opening the window and cancelling it must not ask for a printer.
  EXPECT_EQ(printers.chosen, 0);
}

// Enter only moves the focus on: From, To, then the Print button. If it pressed a default button
// instead, the job would start after the first date.
TEST_F(PrintDialogTest, EnterMovesThroughTheDateBoxesWithoutPrinting) {
  Run([&](QDialog& d) {
    QTest::mouseClick(Option(d, "optPrintToFrom"), Qt::LeftButton);
    EXPECT_TRUE(Box(d, "txtPrintFrom")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Box(d, "txtPrintFrom"));
    QTest::keyClicks(Box(d, "txtPrintFrom"), "03-01-1996");
    QTest::keyClick(Box(d, "txtPrintFrom"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Box(d, "txtPrintTo"));
    QTest::keyClicks(Box(d, "txtPrintTo"), "03-03-1996");
    QTest::keyClick(Box(d, "txtPrintTo"), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), Button(d, "cmdPrintOK"));
    // The focus is on Print now, but it has not been pressed.
    EXPECT_TRUE(d.isVisible());
    // Back to the current entry: the boxes are emptied and disabled.
    QTest::mouseClick(Option(d, "optPrintCurrEntry"), Qt::LeftButton);
    EXPECT_EQ(Box(d, "txtPrintFrom")->text(), "");
    EXPECT_FALSE(Box(d, "txtPrintTo")->isEnabled());
  });
  EXPECT_EQ(printers.chosen, 0);
}

// The options have no letters: the arrow keys choose them, and choosing the
// range that way puts the focus in the From box as a click does.
TEST_F(PrintDialogTest, ArrowKeysChooseTheRangeWithTheFocusInItsFirstBox) {
  Run([&](QDialog& d) {
    QTest::keyClick(Option(d, "optPrintCurrEntry"), Qt::Key_Down);
    EXPECT_TRUE(Option(d, "optPrintToFrom")->isChecked());
    EXPECT_TRUE(Box(d, "txtPrintTo")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Box(d, "txtPrintFrom"));
    // Typed only so that there is something to be emptied when the range is left.
    QTest::keyClicks(Box(d, "txtPrintFrom"), "03-01-1996");
    // Inside a text box the arrow keys move the cursor, so the focus goes back to the option
    // before the next one is sent.
    Option(d, "optPrintToFrom")->setFocus();
    // Left steps back through the options just as Up does.
    QTest::keyClick(Option(d, "optPrintToFrom"), Qt::Key_Left);
    EXPECT_TRUE(Option(d, "optPrintCurrEntry")->isChecked());
    EXPECT_EQ(Box(d, "txtPrintFrom")->text(), "");
    EXPECT_FALSE(Box(d, "txtPrintFrom")->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), Option(d, "optPrintCurrEntry"));
  });
  EXPECT_EQ(printers.chosen, 0);
}

TEST_F(PrintDialogTest, DownArrowToTheRangeOptionPutsTheFocusInTheFromBox) {
  // An arrow key clicks the next option and then gives that option the
  // focus, after the click handler has run.
  Run([&](QDialog& d) {
    ASSERT_EQ(QApplication::focusWidget(), Option(d, "optPrintCurrEntry"));
    test::StepFromOption(Option(d, "optPrintCurrEntry"), Qt::Key_Down);
    EXPECT_TRUE(Option(d, "optPrintToFrom")->isChecked());
    // An ASSERT, because the keys that follow go to whatever has the focus.
    ASSERT_EQ(QApplication::focusWidget(), Box(d, "txtPrintFrom"));
    // Sent to the focused widget and not to the box by name, so that an option taking the focus
    // back would show as missing text.
    QTest::keyClicks(QApplication::focusWidget(), "03-01-1996");
    EXPECT_EQ(Box(d, "txtPrintFrom")->text(), "03-01-1996");
    // Up again: the boxes are emptied and the focus stays on the option.
    test::StepFromOption(Option(d, "optPrintToFrom"), Qt::Key_Up);
    EXPECT_TRUE(Option(d, "optPrintCurrEntry")->isChecked());
    // Only choosing the range sends the focus to a box; choosing the current entry leaves it on
    // the option.
    EXPECT_EQ(QApplication::focusWidget(), Option(d, "optPrintCurrEntry"));
    EXPECT_EQ(Box(d, "txtPrintFrom")->text(), "");
  });
  EXPECT_EQ(printers.chosen, 0);
}

// Two windows in a row. The cancelled one must leave the count at 0, so that the 1 after the
// second comes from Alt+P alone.
TEST_F(PrintDialogTest, AltCCancelsAndAltPPrints) {
  Run([&](QDialog& d) {
    qb::test::PressMnemonic(QApplication::focusWidget(), Qt::Key_C);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(printers.chosen, 0);
  Run([&](QDialog& d) {
    qb::test::PressMnemonic(QApplication::focusWidget(), Qt::Key_P);
    EXPECT_FALSE(d.isVisible());
  });
  EXPECT_EQ(printers.chosen, 1);
  // The range option was never touched, so the one page is that of the current entry.
  EXPECT_EQ(printers.device.pages.size(), 1u);
}

TEST_F(PrintDialogTest, SpaceOnPrintPrintsTheCurrentEntryAsLastRecorded) {
  Run([&](QDialog& d) {
    Button(d, "cmdPrintOK")->setFocus();
    QTest::keyClick(Button(d, "cmdPrintOK"), Qt::Key_Space);
    EXPECT_FALSE(d.isVisible());
  });
  // The printing window is a second window, opened from the first; the runner lists both in the
  // order they came.
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmPrintEntry", "frmPrintEntries"}));
  // The page is the header, the date block and the text, with nothing after them.
  EXPECT_EQ(printers.device.pages,
            (std::vector<Lines>{Concat({{kHeader}, DateBlock("03-05-1996"), {"fifth day"}})}));
  // One record although several lines were printed: the font is set once for the page, from the
  // state's name.
  EXPECT_EQ(printers.device.fonts, (Lines{"Courier New 11"}));
  EXPECT_TRUE(printers.device.ended);
  EXPECT_GE(main.repaints, 1);
}

// Under German the page reads German, its header as its dates.
TEST_F(PrintDialogTest, APageInGermanHasAGermanHeaderAndGermanDates) {
  // Has to live until the printing is over, as the header and the date are worded then. It goes
  // out of scope with the test.
  test::ScopedLanguage german(QStringLiteral("de"));
  ASSERT_TRUE(german.loaded());
  Run([&](QDialog& d) { QTest::mouseClick(Button(d, "cmdPrintOK"), Qt::LeftButton); });
  ASSERT_EQ(printers.device.pages.size(), 1u);
  const Lines& page = printers.device.pages[0];
  ASSERT_GE(page.size(), 3u);
  EXPECT_EQ(page[0], "Das Folgende wurde aus dem Tagebuch von Jo Tester gedruckt:");
  // The umlaut is the single byte E4. The escape ends there because the r after it is no
  // hexadecimal digit.
  EXPECT_EQ(page[2], "*****  Dienstag, 5. M\xE4rz 1996") << "Windows-1252, as the printer takes it";
}

struct RangeCase {
  const char* name;
  const char* from;
  const char* to;
  Lines dates;             // entries printed
  // Tells whether the two dates were exchanged in the boxes: it equals `to` and not `from` in that
  // case.
  const char* from_after;  // the From box afterwards
};

class PrintRangeCase : public PrintDialogTest, public ::testing::WithParamInterface<RangeCase> {};

// Builds the expected page from the dates of the row and compares it with what the device
// recorded.
TEST_P(PrintRangeCase, PrintsTheEntriesOfTheRange) {
  const RangeCase& c = GetParam();
  Run([&](QDialog& d) {
    PrintRange(d, QString::fromLatin1(c.from), QString::fromLatin1(c.to));
    // Read after the printing; the dialog object still exists here even when its window has
    // closed.
    EXPECT_EQ(Box(d, "txtPrintFrom")->text(), QString::fromLatin1(c.from_after));
  });
  Lines expected;
  const std::map<std::string, std::string> texts = {
      {"03-01-1996", "first day"}, {"03-03-1996", "third day"}, {"03-05-1996", "fifth day"}};
  for (const std::string& date : c.dates) {
    // The header comes once, before the first entry. A row without dates never gets here, so its
    // expected page stays empty and no page at all is compared.
    if (expected.empty()) expected.push_back(kHeader);
    expected = Concat({expected, DateBlock(date), {texts.at(date)}});
  }
  EXPECT_EQ(printers.device.pages, expected.empty() ? std::vector<Lines>{} : std::vector<Lines>{expected});
  // Holds for the empty range too: its document is ended normally and is not a failure.
  EXPECT_TRUE(printers.device.ended);
}

// From the 2nd to the 4th only the 3rd has an entry. The range from the 5th back to 3/2/96 is
// exchanged, prints the 3rd and the 5th, and leaves "3/2/96" in the From box as it was typed. The
// 4th alone lies between two entries: nothing is printed and no message is shown.
INSTANTIATE_TEST_SUITE_P(
    Print, PrintRangeCase,
    ::testing::Values(
        RangeCase{"Inside", "03-02-1996", "03-04-1996", {"03-03-1996"}, "03-02-1996"},
        RangeCase{"ExchangedInTheBoxes", "03-05-1996", "3/2/96", {"03-03-1996", "03-05-1996"}, "3/2/96"},
        RangeCase{
            "Whole", "01-01-1990", "12-31-1999", {"03-01-1996", "03-03-1996", "03-05-1996"}, "01-01-1990"},
        RangeCase{"BetweenTwoEntriesPrintsNothing", "03-04-1996", "03-04-1996", {}, "03-04-1996"}),
    ::qb::test::RowName());

struct Refusal {
  const char* name;
  // Works the dialog up to the press that is refused.
  std::function<void(QDialog&)> act;
  Message message;
  // Name of the widget that has the focus afterwards, which is the box to correct.
  const char* focus;
};

class PrintRefusal : public PrintDialogTest, public ::testing::WithParamInterface<Refusal> {};

// A refusal shows its message, keeps the window open and puts the focus in the box at fault,
// before a printer is asked for.
TEST_P(PrintRefusal, ShowsItsMessageAndPrintsNothing) {
  f.messages.expect(GetParam().message);
  Run([&](QDialog& d) {
    GetParam().act(d);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(QApplication::focusWidget(), d.findChild<QWidget*>(QString::fromLatin1(GetParam().focus)));
  });
  EXPECT_EQ(printers.chosen, 0);
  f.messages.verify();
}

// An empty To box counts as no date. In the last row both dates are later than the last entry, the
// 5th, so the range is refused whichever of the two comes first.
INSTANTIATE_TEST_SUITE_P(
    Print, PrintRefusal,
    ::testing::Values(Refusal{"FromNotADate", [](QDialog& d) { PrintRange(d, "02-30-1996", "03-01-1996"); },
                              find::msg::print::InvalidDate(), "txtPrintFrom"},
                      Refusal{"ToNotADate", [](QDialog& d) { PrintRange(d, "03-01-1996", ""); },
                              find::msg::print::InvalidDate(), "txtPrintTo"},
                      Refusal{"FromAfterTheLastEntry",
                              [](QDialog& d) { PrintRange(d, "03-09-1996", "03-06-1996"); },
                              find::msg::print::InvalidDateRange("03-05-1996"), "txtPrintFrom"}),
    ::qb::test::RowName());

// The blank-entry case needs the state blank before the window opens.
class BlankEntryPrint : public PrintDialogTest {};
TEST_F(BlankEntryPrint, UnrecordedTextIsNotPrinted) {
  // The file still holds "fifth day" for this date; the blank text in the state is what decides.
  f.state.EntryText.clear();
  f.messages.expect(find::msg::print::EntryBlank());
  Run([&](QDialog& d) { QTest::mouseClick(Button(d, "cmdPrintOK"), Qt::LeftButton); });
  EXPECT_EQ(printers.chosen, 0);
}

TEST_F(PrintDialogTest, CancellingThePrintDialogPrintsNothingAndIsNoFailure) {
  // Stands for the user leaving the system's print dialog without choosing a printer.
  printers.cancel = true;
  Run([&](QDialog& d) { QTest::mouseClick(Button(d, "cmdPrintOK"), Qt::LeftButton); });
  // The printer was asked for, so it counts, though none was given.
  EXPECT_EQ(printers.chosen, 1);
  EXPECT_TRUE(printers.device.pages.empty());
  // The diary stays open, unlike after the failures below.
  EXPECT_EQ(f.state.CurrentDiary, 1);
}

// The device fails while the lines are being sent. The job must then be cancelled and not ended,
// and the diary closed with its entry cleared.
TEST_F(PrintDialogTest, APrinterFailureCancelsTheJobAndClosesTheDiary) {
  printers.device.fail_line = 2;
  f.messages.expect(find::msg::print::CantPrint());
  Run([&](QDialog& d) { PrintRange(d, "03-01-1996", "03-05-1996"); });
  EXPECT_TRUE(printers.device.cancelled);
  EXPECT_FALSE(printers.device.ended);
  // The header is the one line recorded before the failure.
  EXPECT_EQ(printers.device.pages, (std::vector<Lines>{{kHeader}})) << "no entry after the failing one";
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.state.EntryText, "");
}

TEST_F(PrintDialogTest, ADocumentThatCannotBeSentClosesTheDiaryWithItsNumber) {
  // The lines go through here; only the closing of the document fails.
  printers.device.fail_end = true;
  f.messages.expect(find::msg::print::PrintFailed(482));
  Run([&](QDialog& d) { QTest::mouseClick(Button(d, "cmdPrintOK"), Qt::LeftButton); });
  EXPECT_EQ(find::msg::print::PrintFailed(482).title, "Error  482");
  // A document that could not be ended is cancelled as well, so the job is not left open.
  EXPECT_TRUE(printers.device.cancelled);
  EXPECT_EQ(f.state.CurrentDiary, 0);
}

TEST_F(PrintDialogTest, AMissingDiaryFileClosesTheDiaryWithItsNumber) {
  // Removed before the window opens: choosing dates needs no file, so the failure comes only when
  // the range is read.
  std::remove(f.dir.file("JOTESTER.QBJ").c_str());
  f.messages.expect(find::msg::print::PrintFailed(err::kFileNotFound));
  Run([&](QDialog& d) { PrintRange(d, "03-01-1996", "03-05-1996"); });
  EXPECT_FALSE(printers.device.cancelled) << "nothing had gone to the printer";
  EXPECT_EQ(f.state.CurrentDiary, 0);
}

TEST_F(PrintDialogTest, ThePrintingWindowShowsItsLabel) {
  PrintJob job;
  // A record is its date of ten characters followed directly by the text, with no separator.
  job.record_text = "03-05-1996fifth day";
  // Built directly and not passed to the runner, because only its texts and its picture are
  // wanted.
  PrintEntriesDialog printing(f.ctx, job);
  EXPECT_EQ(printing.objectName(), "frmPrintEntries");
  EXPECT_EQ(printing.windowTitle(), "Printing...");
  EXPECT_EQ(child<QLabel>(printing, "lblPrinting")->text(), "Printing... Please wait");
  test::SaveScreenshot(printing, QStringLiteral("frmPrintEntries"));
  printing.close();
}

// Sends three entries through the real layout and device and checks that they share one page of a
// PDF.
TEST(QtPrintDevice, APdfOfAThreeEntryRangeHasItsPage) {
  // With QB_SCREENSHOT_DIR set the PDF joins the gallery, beside the windows.
  test::TempDir dir;
  const QByteArray gallery = qgetenv("QB_SCREENSHOT_DIR");
  const QString path = gallery.isEmpty()
                           ? QString::fromStdString(dir.file("range.pdf"))
                           : QString::fromLocal8Bit(gallery) + QStringLiteral("/print_range.pdf");
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  // The device takes over the printer, so its format and file name have to be set before this
  // line.
  QtPrintDevice device(std::move(printer));
  EntryPrinter layout(device, "Jo Tester", "Sans Serif", PrintLongDate);
  ASSERT_TRUE(layout.PrintEntry("03-01-1996first day").ok());
  // The text is 60 + 1 + 30 = 91 characters with a single blank, a long line for the layout to
  // deal with.
  ASSERT_TRUE(layout.PrintEntry("03-03-1996" + std::string(60, 'w') + " " + std::string(30, 'x')).ok());
  ASSERT_TRUE(layout.PrintEntry("03-05-1996fifth day").ok());
  // The file is complete only once the document has ended, so it is read after this.
  ASSERT_TRUE(device.EndDocument().ok());
  const std::string pdf = test::ReadFile(path.toStdString());
  // Also makes sure that there are characters enough for the comparison below.
  ASSERT_GT(pdf.size(), 100u);
  EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos) << "one page";
}

// 78 of the widest letters without a space are wider than an A4 page at 11
// points; every one of them must still be on the paper.
TEST(QtPrintDevice, ALineOfWideLettersStaysOnThePage) {
  // The check reads the PDF back with an outside program, so without it the test is skipped and
  // not failed.
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  test::TempDir dir;
  const QString path = QString::fromStdString(dir.file("wide.pdf"));
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  printer->setOutputFormat(QPrinter::PdfFormat);
  printer->setOutputFileName(path);
  // The paper is fixed at A4 because the area read back below has that size. The side margins of
  // 20 and 15 mm leave 210 - 35 = 175 mm for the line.
  printer->setPageSize(QPageSize(QPageSize::A4));
  printer->setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
  QtPrintDevice device(std::move(printer));
  ASSERT_TRUE(device.SetFont("DejaVu Sans", 11, false, false).ok());
  ASSERT_TRUE(device.PrintLine(std::string(78, 'W')).ok());
  ASSERT_TRUE(device.EndDocument().ok());
  // Only what lies on the A4 sheet (595 x 842 points) is read back.
  QProcess text;
  // At 72 dots to the inch one dot is one point, so the width and height given are those of the
  // sheet. A letter printed beyond the edge is left out of the output and lowers the count.
  text.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-x"), QStringLiteral("0"),
              QStringLiteral("-y"), QStringLiteral("0"), QStringLiteral("-W"), QStringLiteral("595"),
              QStringLiteral("-H"), QStringLiteral("842"), path, QStringLiteral("-")});
  // Up to 30 seconds, given in milliseconds.
  ASSERT_TRUE(text.waitForFinished(30000));
  const QString out = QString::fromUtf8(text.readAllStandardOutput());
  EXPECT_EQ(out.count(QLatin1Char('W')), 78) << out.toStdString();
}

// Words with "ff", "fi", "ffi" and "fl" come out of the PDF letter by letter,
// never as ligature characters, so a copied text can be searched as typed.
TEST(QtPrintDevice, PrintedTextCopiesOutAsTyped) {
  if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
    GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  // Ligatures come from the font, so several are tried.
  const char* const fonts[] = {"Sans Serif", "DejaVu Sans", "DejaVu Serif"};
  for (const char* font : fonts) {
    SCOPED_TRACE(font);
    // A new directory for each font, so one font's file cannot be read as another's.
    test::TempDir dir;
    const QString path = QString::fromStdString(dir.file("words.pdf"));
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    QtPrintDevice device(std::move(printer));
    ASSERT_TRUE(device.SetFont(font, 11, false, false).ok());
    ASSERT_TRUE(device.PrintLine("office coffee affine flow fjord").ok());
    // A second line with both style flags set, since a styled face may have ligatures of its own.
    ASSERT_TRUE(device.SetFont(font, 11, true, true).ok());
    ASSERT_TRUE(device.PrintLine("traffic waffle").ok());
    ASSERT_TRUE(device.EndDocument().ok());
    QProcess text;
    // UTF-8 can carry the ligature characters, so one in the PDF would arrive here as itself. The
    // dash sends the text to standard output.
    text.start(QStringLiteral("pdftotext"),
               {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QStringLiteral("office coffee affine flow fjord"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("traffic waffle"))) << out.toStdString();
    // U+FB00 to U+FB06 are the Latin ligature characters, "ff" being the first. The whole output
    // is searched, not only the two expected lines.
    for (QChar c : out)
      EXPECT_FALSE(c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06) << "a ligature in the copy";
  }
}

}  // namespace
}  // namespace qb
