#include "app/command_table.h"

#include <cstdlib>
#include <functional>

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

// The command that opens one window modally and returns when it closes. The
// administration windows sit over the main window; the others are top level.
template <typename Dialog>
std::function<void()> RunsDialog(AppContext& ctx, QWidget* parent = nullptr) {
  return [&ctx, parent] {
    Dialog d(ctx, parent);
    ctx.runner.run(d);
  };
}

}  // namespace

void RegisterCommands(MainWindow& window, AppContext& ctx) {
  // One line per command: window.commands[QStringLiteral("mnuX")] = RunsDialog<XDialog>(ctx);
  // a lambda only for a window that needs more than its context.
  window.commands[QStringLiteral("mnuChangePassword")] = RunsDialog<ChangePasswordDialog>(ctx, &window);
  window.commands[QStringLiteral("mnuRemoveDiary")] = RunsDialog<RemoveDiaryDialog>(ctx, &window);
  window.commands[QStringLiteral("mnuCreateKey")] = [&ctx, &window] {
    KeyDiskDialog d(ctx, &window);
    d.onEndProgram = EndProgramAtOnce;
    ctx.runner.run(d);
  };
  window.commands[QStringLiteral("mnuSettings")] = RunsDialog<OptionsDialog>(ctx, &window);
  window.commands[QStringLiteral("cmdAboutInfo")] = RunsDialog<InfoDialog>(ctx, &window);
  window.commands[QStringLiteral("cmdGoto")] = RunsDialog<GotoDialog>(ctx);
  window.commands[QStringLiteral("mnuBookmark")] = RunsDialog<BookmarksDialog>(ctx);
  window.commands[QStringLiteral("mnuExport")] = RunsDialog<ExportDialog>(ctx);
  window.commands[QStringLiteral("mnuImport")] = RunsDialog<ImportDialog>(ctx);
  window.commands[QStringLiteral("mnuConfigure")] = RunsDialog<ReconfigureDialog>(ctx);
  window.commands[QStringLiteral("cmdSearch")] = RunsDialog<SearchDialog>(ctx);
  window.commands[QStringLiteral("mnuPrintEntry")] = RunsDialog<PrintEntryDialog>(ctx);
}

}  // namespace qb
