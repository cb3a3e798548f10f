// The about box: its texts, when "&Info" may be used, and what each button
// does on the way out.
#include "app/about_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"

namespace qb {
namespace {

using test::child;
using test::PrintTo;

// Opens the about box through the fixture's dialog runner and checks its texts, its icon and the
// ways of leaving it. A test first adds diaries and, if wanted, a main window, because the box is
// made on first use and takes its state from them. The runner then hands the open box to a
// callback that plays the user, and the result, the calls to the "&Info" handler and the repaints
// are compared once the box has closed. The tables at the end vary the number of diaries and the
// button or key used.
void AddDiaries(test::WindowFixture& f, int n) {
  for (int i = 0; i < n; ++i)
    f.addDiary("Owner " + std::to_string(i + 1), "OWNER" + std::to_string(i) + ".QBJ");
}

// A missing button ends this helper before the null pointer is used, but the caller carries on,
// since an ASSERT leaves only its own function. A click on a disabled button has no effect, which
// one of the cases below counts on.
void Click(QDialog& d, const char* button) {
  QPushButton* b = child<QPushButton>(d, button);
  ASSERT_NE(b, nullptr) << button;
  QTest::mouseClick(b, Qt::LeftButton);
}

// An installation with a main window behind the box, the box made on it,
// and what its "&Info" handler saw.
class AboutBox : public ::testing::Test {
 protected:
  // Called before the first box(), so the main window is already in the context when the dialog is
  // built on it.
  void withMainWindow() { f.ctx.main = &main; }
  // Makes the box on the first call and returns the same one afterwards. Diaries and main window
  // must be set up before that call, while later calls can still look at the box after it has
  // closed.
  AboutDialog& box() {
    if (!dlg) {
      dlg = std::make_unique<AboutDialog>(f.ctx);
      dlg->onInfo = [this] {
        ++infoCalls;
        // Noted inside the handler, because that moment matters: after run() the box is closed
        // whichever came first.
        openAtInfo = dlg->isVisible();
      };
    }
    return *dlg;
  }
  // Opens the box through the dialog runner; `drive` is what the user does in it.
  int run(std::function<void(QDialog&)> drive) {
    // The callback is registered before the box is run, since run() returns only when the box has
    // been closed.
    f.runner.on(QStringLiteral("frmAbout"), std::move(drive));
    return f.ctx.runner.run(box());
  }

