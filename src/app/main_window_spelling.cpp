// Spelling in the main window: the highlighter and context menu over the
// editor (spelling_controller.*) and the "Check Spe&lling" toggle. A
// suggestion too long for the entry is told on the line under the editor.
#include <QAction>

#include "app/entry_editor.h"
#include "app/main_window.h"
#include "app/spelling_controller.h"
#include "app/spelling_messages.h"
#include "ui/spelling.h"

namespace qb {

void MainWindow::useSpelling() {
  if (ctx_.spelling == nullptr || spelling_ != nullptr) return;
  spelling_ = new SpellingController(
      entryEdit_, s_, *ctx_.spelling, [this](int too_many) { showNotStored(QString(), too_many); },
      [this](const QString& text) { showNotice(text); }, this);
  if (action(Command::Spelling) != nullptr) enableCommand(Command::Spelling);
}

ToggleState MainWindow::spellingToggle() const {
  if (ctx_.spelling == nullptr || !ctx_.spelling->available())
    return {false, app::msg::spelling::kNoDictionary};
  return {ctx_.spelling->on(), nullptr};
}

void MainWindow::onMnuSpellingClicked() {
  if (ctx_.spelling == nullptr || !ctx_.spelling->available()) return;
  ctx_.spelling->setWanted(!ctx_.spelling->wanted());
  Buttons();
}

bool MainWindow::showToggle(const CommandRecord& c) {
  const ToggleState t = (this->*c.toggle)();
  if (QAction* a = action(c.id)) {
    a->setChecked(t.on);
    a->setToolTip(t.unavailable != nullptr ? QString::fromLatin1(t.unavailable) : QString());
  }
  return t.unavailable == nullptr;
}

}  // namespace qb
