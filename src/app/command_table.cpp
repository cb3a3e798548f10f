#include "app/command_table.h"

#include "app/main_window.h"
#include "find/print_entry_dialog.h"
#include "find/search_dialog.h"

namespace qb {

void RegisterCommands(MainWindow& window, AppContext& ctx) {
  // One line per command: window.commands[QStringLiteral("mnuX")] = [&ctx] { ... };
  window.commands[QStringLiteral("cmdSearch")] = [&ctx] {
    SearchDialog d(ctx);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuPrintEntry")] = [&ctx] {
    PrintEntryDialog d(ctx);
    ctx.runner.run(d);
  };
}

}  // namespace qb
