#pragma once
// Every modal window is shown through a DialogRunner. The program's runner
// shows it, lets it do its activation work and runs its event loop; a test's
// runner hands the shown window to a handler that types and clicks, so nested
// modal windows run in a fixed order without timers.

#include <QDialog>

namespace qb {

// A window with work to do when it becomes active (fill fields, choose the
// only diary at once, ...). It may close itself from there.
class Activatable {
 public:
  virtual ~Activatable() = default;
  virtual void activate() = 0;
};

class DialogRunner {
 public:
  virtual ~DialogRunner() = default;
  // Shows `dlg` modally and returns its result code.
  virtual int run(QDialog& dlg) = 0;
};

class ExecDialogRunner : public DialogRunner {
 public:
  int run(QDialog& dlg) override;
};

// Shows the window and runs its activation; true when it is still open.
// Every modal window opens centred on the main window unless it has placed
// itself, and Alt with a letter that is none of its mnemonics types nothing.
bool ShowAndActivate(QDialog& dlg);

// When `window` hides, the window that was active as this was called is made
// active again (unless another one became active meanwhile), as a window
// manager does for the window a modal one covered. ShowAndActivate does this
// for every modal window; message boxes call it themselves.
void GivesActivationBackWhenHidden(QWidget& window);

}  // namespace qb
