#pragma once
#include <QPointer>
#include <QWidget>

#include "platform/message_service.h"

namespace qb {

// Shows each message as a modal QMessageBox over the window it concerns:
// the modal dialog shown, else the active window, else the main window. A
// box with no parent is a window of its own to the desktop (on Wayland the
// active window is not known before the compositor activates one, so the
// first-run questions would float free of the program).
class QtMessageService : public MessageService {
 public:
  Answer show(const Message& m) override;
  // The window a box belongs to when no other is shown or active.
  void setMainWindow(QWidget* w) { main_ = w; }
  // The parent the next box gets.
  QWidget* parentForBox() const;

 private:
  QPointer<QWidget> main_;
};

}  // namespace qb
