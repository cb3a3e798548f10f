// Running commands: a menu command or a shortcut records the pending edit
// first and only runs when that leaves it enabled; a command that another
// part of the program registers in `commands` runs with Buttons after it.
#include <QAction>
#include <QKeyEvent>
#include <string>
#include <string_view>

#include "app/app_messages.h"
#include "app/main_window.h"
#include "data/messages.h"

namespace qb {

namespace {

// A caption as a sentence names it: "&Settings..." is "Settings".
std::string PlainCaption(std::string_view caption) {
  std::string plain;
  for (char ch : caption)
    if (ch != '&') plain += ch;
  if (plain.ends_with("...")) plain.resize(plain.size() - 3);
  return plain;
}

}  // namespace

void MainWindow::runMenuCommand(QAction* a, const CommandRecord& c) {
  if (c.edit != EditorEdit::None) {
    runEdit(c.edit);
    return;
  }
  // A shortcut reaches the command without its menu being opened; the
  // pending entry is stored all the same, so no command can lose it.
  if (s_.EntryModified) {
    Record();
    Buttons();
    if (!a->isEnabled()) return;
  }
  if (c.operation != nullptr)
    (this->*c.operation)();
  else
    runWindow(c.id);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
  // A command's key reaches nothing while the command waits for the entry
  // to be recorded (Bookmark and Print Entry on a first entry): the key
  // records it, as opening the menu would, and the command follows once that
  // enables it.
  if (s_.EntryModified) {
    const QKeySequence pressed(e->keyCombination());
    for (const auto& [id, a] : actions_) {
      if (CommandOf(id).edit != EditorEdit::None) continue;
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
  recordPendingEdit();
  Buttons();
}

void MainWindow::runWindow(Command c) {
  auto it = commands.find(c);
  if (it != commands.end() && it->second) {
    it->second();
  } else {
    ctx_.messages().show(app::msg::NotAvailable(PlainCaption(CommandOf(c).caption)));
  }
  Buttons();
}
}  // namespace qb
