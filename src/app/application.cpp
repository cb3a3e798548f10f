#include "app/application.h"

#include "app/command_table.h"

#include <sys/stat.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QTimer>
#include <QTranslator>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/app_messages.h"
#include "app/command_line_messages.h"
#include "app/deferred_icon_style.h"
#include "app/main_window.h"
#include "app/qt_help_service.h"
#include "platform/installation_dir.h"
#include "platform/installation_lock.h"
#include "platform/process_privacy.h"
#include "platform/qt/accessible_combo.h"
#include "platform/qt/first_frame.h"
#include "platform/qt/focus_shown.h"
#include "platform/qt/language.h"
#include "platform/qt/qt_message_service.h"
#include "quillbook_version.h"
#include "ui/colours.h"
#include "ui/drive_folders.h"
#include "ui/language_setting.h"
#include "ui/spelling.h"

namespace qb {

namespace {

// The person's language on the terminal, chosen as for the windows, with our
// translation loaded for it (none for English). The command line is answered
// before the QApplication exists, so the translation is asked directly.
class TerminalWords {
 public:
  TerminalWords()
      : translation_(LoadTranslation(PickLanguage(LanguageChoice(), QLocale::system().uiLanguages()),
                                     TranslationDirectoriesFor(RunningProgramDirectory()))) {}

  // `source`, a marked template, in that language (UTF-8), its pieces
  // (options, paths: shown as they are) filled in.
  std::string say(const char* source, const std::vector<std::string>& pieces = {}) const {
    const QString translated = translation_ ? translation_->translate(kTextContext, source) : QString();
    return FillPieces(translated.isEmpty() ? std::string(source) : translated.toStdString(), pieces);
  }
  // A line of the program's own on standard error.
  void tell(const std::string& what) const {
    std::fputs((say(app::msg::command_line::ProgramLine(), {what}) + "\n").c_str(), stderr);
  }
  // A refused command line: what is wrong, then the usage.
  void refuse(const std::string& what) const {
    std::fputs((say(app::msg::command_line::ProgramLine(), {what}) + "\n\n" +
                say(app::msg::command_line::ProgramUsage()))
                   .c_str(),
               stderr);
  }

