// The about box: its texts, when "&Info" may be used, and what each button
// does on the way out.
#include "app/about_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"
#include "support/qt_screenshot.h"

namespace qb {
namespace {

using test::child;

using FakeMain = test::FakeMainWindow;

void AddDiaries(test::WindowFixture& f, int n) {
  for (int i = 0; i < n; ++i)
    f.addDiary("Owner " + std::to_string(i + 1), "OWNER" + std::to_string(i) + ".QBJ");
}

void Click(QDialog& d, const char* button) {
  QPushButton* b = child<QPushButton>(d, button);
  ASSERT_NE(b, nullptr) << button;
  QTest::mouseClick(b, Qt::LeftButton);
}

TEST(AboutDialog, ShowsTheProgramsNameVersionAndIcon) {
  test::WindowFixture f;
  AboutDialog dlg(f.ctx);
  EXPECT_EQ(dlg.objectName(), QStringLiteral("frmAbout"));
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("About Quillbook"));
  EXPECT_EQ(child<QLabel>(dlg, "lblAboutTitle")->text(), QStringLiteral("Quillbook"));
  EXPECT_EQ(child<QLabel>(dlg, "lblAboutVersion")->text(), QStringLiteral("Version " QB_EXPECTED_VERSION));
  EXPECT_EQ(child<QPushButton>(dlg, "cmdAboutOK")->text(), QStringLiteral("&OK"));
  EXPECT_EQ(child<QPushButton>(dlg, "cmdAboutInfo")->text(), QStringLiteral("&Info"));
  EXPECT_FALSE(child<QLabel>(dlg, "picAbout")->pixmap().isNull());
  EXPECT_FALSE(dlg.windowIcon().isNull());
}

TEST(AboutDialog, TheIconIsDrawnAtTheSizeAskedFor) {
  for (int size : {16, 32, 64, 128}) {
    const QImage img = QuillbookPixmap(size).toImage();
    EXPECT_EQ(img.size(), QSize(size, size));
    EXPECT_EQ(img.pixelColor(0, 0).alpha(), 0) << size;                // a transparent corner
    EXPECT_GT(img.pixelColor(size / 3, size / 2).alpha(), 0) << size;  // the book's cover
  }
}

TEST(AboutDialog, TheWindowIconIsTheSameDrawingAtEverySizeAFrameAsksFor) {
  const QIcon icon = QuillbookIcon();
  EXPECT_EQ(icon.availableSizes(),
            (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
  for (int size : {16, 20, 48, 128}) {
    const QImage asked = icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(asked.size(), QSize(size, size));
    EXPECT_EQ(asked, QuillbookPixmap(size).toImage().convertToFormat(QImage::Format_ARGB32)) << size;
  }
}

struct InfoRow {
  int diaries;
  bool enabled;
};

class AboutInfoButton : public ::testing::TestWithParam<InfoRow> {};

TEST_P(AboutInfoButton, IsEnabledOnlyWhenThereIsADiary) {
  test::WindowFixture f;
  AddDiaries(f, GetParam().diaries);
  AboutDialog dlg(f.ctx);
  EXPECT_EQ(child<QPushButton>(dlg, "cmdAboutInfo")->isEnabled(), GetParam().enabled);
}

INSTANTIATE_TEST_SUITE_P(AboutDialog, AboutInfoButton,
                         ::testing::Values(InfoRow{0, false}, InfoRow{1, true}, InfoRow{10, true}),
                         [](const ::testing::TestParamInfo<InfoRow>& p) {
                           return std::to_string(p.param.diaries) + "Diaries";
                         });

TEST(AboutDialog, InfoClosesTheBoxAndThenCallsOnInfo) {
  test::WindowFixture f;
  FakeMain main;
  f.ctx.main = &main;
  AddDiaries(f, 1);
  int calls = 0;
  bool boxWasOpen = true;
  AboutDialog dlg(f.ctx);
  dlg.onInfo = [&] {
    ++calls;
    boxWasOpen = dlg.isVisible();
  };
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) { Click(d, "cmdAboutInfo"); });

  EXPECT_EQ(f.ctx.runner.run(dlg), AboutDialog::kInfoChosen);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(boxWasOpen);
  EXPECT_EQ(main.repaints, 0);
  EXPECT_EQ(f.runner.opened(), QStringList{QStringLiteral("frmAbout")});
}

TEST(AboutDialog, OkClosesTheBoxAndRepaintsTheMainWindow) {
  test::WindowFixture f;
  FakeMain main;
  f.ctx.main = &main;
  AddDiaries(f, 1);
  int calls = 0;
  AboutDialog dlg(f.ctx);
  dlg.onInfo = [&] { ++calls; };
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) { Click(d, "cmdAboutOK"); });

  EXPECT_EQ(f.ctx.runner.run(dlg), QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(main.repaints, 1);
  EXPECT_EQ(calls, 0);
}

TEST(AboutDialog, OkWithoutAMainWindowOnlyCloses) {
  test::WindowFixture f;
  AboutDialog dlg(f.ctx);
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) { Click(d, "cmdAboutOK"); });
  EXPECT_EQ(f.ctx.runner.run(dlg), QDialog::Accepted);
  EXPECT_FALSE(dlg.isVisible());
}

TEST(AboutDialog, ADisabledInfoDoesNothing) {
  test::WindowFixture f;
  int calls = 0;
  AboutDialog dlg(f.ctx);
  dlg.onInfo = [&] { ++calls; };
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) {
    Click(d, "cmdAboutInfo");
    EXPECT_TRUE(d.isVisible());
    Click(d, "cmdAboutOK");
  });
  EXPECT_EQ(f.ctx.runner.run(dlg), QDialog::Accepted);
  EXPECT_EQ(calls, 0);
}

TEST(AboutDialog, EnterPressesOk) {
  test::WindowFixture f;
  FakeMain main;
  f.ctx.main = &main;
  AddDiaries(f, 1);
  AboutDialog dlg(f.ctx);
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); });
  EXPECT_EQ(f.ctx.runner.run(dlg), QDialog::Accepted);
  EXPECT_EQ(main.repaints, 1);
}

// Tab to "&Info" and Enter presses it, not the default "&OK".
TEST(AboutDialog, EnterOnAFocusedInfoPressesInfo) {
  test::WindowFixture f;
  FakeMain main;
  f.ctx.main = &main;
  AddDiaries(f, 1);
  int calls = 0;
  AboutDialog dlg(f.ctx);
  dlg.onInfo = [&] { ++calls; };
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) {
    ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>(d, "cmdAboutOK"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>(d, "cmdAboutInfo"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  });

  EXPECT_EQ(f.ctx.runner.run(dlg), AboutDialog::kInfoChosen);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(main.repaints, 0);
}

TEST(Screenshot, frmAboutOpensWithOKFocused) {
  test::WindowFixture f;
  AddDiaries(f, 1);
  AboutDialog dlg(f.ctx);
  f.runner.on(QStringLiteral("frmAbout"), [](QDialog& d) {
    EXPECT_EQ(QApplication::focusWidget(), child<QPushButton>(d, "cmdAboutOK"));
    EXPECT_EQ(child<QLabel>(d, "lblAboutTitle")->text(), QStringLiteral("Quillbook"));
    EXPECT_TRUE(child<QPushButton>(d, "cmdAboutInfo")->isEnabled());
    test::SaveScreenshot(d, QStringLiteral("frmAbout"));
    d.accept();
  });
  f.runner.run(dlg);
}

}  // namespace
}  // namespace qb
