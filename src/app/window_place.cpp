#include "app/window_place.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "ui/user_settings.h"

namespace qb {

namespace {

const QString kGroup = QStringLiteral("MainWindow");
const QString kPosition = QStringLiteral("Position");
const QString kSize = QStringLiteral("Size");
const QString kMaximized = QStringLiteral("Maximized");

// The screen the kept place is on (most of it), else the one the window
// would open on.
QScreen* ScreenFor(const QRect& kept) {
  QScreen* best = nullptr;
  int bestArea = 0;
  for (QScreen* s : QGuiApplication::screens()) {
    const QRect common = s->availableGeometry().intersected(kept);
    const int area = common.isEmpty() ? 0 : common.width() * common.height();
    if (area > bestArea) {
      best = s;
      bestArea = area;
    }
  }
  return best != nullptr ? best : QGuiApplication::primaryScreen();
}

}  // namespace

void RestoreWindowPlace(QWidget& window) {
  QSettings settings = UserSettings();
  settings.beginGroup(kGroup);
  const QSize size = settings.value(kSize).toSize();
  if (!size.isValid()) return;
  const QPoint position = settings.value(kPosition, window.pos()).toPoint();
  const bool maximized = settings.value(kMaximized, false).toBool();
  QScreen* screen = ScreenFor(QRect(position, size));
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  // Never larger than the screen, never smaller than the window allows.
  const QSize fitted = size.boundedTo(room.size()).expandedTo(window.minimumSize());
  const int x =
      std::clamp(position.x(), room.left(), std::max(room.left(), room.right() + 1 - fitted.width()));
  const int y =
      std::clamp(position.y(), room.top(), std::max(room.top(), room.bottom() + 1 - fitted.height()));
  window.resize(fitted);
  window.move(x, y);
  if (maximized) window.setWindowState(window.windowState() | Qt::WindowMaximized);
}

void KeepWindowPlace(const QWidget& window) {
  // A maximised window keeps the place it goes back to, and that it was
  // maximised; a minimised one is kept as it stood before.
  const bool maximized = window.isMaximized();
  const QRect normal = (maximized || window.isMinimized()) && window.normalGeometry().isValid()
                           ? window.normalGeometry()
                           : window.geometry();
  const QPoint frameOffset = window.pos() - window.geometry().topLeft();
  QSettings settings = UserSettings();
  settings.beginGroup(kGroup);
  // The place is the frame's, as move() takes it; the size the client's, as
  // resize() takes it.
  settings.setValue(kPosition, maximized ? normal.topLeft() + frameOffset : window.pos());
  settings.setValue(kSize, normal.size());
  settings.setValue(kMaximized, maximized);
}

}  // namespace qb
