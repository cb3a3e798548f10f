#include "app/application.h"

#include "app/command_table.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/deferred_icon_style.h"
#include "app/main_window.h"
#include "app/qt_help_service.h"
#include "platform/qt/qt_message_service.h"
#include "quillbook_version.h"
#include "ui/spelling.h"

namespace qb {

namespace {

const char kUsage[] =
    "Usage: quillbook [--dir DIR] [--drive-a DIR] [--drive-b DIR] [Qt options]\n"
    "\n"
    "  --dir DIR      the installation directory holding GenInfo.qbg and the diary\n"
    "                 files (default: the current directory; created when missing)\n"
    "  --drive-a DIR  the folder that stands for drive A: (also QUILLBOOK_DRIVE_A)\n"
    "  --drive-b DIR  the folder that stands for drive B: (also QUILLBOOK_DRIVE_B)\n"
    "  --help         this text\n"
    "  --version      the version of Quillbook\n"
    "\n"
    "Without a display, add -platform offscreen or -platform vnc.\n"
    "The date dialog sets the program's own clock for this run; the computer's\n"
    "clock is never changed.\n";

struct Options {
  std::string dir, drive_a, drive_b;
  bool help = false;
  bool version = false;
  std::string error;
  std::vector<char*> qt_args;  // what is left for Qt
};

Options Parse(int argc, char** argv) {
  Options o;
  o.qt_args.push_back(argv[0]);
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto value = [&](std::string* out) {
      if (i + 1 >= argc) {
        o.error = a + " needs a folder name after it.";
        return;
      }
      *out = argv[++i];
    };
    if (a == "--help" || a == "-h")
      o.help = true;
    else if (a == "--version")
      o.version = true;
    else if (a == "--dir")
      value(&o.dir);
    else if (a == "--drive-a")
      value(&o.drive_a);
    else if (a == "--drive-b")
      value(&o.drive_b);
    else if (a.rfind("--dir=", 0) == 0)
      o.dir = a.substr(6);
    else if (a.rfind("--drive-a=", 0) == 0)
      o.drive_a = a.substr(10);
    else if (a.rfind("--drive-b=", 0) == 0)
      o.drive_b = a.substr(10);
    else
      o.qt_args.push_back(argv[i]);
  }
  o.qt_args.push_back(nullptr);
  return o;
}

bool HasDisplay(const Options& o) {
  if (std::getenv("QT_QPA_PLATFORM") && *std::getenv("QT_QPA_PLATFORM")) return true;
  for (char* a : o.qt_args)
    if (a && (std::strcmp(a, "-platform") == 0 || std::strcmp(a, "--platform") == 0)) return true;
  return (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
         (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
}

// The installation directory as an absolute path ending in '/'.
bool InstallationDirectory(const std::string& given, std::string* out) {
  std::string dir = given;
  if (dir.empty()) {
    char buf[PATH_MAX];
    if (!::getcwd(buf, sizeof buf)) return false;
    dir = buf;
  }
  // A new installation may name a folder that is not there yet; it is made
  // private, as the diaries in it are.
  std::error_code ec;
  if (std::filesystem::create_directories(dir, ec)) ::chmod(dir.c_str(), 0700);
  char real[PATH_MAX];
  if (!::realpath(dir.c_str(), real)) return false;
  *out = real;
  if (out->empty() || out->back() != '/') *out += '/';
  return true;
}

}  // namespace

int RunApplication(int argc, char** argv) {
  Options o = Parse(argc, argv);
  if (o.help) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (o.version) {
    std::fputs("quillbook " QUILLBOOK_VERSION "\n", stdout);
    return 0;
  }
  if (!o.error.empty()) {
    std::fprintf(stderr, "quillbook: %s\n\n%s", o.error.c_str(), kUsage);
    return 2;
  }
  if (!HasDisplay(o)) {
    std::fputs(
        "quillbook: no display was found; start Quillbook on a desktop, or run it with "
        "\"-platform offscreen\" or \"-platform vnc\".\n",
        stderr);
    return 1;
  }
  OpenDiaryState state;
  if (!InstallationDirectory(o.dir, &state.AppPath)) {
    std::fprintf(stderr, "quillbook: the installation directory %s cannot be used.\n",
                 o.dir.empty() ? "(the current directory)" : o.dir.c_str());
    return 2;
  }

  int qt_argc = static_cast<int>(o.qt_args.size()) - 1;
  QApplication app(qt_argc, o.qt_args.data());
  QApplication::setApplicationName(QStringLiteral("Quillbook"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The style the user or the platform chose, its icons loaded on first use.
  QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));

  ProgramClock clock;
  QtMessageService messages;
  ExecDialogRunner runner;
  Drives drives(o.drive_a, o.drive_b, state.AppPath);
  drives.TakeEnvironmentDefaults();
  Services services;
  services.clock = &clock;
  services.messages = &messages;
  QtHelpService help;
  AppContext ctx{state, services, runner, drives, &help, nullptr};

  // Made before the window that checks with it, so it outlives the window.
  std::unique_ptr<Spelling> spelling;
  MainWindow window(ctx);
  RegisterCommands(window, ctx);
  QObject::connect(
      &window, &MainWindow::exited, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  if (!window.Load()) return 1;
  // The start-up benchmark times launch to the shown main window: with this
  // set the program leaves on the first turn of its event loop, writing nothing.
  if (std::getenv("QUILLBOOK_QUIT_WHEN_SHOWN"))
    QTimer::singleShot(0, &app, [] { QCoreApplication::exit(0); });
  // The dictionaries load on the event loop's second turn, after the window
  // has painted on its first: the entry is underlined a moment after it
  // appears rather than appearing later.
  QTimer::singleShot(0, &window, [&] {
    QTimer::singleShot(0, &window, [&] {
      spelling = std::make_unique<Spelling>(MakeEnchantEngine());
      ctx.spelling = spelling.get();
      window.UseSpelling();
    });
  });
  return app.exec();
}

}  // namespace qb
