#include "app/command_table.h"

#include <cstdlib>

#include "admin/change_password_dialog.h"
#include "admin/info_dialog.h"
#include "admin/key_disk_dialog.h"
#include "admin/options_dialog.h"
#include "admin/remove_diary_dialog.h"
#include "app/main_window.h"
#include "find/bookmarks_dialog.h"
#include "find/goto_dialog.h"
#include "find/print_entry_dialog.h"
#include "find/search_dialog.h"
#include "transfer/export_dialog.h"
#include "transfer/import_dialog.h"
#include "transfer/reconfigure_dialog.h"

namespace qb {

namespace {

// "Disk Error" ends the program at once, as it says; every file is closed by
// then and the registry on disk is whole.
void EndProgramAtOnce() {
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

void RegisterCommands(MainWindow& window, AppContext& ctx) {
  // One line per command: window.commands[QStringLiteral("mnuX")] = [&ctx] { ... };
  window.commands[QStringLiteral("mnuChangePassword")] = [&ctx, &window] {
    ChangePasswordDialog d(ctx, &window);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuRemoveDiary")] = [&ctx, &window] {
    RemoveDiaryDialog d(ctx, &window);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuCreateKey")] = [&ctx, &window] {
    KeyDiskDialog d(ctx, &window);
    d.onEndProgram = EndProgramAtOnce;
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuSettings")] = [&ctx, &window] {
    OptionsDialog d(ctx, &window);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("cmdAboutInfo")] = [&ctx, &window] {
    InfoDialog d(ctx, &window);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("cmdGoto")] = [&ctx] {
    GotoDialog d(ctx);
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuBookmark")] = [&ctx] {
    BookmarksDialog d(ctx);
    ctx.runner.run(d);
  };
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
