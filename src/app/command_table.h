#pragma once
// The commands whose windows live in the dialog folders, registered on the
// main window by menu or button name. The main window itself knows none of
// those windows; this table is the one place that does.

namespace qb {

class MainWindow;
struct AppContext;

void RegisterCommands(MainWindow& window, AppContext& ctx);

}  // namespace qb