 private:
  std::unique_ptr<QTranslator> translation_;
};

struct Options {
  std::string dir, drive_a, drive_b;
};

// Whether an argument asks for the usage or the version: answered before Qt
// starts, so that both work without a display.
bool Asks(int argc, char** argv, std::initializer_list<const char*> names) {
  for (int i = 1; i < argc; ++i)
    for (const char* n : names)
      if (std::strcmp(argv[i], n) == 0) return true;
  return false;
}

// Our own options, from what Qt has left of the command line (Qt takes
// -platform, -style and the rest out first). Anything else is refused: a
// mistyped option must not start the program on the wrong folders.
bool ParseOptions(const QStringList& arguments, const TerminalWords& words, Options* o, std::string* error) {
  QCommandLineParser parser;
  const QCommandLineOption dir(QStringLiteral("dir"), {}, QStringLiteral("DIR"));
  const QCommandLineOption drive_a(QStringLiteral("drive-a"), {}, QStringLiteral("DIR"));
  const QCommandLineOption drive_b(QStringLiteral("drive-b"), {}, QStringLiteral("DIR"));
  parser.addOptions({dir, drive_a, drive_b});
  parser.addOption(QCommandLineOption(QStringList{QStringLiteral("help"), QStringLiteral("h")}));
  parser.addOption(QCommandLineOption(QStringLiteral("version")));
  if (!parser.parse(arguments)) {
    *error = parser.errorText().toStdString();
    return false;
  }
  if (!parser.positionalArguments().isEmpty()) {
    *error = words.say(app::msg::command_line::UnexpectedArgument(),
                       {parser.positionalArguments().front().toStdString()});
    return false;
  }
  const auto value = [&](const QCommandLineOption& option, std::string* out) {
    if (!parser.isSet(option)) return true;
    *out = QFile::encodeName(parser.value(option)).toStdString();
    if (!out->empty()) return true;
    *error = words.say(app::msg::command_line::OptionNeedsFolder(), {option.names().front().toStdString()});
    return false;
  };
  return value(dir, &o->dir) && value(drive_a, &o->drive_a) && value(drive_b, &o->drive_b);
}

bool HasDisplay(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") && *std::getenv("QT_QPA_PLATFORM")) return true;
  if (Asks(argc, argv, {"-platform", "--platform"})) return true;
  return (std::getenv("DISPLAY") && *std::getenv("DISPLAY")) ||
         (std::getenv("WAYLAND_DISPLAY") && *std::getenv("WAYLAND_DISPLAY"));
}

// Makes each missing folder of `dir` with mode 0700; a folder that is there
// already keeps its mode.
void MakePrivateDirectories(const std::string& dir) {
  std::string path;
  size_t from = 0;
  while (from <= dir.size()) {
    const size_t slash = dir.find('/', from);
    const size_t end = slash == std::string::npos ? dir.size() : slash;
    path = dir.substr(0, end);
    if (!path.empty() && ::mkdir(path.c_str(), 0700) == 0) ::chmod(path.c_str(), 0700);
    if (slash == std::string::npos) break;
    from = slash + 1;
  }
}

// The installation directory as an absolute path ending in '/'.
bool InstallationDirectory(const std::string& dir, std::string* out) {
  if (dir.empty()) return false;
  // A new installation may name a folder that is not there yet; it is made
  // private, as the diaries in it are, and so is every folder above it that
  // had to be made on the way, whatever the umask.
  MakePrivateDirectories(dir);
  char real[PATH_MAX];
  if (!::realpath(dir.c_str(), real)) return false;
  *out = real;
  if (out->empty() || out->back() != '/') *out += '/';
  return true;
}

}  // namespace

int RunApplication(int argc, char** argv) {
  KeepProcessPrivate();
  const TerminalWords words;
  if (Asks(argc, argv, {"--help", "-h"})) {
    std::fputs(words.say(app::msg::command_line::ProgramUsage()).c_str(), stdout);
    return 0;
  }
  if (Asks(argc, argv, {"--version"})) {
    std::fputs("quillbook " QUILLBOOK_VERSION "\n", stdout);
    return 0;
  }
  Options o;
  std::string error;
  if (!HasDisplay(argc, argv)) {
    // Without a display there are no Qt options to take out first: a wrong
    // command line is still told as one, Qt's own words about it (an unknown
    // option) in the person's language too, for which a core application
    // is enough.
    QCoreApplication core(argc, argv);
    UseLanguage(core, PickLanguage(LanguageChoice(), QLocale::system().uiLanguages()),
                ProgramTranslationDirectories());
    QStringList raw;
    for (int i = 0; i < argc; ++i) raw << QString::fromLocal8Bit(argv[i]);
    if (!ParseOptions(raw, words, &o, &error)) {
      words.refuse(error);
      return 2;
    }
    words.tell(words.say(app::msg::command_line::NoDisplay()));
    return 1;
  }

  QApplication app(argc, argv);
  // The windows speak the person's chosen language, else the desktop's.
  UseLanguage(app, PickLanguage(LanguageChoice(), QLocale::system().uiLanguages()),
              ProgramTranslationDirectories());
  if (!ParseOptions(QCoreApplication::arguments(), words, &o, &error)) {
    words.refuse(error);
    return 2;
  }
  OpenDiaryState state;
  const std::string dir = o.dir.empty() ? DefaultInstallationDirectory() : o.dir;
  if (!InstallationDirectory(dir, &state.AppPath)) {
    words.tell(words.say(app::msg::command_line::InstallationUnusable(),
                         {dir.empty() ? words.say(app::msg::command_line::NoHomeForInstallation()) : dir}));
    return 2;
  }
  QApplication::setApplicationName(QStringLiteral("Quillbook"));
  // The dock and the task switcher match the window to its launcher by this
  // id (the Wayland app_id); X11 matches the class of WM_CLASS, the
  // application name, to the desktop file's StartupWMClass.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.quillbook.Quillbook"));
  QApplication::setQuitOnLastWindowClosed(false);
  // The style the user or the platform chose, its icons loaded on first use.
  QApplication::setStyle(new DeferredIconStyle(QApplication::style()->name()));
  // The desktop's colours, with every text readable on its background.
  QApplication::setPalette(ReadablePalette(QApplication::palette()));
  ShowFocusAlways(app);
  NameComboBoxesByTheirLabels();

  ProgramClock clock;
  QtMessageService messages;
  // Taken by the start before it reads a file, held until the process ends.
  InstallationLock lock;
  ExecDialogRunner runner;
  Drives drives(o.drive_a, o.drive_b, state.AppPath);
  drives.TakeEnvironmentDefaults();
  TakeRememberedDriveFolders(drives);
  Services services;
  services.clock = &clock;
  QtHelpService help;
  AppContext ctx{state, services, runner, drives, &help, nullptr};
  ctx.lock = &lock;
  ctx.messageBoxes = &messages;

  // Made before the window that checks with it, so it outlives the window.
  std::unique_ptr<Spelling> spelling;
  MainWindow window(ctx);
  RegisterCommands(window, ctx);
  window.rememberPlace();
  messages.setMainWindow(&window);
  QObject::connect(
      &window, &MainWindow::exited, &app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
  if (!window.load()) return 1;
  // The start-up benchmark times launch to the painted main window: with this
  // set the program leaves once the window's first frame is painted, writing
  // nothing, and says so on stdout.
  if (std::getenv("QUILLBOOK_QUIT_WHEN_SHOWN")) new QuitAfterFirstFrame(window);
  // The dictionaries load on the event loop's second turn, after the window
  // has painted on its first: the entry is underlined a moment after it
  // appears rather than appearing later.
  QTimer::singleShot(0, &window, [&] {
    QTimer::singleShot(0, &window, [&] {
      spelling = std::make_unique<Spelling>(MakeEnchantEngine());
      ctx.spelling = spelling.get();
      window.useSpelling();
    });
  });
  return app.exec();
}

}  // namespace qb
