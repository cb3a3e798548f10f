#include "app/command_table.h"

#include "app/main_window.h"

namespace qb {

void RegisterCommands(MainWindow& window, AppContext& ctx) {
  // One line per command: window.commands[QStringLiteral("mnuX")] = [&ctx] { ... };
  (void)window;
  (void)ctx;
}

}  // namespace qb
