#pragma once
// Every window of the program, opened on a small installation and brought
// through the states that change what it shows (a focused field, a step of
// the wizard, search results, the lost-entries panel), for checks that must
// hold for all of them. Each scene hands its window to `look` once per state.

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "support/qt_fixture.h"

namespace qb::test {

using Look = std::function<void(QWidget& window, const std::string& state)>;

struct Scene {
  const char* name;
  std::function<void(WindowFixture& f, const Look& look)> run;
};

const std::vector<Scene>& EveryWindow();

// The widgets of `window` that show text, itself left out.
std::vector<QWidget*> TextBearingControls(QWidget& window);

}  // namespace qb::test
