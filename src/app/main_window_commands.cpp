// Running commands: a menu command or a shortcut records the pending edit
// first and only runs when that leaves it enabled; a command that another
// part of the program registers in `commands` runs with Buttons after it.
#include <QAction>
#include <QKeyEvent>

#include "app/app_messages.h"
#include "app/main_window.h"
#include "data/messages.h"

namespace qb {

void MainWindow::runMenuCommand(QAction* a, void (MainWindow::*slot)()) {
  // A shortcut reaches the command without its menu being opened; the
  // pending entry is stored all the same, so no command can lose it.
  if (s_.EntryModified == 1) {
    Record();
    Buttons();
    if (!a->isEnabled()) return;
  }
  (this->*slot)();
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // A command's key reaches nothing while the command waits for the entry
  // to be recorded (Bookmark and Print Entry on a first entry): the key
  // records it, as opening the menu would, and the command follows once that
  // enables it.
  if (s_.EntryModified == 1) {
    const QKeySequence pressed(e->keyCombination());
    for (const auto& [name, a] : actions_) {
      if (a->isEnabled() || a->shortcut().isEmpty() || a->shortcut() != pressed) continue;
      e->accept();
      Record();
      Buttons();
      if (a->isEnabled()) a->trigger();
      return;
    }
  }
  QMainWindow::keyPressEvent(e);
}

void MainWindow::onMenuAboutToShow() {
  RecordPendingEdit();
  Buttons();
}

void MainWindow::runRegistered(const QString& name, const std::string& caption) {
  auto it = commands.find(name);
  if (it != commands.end() && it->second) {
    it->second();
  } else {
    ctx_.messages().show(msg::NotAvailable(caption));
  }
  Buttons();
}
}  // namespace qb
