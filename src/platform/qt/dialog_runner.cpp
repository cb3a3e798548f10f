#include "platform/qt/dialog_runner.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <algorithm>

namespace qb {

namespace {

// Alt with a letter that is no mnemonic of the window would reach the field
// with the focus as that letter; in a dialog it is a key that does nothing.
// A mnemonic has been taken as a shortcut before the key gets this far.
class AltTypesNothing : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<const QKeyEvent*>(event);
    const Qt::KeyboardModifiers mods = key->modifiers();
    // Ctrl+Alt is AltGr on some keyboards, which types letters of its own.
    const bool alt_alone = (mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::MetaModifier));
    return alt_alone && !key->text().isEmpty() && key->text().front().isPrint();
  }
};

constexpr char kAltFilter[] = "qbAltTypesNothing";

void KeepAltFromTyping(QDialog& dlg) {
  // A window shown a second time has its filter already.
  if (dlg.property(kAltFilter).toBool()) return;
  dlg.setProperty(kAltFilter, true);
  auto* filter = new AltTypesNothing(&dlg);
  dlg.installEventFilter(filter);
  for (QWidget* w : dlg.findChildren<QWidget*>()) w->installEventFilter(filter);
}

QWidget* ShownMainWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (qobject_cast<QMainWindow*>(w) != nullptr && w->isVisible()) return w;
  return nullptr;
}

// On a desktop the window manager gives the keyboard back to the window a
// modal one covered when it closes. Without one nobody does: the X server
// leaves the focus on the screen, the covered window is never active again,
// and its mnemonics and shortcuts are dead while the letters typed still
// reach its field under the pointer. So the window closing hands the
// activation back itself, as it hides, unless something else became active
// meanwhile.
class GiveActivationBack : public QObject {
 public:
  explicit GiveActivationBack(QWidget& window) : QObject(&window), window_(window) {
    window.installEventFilter(this);
  }
  void coverNow() {
    QWidget* active = QApplication::activeWindow();
    if (active == nullptr || active == &window_) {
      QWidget* parent = window_.parentWidget();
      active = parent != nullptr ? parent->window() : ShownMainWindow();
    }
    covered_ = active;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Hide) {
      QWidget* active = QApplication::activeWindow();
      if (covered_ && covered_ != &window_ && covered_->isVisible() &&
          (active == nullptr || active == &window_)) {
        covered_->activateWindow();
        QApplication::setActiveWindow(covered_);
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
  QPointer<QWidget> covered_;
};

// Marks a place this runner chose, as opposed to one the window chose itself.
constexpr char kCentredHere[] = "qbCentredOnMain";

// Opens the window centred on the program's main window, frame and all, and
// within the screen. A window that has placed itself keeps its place.
void CentreOnMainWindow(QDialog& dlg) {
  if (dlg.testAttribute(Qt::WA_Moved) && !dlg.property(kCentredHere).toBool()) return;
  QWidget* main = ShownMainWindow();
  if (main == nullptr) return;
  if (!dlg.testAttribute(Qt::WA_Resized)) dlg.adjustSize();
  const QRect frame = main->frameGeometry();
  const QRect inner = main->geometry();
  // The dialog gets a frame like the main window's.
  const QSize outer = dlg.size() + QSize(frame.width() - inner.width(), frame.height() - inner.height());
  QPoint top_left = frame.center() - QPoint(outer.width() / 2, outer.height() / 2);
  if (const QScreen* screen = main->screen()) {
    const QRect area = screen->availableGeometry();
    top_left.setX(std::max(area.left(), std::min(top_left.x(), area.right() + 1 - outer.width())));
    top_left.setY(std::max(area.top(), std::min(top_left.y(), area.bottom() + 1 - outer.height())));
  }
  dlg.move(top_left);
  dlg.setProperty(kCentredHere, true);
}

}  // namespace

void GivesActivationBackWhenHidden(QWidget& window) {
  GiveActivationBack* giver = nullptr;
  for (QObject* child : window.children())
    if ((giver = dynamic_cast<GiveActivationBack*>(child)) != nullptr) break;
  if (giver == nullptr) giver = new GiveActivationBack(window);
  giver->coverNow();
}

bool ShowAndActivate(QDialog& dlg) {
  dlg.setWindowModality(Qt::ApplicationModal);
  KeepAltFromTyping(dlg);
  GivesActivationBackWhenHidden(dlg);
  CentreOnMainWindow(dlg);
  dlg.show();
  dlg.raise();
  dlg.activateWindow();
  QApplication::setActiveWindow(&dlg);
  if (auto* a = dynamic_cast<Activatable*>(&dlg)) a->activate();
  return dlg.isVisible();
}

int ExecDialogRunner::run(QDialog& dlg) {
  if (!ShowAndActivate(dlg)) return dlg.result();
  return dlg.exec();
}

}  // namespace qb
