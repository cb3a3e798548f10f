// The Edit menu and Find in Entry: commands that act on the editor as it
// stands. None of them records the entry first (recording may set the
// editor's text anew, which empties its undo history), and each is enabled
// as the editor allows it: today's entry takes every edit, a permanent one
// only copying and selecting.
#include <QAction>
#include <QMenu>

#include "app/entry_editor.h"
#include "app/find_bar.h"
#include "app/main_window.h"

namespace qb {

bool MainWindow::editorAllows(EditorEdit edit, bool askClipboard) const {
  const bool editable = s_.CurrentDiary > 0 && s_.EntryEditable == 1 && !entryEdit_->isReadOnly();
  const bool selected = entryEdit_->textCursor().hasSelection();
  const bool hasText = !entryEdit_->document()->isEmpty();
  switch (edit) {
    case EditorEdit::None:
      return true;
    case EditorEdit::Undo:
      return editable && entryEdit_->document()->isUndoAvailable();
    case EditorEdit::Redo:
      return editable && entryEdit_->document()->isRedoAvailable();
    case EditorEdit::Cut:
      return editable && selected;
    case EditorEdit::Copy:
      return selected;
    case EditorEdit::Paste:
      // Asking the clipboard may wait on another program, so it is asked
      // only when the menu opens; a key with nothing to paste pastes nothing.
      return editable && (!askClipboard || entryEdit_->canPaste());
    case EditorEdit::SelectAll:
    case EditorEdit::Find:
    case EditorEdit::FindNext:
    case EditorEdit::FindPrevious:
      return hasText;
  }
  return false;
}

void MainWindow::enableEditCommands(bool askClipboard) {
  for (const CommandRecord& c : CommandTable())
    if (c.edit != EditorEdit::None)
      if (QAction* a = action(c.id)) a->setEnabled(editorAllows(c.edit, askClipboard));
}

void MainWindow::onEditMenuAboutToShow() {
  enableEditCommands(true);
}

void MainWindow::runEdit(EditorEdit edit) {
  if (!editorAllows(edit, false)) return;
  switch (edit) {
    case EditorEdit::None:
      return;
    case EditorEdit::Undo:
      entryEdit_->undo();
      break;
    case EditorEdit::Redo:
      entryEdit_->redo();
      break;
    case EditorEdit::Cut:
      entryEdit_->cut();
      break;
    case EditorEdit::Copy:
      entryEdit_->copy();
      break;
    case EditorEdit::Paste:
      entryEdit_->paste();
      break;
    case EditorEdit::SelectAll:
      entryEdit_->selectAll();
      break;
    case EditorEdit::Find:
      findBar_->open();
      return;
    case EditorEdit::FindNext:
      findBar_->findNext();
      return;
    case EditorEdit::FindPrevious:
      findBar_->findPrevious();
      return;
  }
  entryEdit_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qb
