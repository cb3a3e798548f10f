// The reference for the program's start-up: a Qt Widgets program that shows
// one main window and, as the program does, leaves once that window has
// painted its first frame ("painted=... paints=..." on stdout).

#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "platform/qt/first_frame.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setObjectName(QStringLiteral("reference"));
  window.setCentralWidget(new QLabel(QStringLiteral("reference")));
  new qb::QuitAfterFirstFrame(window);
  window.show();
  return QApplication::exec();
}
