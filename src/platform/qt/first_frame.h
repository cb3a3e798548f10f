#pragma once
// For the start-up benchmark: the program leaves once its window has painted
// its first frame, and says so, so that a start that failed or showed nothing
// cannot pass for a fast one. Header-only, so the benchmark's reference
// programs, which link Qt alone, leave the same way.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace qb {

// Counts the paint events of `window` and its controls. After the first one
// the frame is finished on the same turn of the event loop; then the program
// prints "painted=<objectName> paints=<n>" on stdout and leaves with status 0.
// A window that has not painted within `patience_ms` (it was never shown, or
// a box stands in its way) ends the program with status 3 and a line on
// stderr.
class QuitAfterFirstFrame : public QObject {
 public:
  explicit QuitAfterFirstFrame(QWidget& window, int patience_ms = 20000) : QObject(&window), window_(window) {
    qApp->installEventFilter(this);
    QTimer::singleShot(patience_ms, this, [this] {
      std::fprintf(stderr, "%s painted nothing\n", qUtf8Printable(window_.objectName()));
      std::fflush(stderr);
      std::_Exit(3);
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == &window_ && ++paints_ == 1)
      QTimer::singleShot(0, this, [this] {
        std::printf("painted=%s paints=%d\n", qUtf8Printable(window_.objectName()), paints_);
        std::fflush(stdout);
        QCoreApplication::exit(0);
      });
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  int paints_ = 0;
};

}  // namespace qb