  test::WindowFixture f;
  test::FakeMainWindow main;
  // Declared after the fixture and the main window, so it is destroyed before them and does not
  // outlive the context it was built on.
  std::unique_ptr<AboutDialog> dlg;
  int infoCalls = 0;
  // Stays false if the handler is not called at all, so it says something about the order only
  // together with infoCalls.
  bool openAtInfo = false;
};

TEST_F(AboutBox, ShowsTheProgramsNameVersionAndIcon) {
  EXPECT_EQ(box().objectName(), QStringLiteral("frmAbout"));
  EXPECT_EQ(box().windowTitle(), QStringLiteral("About Quillbook"));
  EXPECT_EQ(child<QLabel>(box(), "lblAboutTitle")->text(), QStringLiteral("Quillbook"));
  // The macro has to be a string literal supplied by the build; the compiler joins it to the text
  // before it.
  EXPECT_EQ(child<QLabel>(box(), "lblAboutVersion")->text(), QStringLiteral("Version " QB_EXPECTED_VERSION));
  EXPECT_EQ(child<QPushButton>(box(), "cmdAboutOK")->text(), QStringLiteral("&OK"));
  EXPECT_EQ(child<QPushButton>(box(), "cmdAboutInfo")->text(), QStringLiteral("&Info"));
  EXPECT_FALSE(child<QLabel>(box(), "picAbout")->pixmap().isNull());
  EXPECT_FALSE(box().windowIcon().isNull());
}

TEST(AboutIcon, TheIconIsDrawnAtTheSizeAskedFor) {
  for (int size : {16, 32, 64, 128}) {
    const QImage img = QuillbookPixmap(size).toImage();
    EXPECT_EQ(img.size(), QSize(size, size));
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << size;                // a transparent corner
    // The point is taken in proportion to the size, so it falls on the same part of the drawing
    // each time: (5, 8) at 16 pixels, (42, 64) at 128.
    EXPECT_GT(img.pixelColor(size / 3, size / 2).alpha(), 0) << size;  // the book's cover
  }
}

TEST(AboutIcon, TheWindowIconIsTheSameDrawingAtEverySizeAFrameAsksFor) {
  const QIcon icon = QuillbookIcon();
  EXPECT_EQ(icon.availableSizes(),
            (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
  // 20 is not among the sizes listed above; it must still match a drawing made at 20, which a
  // neighbouring size scaled to fit would not.
  for (int size : {16, 20, 48, 128}) {
    // Both images are brought to one format first, because QImage treats images of different
    // formats as unequal even when they look the same.
    const QImage asked = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(asked.size(), QSize(size, size));
    EXPECT_EQ(asked, QuillbookPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32)) << size;
  }
}

struct InfoRow {
  const char* name;
  int diaries;
  bool enabled;
};

class AboutInfoButton : public AboutBox, public ::testing::WithParamInterface<InfoRow> {};

TEST_P(AboutInfoButton, IsEnabledOnlyWhenThereIsADiary) {
  // Comes before box(), as the dialog is built there and the button is looked at without the box
  // being shown.
  AddDiaries(f, GetParam().diaries);
  EXPECT_EQ(child<QPushButton>(box(), "cmdAboutInfo")->isEnabled(), GetParam().enabled);
}

// The step from 0 to 1 is where the button changes; 10 shows that it stays enabled with more
// diaries.
INSTANTIATE_TEST_SUITE_P(AboutDialog, AboutInfoButton,
                         ::testing::Values(InfoRow{.name = "0Diaries", .diaries = 0, .enabled = false},
                                           InfoRow{.name = "1Diaries", .diaries = 1, .enabled = true},
                                           InfoRow{.name = "10Diaries", .diaries = 10, .enabled = true}),
                         test::RowName());

// The ways out of the box: the box is closed before "&Info" runs, and only
// "&OK" repaints the main window.
struct LeavingRow {
  const char* name;
  int diaries;
  bool mainWindow;
  // A plain function pointer, so these lambdas can capture nothing and work only on the dialog
  // they are given.
  void (*drive)(QDialog&);
  // What run() returns. Leaving by "&Info" has a value of its own, so a caller can tell it from
  // "&OK".
  int result;
  int infoCalls;
  int repaints;
};

class AboutBoxLeaving : public AboutBox, public ::testing::WithParamInterface<LeavingRow> {};

TEST_P(AboutBoxLeaving, ClosesTheBoxAndDoesWhatItsButtonSays) {
  const LeavingRow& r = GetParam();
  if (r.mainWindow) withMainWindow();
  AddDiaries(f, r.diaries);
  EXPECT_EQ(run(r.drive), r.result);
  EXPECT_FALSE(box().isVisible());
  EXPECT_EQ(infoCalls, r.infoCalls);
  EXPECT_FALSE(openAtInfo);
  // The fake main window exists in the fixture even when it was not put in the context; its count
  // must then stay 0.
  EXPECT_EQ(main.repaints, r.repaints);
  // The box is the only dialog opened through the runner, also when "&Info" was chosen.
  EXPECT_EQ(f.runner.opened(), QStringList{QStringLiteral("frmAbout")});
}

INSTANTIATE_TEST_SUITE_P(
    AboutDialog, AboutBoxLeaving,
    ::testing::Values(LeavingRow{.name = "InfoClosesTheBoxAndThenCallsOnInfo",
                                 .diaries = 1,
                                 .mainWindow = true,
                                 .drive = [](QDialog& d) { Click(d, "cmdAboutInfo"); },
                                 .result = AboutDialog::kInfoChosen,
                                 .infoCalls = 1,
                                 .repaints = 0},
                      LeavingRow{.name = "OkClosesTheBoxAndRepaintsTheMainWindow",
                                 .diaries = 1,
                                 .mainWindow = true,
                                 .drive = [](QDialog& d) { Click(d, "cmdAboutOK"); },
                                 .result = QDialog::Accepted,
                                 .infoCalls = 0,
                                 .repaints = 1},
                      LeavingRow{.name = "OkWithoutAMainWindowOnlyCloses",
                                 .diaries = 0,
                                 .mainWindow = false,
                                 .drive = [](QDialog& d) { Click(d, "cmdAboutOK"); },
                                 .result = QDialog::Accepted,
                                 .infoCalls = 0,
                                 .repaints = 0},
                      LeavingRow{.name = "ADisabledInfoDoesNothing",
                                 .diaries = 0,
                                 .mainWindow = false,
                                 .drive =
                                     [](QDialog& d) {
                                       // With no diary the button is disabled, so the click must
                                       // leave the box open. The click on "&OK" after it is needed
                                       // to let run() return.
                                       Click(d, "cmdAboutInfo");
                                       EXPECT_TRUE(d.isVisible());
                                       Click(d, "cmdAboutOK");
                                     },
                                 .result = QDialog::Accepted,
                                 .infoCalls = 0,
                                 .repaints = 0},
                      LeavingRow{.name = "EnterPressesOk",
                                 .diaries = 1,
                                 .mainWindow = true,
                                 .drive = [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); },
                                 .result = QDialog::Accepted,
                                 .infoCalls = 0,
                                 .repaints = 1},
                      // Tab to "&Info" and Enter presses it, not the default "&OK".
                      LeavingRow{
                          .name = "EnterOnAFocusedInfoPressesInfo",
                          .diaries = 1,
                          .mainWindow = true,
                          .drive =
                              [](QDialog& d) {
                                // Checked before each key, so that a changed tab order fails here
                                // and not as a puzzling result later. The focus widget is asked
                                // for anew each time, because Tab has moved it.
                                ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>(d, "cmdAboutOK"));
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                                ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>(d, "cmdAboutInfo"));
                                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                              },
                          .result = AboutDialog::kInfoChosen,
                          .infoCalls = 1,
                          .repaints = 0}),
    test::RowName());

TEST(Screenshot, frmAboutOpensWithOKFocused) {
  test::WindowFixture f;
  // One diary, so that "&Info" is enabled in the picture.
  AddDiaries(f, 1);
  AboutDialog dlg(f.ctx);
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) {
    // Focus is looked at inside the callback, while the box is open and active.
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(d, "cmdAboutOK"));
    EXPECT_EQ(child<QLabel>(d, "lblAboutTitle")->text(), QStringLiteral("Quillbook"));
    EXPECT_TRUE(child<QPushButton>(d, "cmdAboutInfo")->isEnabled());
    test::SaveScreenshot(d, QStringLiteral("frmAbout"));
    // Ends the run; without it the box would stay open and run() would not come back.
    d.accept();
  });
  f.runner.run(dlg);
}

}  // namespace
}  // namespace qb
