// Moving through the diary from the main window's buttons: Previous, Next,
// Goto, Search, Hide, and the picture that opens a diary. Each records a
// pending edit first, except Next, which is offered only on a permanent entry.
#include <QLabel>
#include <QMouseEvent>

#include "app/main_window.h"
#include "data/entries.h"
#include "open/password_dialog.h"
#include "ui/report.h"

namespace qb {

void MainWindow::onCmdPreviousClicked() {
  recordPendingEdit();
  s_.RecordNumber -= 1;
  AlreadyReported(ReadCurrentEntry(ctx_));
  Buttons();
}

void MainWindow::onCmdNextClicked() {
  s_.RecordNumber += 1;
  AlreadyReported(ReadCurrentEntry(ctx_));
  Buttons();
}

void MainWindow::onCmdGotoClicked() {
  recordPendingEdit();
  runWindow(Command::Goto);
}

void MainWindow::onCmdSearchClicked() {
  recordPendingEdit();
  Buttons();
  runWindow(Command::Search);
}

void MainWindow::onOpenDiaryClicked() {
  recordPendingEdit();
  showOpenDialog();
  Buttons();
}

void MainWindow::onCmdHideClicked() {
  recordPendingEdit();
  const int remembered = s_.CurrentDiary;
  s_.EntryText.clear();
  s_.CurrentDiary = 0;
  s_.RecordNumber = 0;
  s_.EntryCount = 0;
  Buttons();
  if (remembered > 0 && !s_.Row(remembered).PasswordCode.empty()) {
    s_.CurrentDiary = remembered;
    ShowPasswordPrompt(ctx_, this);
    if (s_.CurrentDiary > 0) {
      s_.SuppressChangeOnce = true;
      AlreadyReported(ReadCurrentEntry(ctx_));
    }
    Buttons();
  }
}

void MainWindow::onCmdMainExitClicked() {
  close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
  if ((watched == openDiaryPicture_ || watched == openDiaryLabel_) &&
      e->type() == QEvent::MouseButtonRelease) {
    if (static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
      onOpenDiaryClicked();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}
}  // namespace qb
