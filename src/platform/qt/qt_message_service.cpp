/*
 * Turns a Message into a modal QMessageBox and the button pressed into an Answer. show() waits in
 * exec(), whose own event loop keeps handling timers and repaints, so other code of the program
 * can run before the answer is back.
 */
#include "platform/qt/qt_message_service.h"

#include <QApplication>
#include <QMessageBox>

#include "platform/qt/dialog_runner.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"

namespace qb {

// The modal widget comes first because it blocks the windows beneath it. The main window counts
// only while visible, and main_ turns null by itself once that window is destroyed.
QWidget* QtMessageService::parentForBox() const {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  if (main_ && main_->isVisible()) return main_;
  return nullptr;
}

Answer QtMessageService::show(const Message& m) {
  QMessageBox box(parentForBox());
  box.setWindowTitle(MessageTitle(m));
  box.setTextFormat(Qt::PlainText);
  box.setText(MessageText(m));
  switch (m.icon) {
    case Icon::None:
      box.setIcon(QMessageBox::NoIcon);
      break;
    case Icon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case Icon::Exclamation:
      box.setIcon(QMessageBox::Warning);
      break;
    case Icon::Stop:
      box.setIcon(QMessageBox::Critical);
      break;
    case Icon::Question:
      box.setIcon(QMessageBox::Question);
      break;
  }
  switch (m.buttons) {
    case ButtonSet::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case ButtonSet::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      // Enter alone therefore answers Ok here, and Yes in the case below.
      box.setDefaultButton(QMessageBox::Ok);
      break;
    case ButtonSet::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.setDefaultButton(QMessageBox::Yes);
      break;
  }
  // Has to come before exec(), which returns only after the box has closed.
  GivesActivationBackWhenHidden(box);
  switch (box.exec()) {
    case QMessageBox::Yes:
      return Answer::Yes;
    case QMessageBox::No:
      return Answer::No;
    case QMessageBox::Cancel:
      return Answer::Cancel;
    case QMessageBox::Ok:
      return Answer::Ok;
    default:
      // Closing the box with Escape or its close button is its "no" answer.
      return m.buttons == ButtonSet::YesNo      ? Answer::No
             : m.buttons == ButtonSet::OkCancel ? Answer::Cancel
                                                : Answer::Ok;
  }
}

}  // namespace qb
