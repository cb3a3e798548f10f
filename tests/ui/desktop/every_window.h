#pragma once
// Every window of the program, opened on a small installation and brought
// through the states that change what it shows (a focused field, a step of
// the wizard, search results, the lost-entries panel), for checks that must
// hold for all of them. Each scene hands its window to `look` once per state.

#include <QDialog>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/qt_fixture.h"

namespace qb::test {

using Look = std::function<void(QWidget& window, const std::string& state)>;

struct Scene {
  const char* name;
  std::function<void(WindowFixture& f, const Look& look)> run;
};

// The scenes of the windows listed in every_window.cpp, then those that
// windows' own test files registered, by name. The contrast, accessible-name,
// focus, language and font checks all walk this one list.
const std::vector<Scene>& EveryWindow();
// A scene by its name, in a parameterised test's report.
inline void PrintTo(const Scene& scene, std::ostream* os) {
  *os << scene.name;
}

// A window's scene kept beside the window's own tests: a namespace-scope
//   const SceneRegistration kScene{OnOpenDiary<StatisticsDialog>("frmStatistics")};
// in its test file puts the window through every check of the walk, so a
// new window is registered in one place.
struct SceneRegistration {
  explicit SceneRegistration(Scene scene);
};

// The diary the scenes open: Ann Lee's, two stored entries before today
// (03-15-1996), the later one bookmarked once it is opened. Its row.
int AddSceneDiary(WindowFixture& f, const std::string& password = "");
// Opens the diary of `row` at `record` (0: today), as the openers leave it.
void OpenSceneDiary(WindowFixture& f, int row, int record = 0);

// Shows a modal window as the program does, its activation included, and
// hands it to `look`; `more` takes it through further states.
void LookAtModal(QDialog& d, const Look& look, const std::function<void()>& more = {});

// The scene of a window opened over the open diary, with nothing more to
// show than its opening.
template <typename Dialog>
Scene OnOpenDiary(const char* name, bool password = false) {
  return {name, [password](WindowFixture& f, const Look& look) {
            OpenSceneDiary(f, AddSceneDiary(f, password ? "SECRET" : ""));
            Dialog d(f.ctx);
            LookAtModal(d, look);
          }};
}

// The widgets of `window` that show text, itself left out.
std::vector<QWidget*> TextBearingControls(QWidget& window);

}  // namespace qb::test
