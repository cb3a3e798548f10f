// Start-up on a registry cut short: the diary it names as current was never
// read, so it must not be shown as open, and nothing typed may reach its file.
#include <QTest>

#include <gtest/gtest.h>

#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/messages.h"
#include "data/registry.h"
#include "support/qt_fixture.h"

namespace qb::test {
namespace {

TEST(DamagedRegistry, OpensNoDiaryAndLeavesEveryFileAlone) {
  WindowFixture f;
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-10-1996", "The oldest entry."}, {"03-14-1996", "Yesterday."}});
  f.addDiary("Bob", "BOB.QBJ");
  f.state.CurrentDiary = 1;
  f.saveRegistry();
  // 20 key lines, 7 settings, row 1 (4 lines) whole, then two lines of row 2.
  const std::string whole = ReadFile(f.state.RegistryPath());
  size_t cut = 0;
  for (int line = 0; line < 33; ++line) cut = whole.find("\r\n", cut) + 2;
  WriteFile(f.state.RegistryPath(), whole.substr(0, cut));
  const std::string diary_before = ReadFile(f.state.DiaryPath(1));

  const std::string dir = f.state.AppPath;
  f.state = OpenDiaryState{};
  f.state.AppPath = dir;
  auto window = std::make_unique<MainWindow>(f.ctx);
  f.messages.expect(data::msg::RegistryUnreadable(62));
  ASSERT_TRUE(window->load());
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_FALSE(f.state.RegistryComplete);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
  EXPECT_TRUE(window->editor()->isReadOnly());

  window->editor()->setFocus();
  QTest::keyClicks(window->editor(), QStringLiteral("Today"));
  EXPECT_EQ(window->editor()->toPlainText(), QString());
  window->close();
  window.reset();
  EXPECT_EQ(ReadFile(f.state.DiaryPath(1)), diary_before);
  EXPECT_EQ(ReadFile(f.state.RegistryPath()), whole.substr(0, cut));
}

}  // namespace
}  // namespace qb::test
