// The shared main of the window tests: offscreen platform, a fixed locale and
// the Fusion style, so every run sees the same windows.
#include <QApplication>
#include <QStyleFactory>
#include <QWidget>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ui/colours.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("LC_ALL", "C.UTF-8", 1);
  QApplication app(argc, argv);
  QApplication::setStyle(QStyleFactory::create("Fusion"));
  QApplication::setPalette(qb::ReadablePalette(QApplication::palette()));
  ::testing::InitGoogleTest(&argc, argv);
  int rc = RUN_ALL_TESTS();
  if (!QApplication::topLevelWidgets().isEmpty()) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) fprintf(stderr, "window left open: %s\n", qPrintable(w->objectName()));
  }
  return rc;
}
