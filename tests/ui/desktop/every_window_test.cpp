// The walk through every window stays whole: each window a command of the
// main window opens has a scene, and each scene shows the window it is named
// for, so the checks that use the walk cannot miss a window.

#include <QString>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "app/command_table.h"
#include "ui/desktop/every_window.h"

namespace qb::test {
namespace {

TEST(EveryWindow, HasASceneForTheWindowOfEveryCommand) {
  std::set<std::string> scenes;
  for (const Scene& s : EveryWindow()) scenes.insert(s.name);
  for (const CommandRecord& c : CommandTable()) {
    if (c.opens.name == nullptr) continue;
    EXPECT_TRUE(scenes.count(c.opens.name))
        << c.name << " opens " << c.opens.name << ", which has no scene in EveryWindow()";
  }
}

TEST(EveryWindow, EachSceneShowsTheWindowItIsNamedFor) {
  for (const Scene& scene : EveryWindow()) {
    WindowFixture f;
    std::set<std::string> shown;
    scene.run(f,
              [&](QWidget& window, const std::string&) { shown.insert(window.objectName().toStdString()); });
    EXPECT_TRUE(shown.count(scene.name)) << "the scene " << scene.name << " never showed its window";
  }
}

}  // namespace
}  // namespace qb::test
