/*
 * Sets Qt's keyboard-focus mark on a window as soon as one of its widgets gains the focus, through
 * one event filter that the application owns.
 */
#include "platform/qt/focus_shown.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace qb {

namespace {

class FocusMarker : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (e->type() == QEvent::FocusIn && watched->isWidgetType()) {
      QWidget* window = static_cast<QWidget*>(watched)->window();
      if (!window->testAttribute(Qt::WA_KeyboardFocusChange)) {
        window->setAttribute(Qt::WA_KeyboardFocusChange);
        static_cast<QWidget*>(watched)->update();
      }
    }
    // False passes the event on, so the widget still handles its own FocusIn.
    return false;
  }
};

}  // namespace

void ShowFocusAlways(QCoreApplication& app) {
  app.installEventFilter(new FocusMarker(&app));
}

}  // namespace qb
