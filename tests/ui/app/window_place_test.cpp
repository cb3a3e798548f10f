// The main window's size and place as the person left it: kept in their
// configuration at the exit, restored at the next start inside the screens
// there are, the design size on a first run, the minimum size kept.
#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include "app/main_window.h"
#include "platform/qt/twips.h"
#include "support/table_rows.h"
#include "ui/app/main_window_fixture.h"
#include "ui/user_settings.h"

namespace qb::test {
namespace {

void ForgetPlace() {
  QSettings settings = UserSettings();
  settings.remove(QStringLiteral("MainWindow"));
}

struct WindowPlace : ::testing::Test {
  WindowPlace() { ForgetPlace(); }
  ~WindowPlace() override { ForgetPlace(); }
  QRect screen() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(WindowPlace, TheFirstRunKeepsTheDesignSize) {
  MainWindowFixture f;
  f.window->rememberPlace();
  EXPECT_EQ(f.window->size(), TwipsSize(10500, 7200));
}

TEST_F(WindowPlace, ASizeAndPlaceLeftAtTheExitComeBackAtTheNextStart) {
  const QSize left(640, 470);
  const QPoint at(35, 25);
  {
    MainWindowFixture f;
    f.window->rememberPlace();
    f.window->show();
    f.window->resize(left);
    f.window->move(at);
    f.window->exitProgram();
  }
  MainWindowFixture again;
  again.window->rememberPlace();
  EXPECT_EQ(again.window->size(), left);
  EXPECT_EQ(again.window->pos(), at);
  again.dropWindow();
  // A window that was not asked to remember (a test's) leaves the place
  // kept as it is.
  MainWindowFixture other;
  other.window->show();
  other.window->resize(600, 450);
  other.window->exitProgram();
  EXPECT_EQ(UserSettings().value(QStringLiteral("MainWindow/Size")).toSize(), left);
}

struct KeptPlaceRow {
  const char* name;
  QPoint kept_position;  // relative to the screen's available top left
  QSize kept_size;       // 0 in a direction: the screen's size plus this much
  bool expect_minimum = false;
};

class KeptPlaces : public WindowPlace, public ::testing::WithParamInterface<KeptPlaceRow> {};

TEST_P(KeptPlaces, ComeBackWhollyInsideTheScreen) {
  const KeptPlaceRow& r = GetParam();
  const QRect room = screen();
  QSize kept = r.kept_size;
  if (kept.width() < 0) kept.setWidth(room.width() - kept.width());
  if (kept.height() < 0) kept.setHeight(room.height() - kept.height());
  {
    QSettings settings = UserSettings();
    settings.setValue(QStringLiteral("MainWindow/Position"), room.topLeft() + r.kept_position);
    settings.setValue(QStringLiteral("MainWindow/Size"), kept);
  }
  MainWindowFixture f;
  f.window->rememberPlace();
  const QRect placed(f.window->pos(), f.window->size());
  EXPECT_TRUE(room.contains(placed)) << placed.x() << "," << placed.y() << " " << placed.width() << "x"
                                     << placed.height();
  EXPECT_GE(f.window->width(), f.window->minimumWidth());
  EXPECT_GE(f.window->height(), f.window->minimumHeight());
  if (r.expect_minimum) {
    EXPECT_EQ(f.window->size(), f.window->minimumSize());
  }
}

INSTANTIATE_TEST_SUITE_P(
    WindowPlaces, KeptPlaces,
    ::testing::Values(
        KeptPlaceRow{
            .name = "on_a_screen_unplugged_since", .kept_position = {5000, 4000}, .kept_size = {500, 400}},
        KeptPlaceRow{
            .name = "above_and_left_of_the_screen", .kept_position = {-900, -700}, .kept_size = {500, 400}},
        KeptPlaceRow{.name = "larger_than_the_screen", .kept_position = {0, 0}, .kept_size = {-200, -150}},
        KeptPlaceRow{.name = "smaller_than_the_minimum",
                     .kept_position = {10, 10},
                     .kept_size = {50, 40},
                     .expect_minimum = true}),
    RowName());

}  // namespace
}  // namespace qb::test
