// The shared main of the window tests: offscreen platform, a fixed locale,
// the Fusion style and the design font, so every run sees the same windows
// whichever fonts the machine has (fontconfig's pick for "Sans" changes as
// fonts are installed); and a configuration folder of its own, so no test
// reads or changes the user's settings.
#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/deferred_icon_style.h"
#include "platform/qt/accessible_combo.h"
#include "platform/qt/focus_shown.h"
#include "support/qt_fonts.h"
#include "ui/colours.h"

int main(int argc, char** argv) {
  setenv("LC_ALL", "C.UTF-8", 1);
  std::string config = (std::filesystem::temp_directory_path() / "qb-config-XXXXXX").string();
  if (!mkdtemp(config.data())) return 2;
  setenv("XDG_CONFIG_HOME", config.c_str(), 1);
  // One screen of 1280 x 900 at 96 dpi, a small laptop's: every window must
  // fit it at every common font.
  const std::string screens = config + "/screens.json";
  if (FILE* f = fopen(screens.c_str(), "w")) {
    fputs(R"({"screens": [{"name": "test", "x": 0, "y": 0, "width": 1280, "height": 900,)"
          R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})",
          f);
    fclose(f);
  }
  setenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + screens).c_str(), 1);
  QApplication app(argc, argv);
  // Fusion, through the program's own style, as the program draws it.
  QApplication::setStyle(new qb::DeferredIconStyle(QStringLiteral("Fusion")));
  QApplication::setPalette(qb::ReadablePalette(QApplication::palette()));
  qb::ShowFocusAlways(app);
  qb::NameComboBoxesByTheirLabels();
  QApplication::setFont(qb::test::DesignFont());
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  if (!QApplication::topLevelWidgets().isEmpty()) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) fprintf(stderr, "window left open: %s\n", qPrintable(w->objectName()));
  }
  std::error_code ec;
  std::filesystem::remove_all(config, ec);
  return rc;
}
