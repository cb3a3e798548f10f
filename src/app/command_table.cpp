#include "app/command_table.h"

#include "app/main_window.h"
#include "transfer/export_dialog.h"
#include "transfer/import_dialog.h"
#include "transfer/reconfigure_dialog.h"

namespace qb {

void RegisterCommands(MainWindow& window, AppContext& ctx) {
  // One line per command: window.commands[QStringLiteral("mnuX")] = [&ctx] { ... };
  window.commands[QStringLiteral("mnuExport")] = [&ctx] {
    ExportDialog d(ctx);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuImport")] = [&ctx] {
    ImportDialog d(ctx);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuConfigure")] = [&ctx] {
    ReconfigureDialog d(ctx);
    ctx.runner.run(d);
  };
}

}  // namespace qb
