#include "app/command_table.h"

#include "app/main_window.h"
#include "find/bookmarks_dialog.h"
#include "find/goto_dialog.h"

namespace qb {

void RegisterCommands(MainWindow& window, AppContext& ctx) {
  // One line per command: window.commands[QStringLiteral("mnuX")] = [&ctx] { ... };
  window.commands[QStringLiteral("cmdGoto")] = [&ctx] {
    GotoDialog d(ctx);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuBookmark")] = [&ctx] {
    BookmarksDialog d(ctx);
    ctx.runner.run(d);
  };
}

}  // namespace qb
