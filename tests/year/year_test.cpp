// A diary's year lived through the real windows, offscreen, key by key.
//
// A new user starts the program on an empty installation (date dialog, key
// disk into a drive folder, the wizard with a password) and writes an entry
// on most days for 300 days, the program's clock moved on one day at a time
// through the date dialog. On the way: bookmarks and going to them, a hide
// and a reopen behind the password, a second diary written in now and then,
// a change of password, a search with ticked matches printed, a range
// printed to a PDF file, an export of three weeks imported into the second
// diary, a reconfigure to shorter entries, a removal and a reinstatement, the
// settings, an exit with back-ups and a restart on the same folder. At the
// end quillbook-tool dumps each diary exactly as it was typed (the imported
// days merged in), day by day, and finds nothing wrong with the installation.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "admin/admin_messages.h"
#include "admin/new_file_messages.h"
#include "app/app_messages.h"
#include "app/command_table.h"
#include "app/draft_keeper.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/registry.h"
#include "find/print_job_dialog.h"
#include "open/open_messages.h"
#include "platform/date.h"
#include "platform/qt/long_date.h"
#include "platform/qt/qt_print_device.h"
#include "platform/qt/qt_text.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"
#include "support/temp_dir.h"
#include "tool/tool_runner.h"
#include "transfer/transfer_messages.h"

namespace qb::test {
namespace {

constexpr int kTypedDays = 300;
const Date kFirstDay{1995, 11, 1};

// ---- keys ------------------------------------------------------------------

QWidget* Focused() {
  QWidget* w = QApplication::focusWidget();
  EXPECT_NE(w, nullptr) << "nothing has the focus";
  return w;
}

std::string FocusName() {
  QWidget* w = QApplication::focusWidget();
  return w ? w->objectName().toStdString() : std::string("<none>");
}

// A key press on `w` with the text X11 gives it: Delete carries "\x7f" and
// Ctrl with a letter its control character, which QTest leaves out.
void KeyOn(QWidget* w, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if ((mods & Qt::ControlModifier) && key >= Qt::Key_A && key <= Qt::Key_Z) {
    const QChar control(static_cast<char16_t>(key - Qt::Key_A + 1));
    QTest::sendKeyEvent(QTest::Click, w, key, QString(control), mods);
  } else if (!KeyboardText(key).isEmpty()) {
    PressKey(w, key, mods);
  } else {
    QTest::keyClick(w, key, mods);
  }
}

void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  if (QWidget* w = Focused()) KeyOn(w, key, mods);
}

// Shift+Tab as X11 delivers it: Backtab, no text.
void Backtab() {
  if (QWidget* w = Focused())
    QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Backtab, QString(), Qt::ShiftModifier);
}

// Enter as a real keyboard sends it ("\r").
void Enter() {
  Key(Qt::Key_Return);
}

void Char(char c) {
  if (QWidget* w = Focused()) QTest::keyClick(w, c);
}

// One key press per character, into whatever has the focus: a line break is
// Enter; characters QTest has no key for arrive as a key carrying their text,
// as from a keyboard with that letter.
void Type(const QString& text) {
  for (QChar c : text) {
    QWidget* w = Focused();
    if (!w) return;
    if (c == u'\n')
      QTest::keyClick(w, Qt::Key_Return);
    else if (c.unicode() < 0x80)
      QTest::keyClicks(w, QString(c));
    else
      QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Replaces what the focused line box holds, as a user selecting all first.
void Retype(const QString& text) {
  Key(Qt::Key_A, Qt::ControlModifier);
  Key(Qt::Key_Backspace);
  Type(text);
}

// A dialog's button by its Alt mnemonic; waits until the press has closed
// the dialog.
void Mnemonic(QDialog& d, Qt::Key letter) {
  Key(letter, Qt::AltModifier);
  EXPECT_TRUE(QTest::qWaitFor([&d] { return !d.isVisible(); }, 5000)) << "Alt+" << char(letter);
}

void ExpectFocus(const char* name) {
  EXPECT_EQ(FocusName(), name);
}

// ---- what the test typed -----------------------------------------------------

struct TypedDiary {
  std::string file;
  std::string password;  // as typed; the diary compares it without case
  // Day ("mm-dd-yyyy") to the entry's text as typed ('\n' for Enter).
  std::map<Date, QString> entries;
};

// How the tool prints an entry's text: a stored CR LF as "\n", UTF-8.
std::string AsDumped(const QString& typed) {
  QString s = typed;
  s.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
  return s.toStdString();
}

std::string ExpectedDump(const TypedDiary& d) {
  std::string out;
  for (const auto& [day, text] : d.entries) out += FormatDiaryDate(day) + "\t" + AsDumped(text) + "\n";
  return out;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  if (start < text.size()) lines.push_back(text.substr(start) + "<no line end>");
  return lines;
}

// A year's dump is long: a difference is reported as its first differing
// line rather than as two walls of text.
void ExpectSameLines(const std::string& dumped, const std::string& typed) {
  const std::vector<std::string> got = Lines(dumped), want = Lines(typed);
  EXPECT_EQ(got.size(), want.size()) << "entries dumped against entries typed";
  for (size_t i = 0; i < std::min(got.size(), want.size()); ++i) {
    if (got[i] == want[i]) continue;
    ADD_FAILURE() << "first difference at entry " << i + 1 << "\n  typed:  " << want[i]
                  << "\n  dumped: " << got[i];
    return;
  }
  if (got.size() > want.size()) ADD_FAILURE() << "dumped beyond what was typed: " << got[want.size()];
  if (want.size() > got.size()) ADD_FAILURE() << "typed but not dumped: " << want[got.size()];
}

Date NextDay(Date d) {
  if (d.day < DaysInMonth(d.year, d.month)) return {d.year, d.month, d.day + 1};
  if (d.month < 12) return {d.year, d.month + 1, 1};
  return {d.year + 1, 1, 1};
}

// The date of day `n` of the year, day 0 being the first.
Date DayDate(int n) {
  Date d = kFirstDay;
  for (int i = 0; i < n; ++i) d = NextDay(d);
  return d;
}

// A date as a user types it in a hurry: "4-1-1996".
QString ShortDate(Date d) {
  return QStringLiteral("%1-%2-%3").arg(d.month).arg(d.day).arg(d.year);
}

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(folder))
    names.insert(e.path().filename().string());
  return names;
}

// One record of a transfer file: a little-endian length, then the text in
// the clear, padded with spaces to fill the record.
std::string TransferRecord(const std::string& text, int record_length) {
  const int capacity = record_length - 2;
  std::string record;
  record += static_cast<char>(capacity & 0xFF);
  record += static_cast<char>((capacity >> 8) & 0xFF);
  record += text;
  record.resize(static_cast<size_t>(record_length), ' ');
  return record;
}

// The transfer file of `entries` exported from a diary of `words`: a header
// with the count in five places and the record length, then each entry's
// date and text, lines ending in CR LF.
std::string TransferFile(const std::vector<std::pair<Date, QString>>& entries, int words) {
  const int length = RecordLength(words);
  std::string count = std::to_string(entries.size());
  count.resize(5, ' ');
  std::string file = TransferRecord(count + std::to_string(length), length);
  for (const auto& [day, text] : entries)
    file += TransferRecord(FormatDiaryDate(day) + EditorToStored(text), length);
  return file;
}

// The print dialog's "print to a file" as the user would choose it: every
// job goes to a PDF at `path` through the program's own printer device.
class PdfPrintSource : public PrintDeviceSource {
 public:
  explicit PdfPrintSource(std::string path) : path_(std::move(path)) {}
  std::unique_ptr<PrintDevice> Choose() override {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(QString::fromStdString(path_));
    return std::make_unique<QtPrintDevice>(std::move(printer));
  }

 private:
  std::string path_;
};

// Short entries that still vary: line breaks, a character beyond ASCII,
// punctuation, and now and then a second paragraph.
QString AnnsEntry(int n) {
  static const char* const kWeather[] = {"Rain.", "Sun all day.", "Wind from the west.", "Fog, then clear.",
                                         "Snow!", "Grey.",        "Warm; shirtsleeves."};
  QString text = QStringLiteral("Day %1. ").arg(n) + QString::fromLatin1(kWeather[n % 7]);
  if (n % 5 == 0) text += QStringLiteral("\nWalked by the river.");
  if (n % 9 == 0) text += QString::fromUtf8(" Caf\xC3\xA9 at noon, 3\xE2\x82\xAC.");
  if (n % 31 == 0) text += QStringLiteral("\n\nLetters: \"yes\" & 'no' (50%).");
  return text;
}

QString BobsEntry(int n) {
  return QStringLiteral("Bob's note %1: all well.").arg(n);
}

// ---- the installation --------------------------------------------------------

class YearTest : public ::testing::Test {
 protected:
  YearTest() : ctx{state, services, runner, drives, &help, nullptr} {
    state.AppPath = dir.slash();
    services.clock = &clock;
    ctx.messageBoxes = &messages;
    services.progress = &progress;
    drives.SetInstallationDirectory(dir.path());
    drives.SetDrive('A', floppy.path());
    ann.file = "ANNLEE.QBJ";
    ann.password = "lilac";
    bob.file = "BOBRAY.QBJ";
  }
  ~YearTest() override { closeProgram(); }

  // The program's start: a fresh state on the same folder, the main window,
  // its commands and its load.
  void startProgram() {
    OpenDiaryState fresh;
    fresh.AppPath = dir.slash();
    state = fresh;
    window = std::make_unique<MainWindow>(ctx);
    RegisterCommands(*window, ctx);
    ASSERT_TRUE(window->load());
    activateMain();
  }
  void closeProgram() {
    if (!window) return;
    window->hide();
    window.reset();
  }

  // After a modal window has gone the main window is the active one again.
  void activateMain() {
    window->activateWindow();
    QApplication::setActiveWindow(window.get());
    QApplication::processEvents();
  }
  QPushButton* mainButton(const char* name) {
    return window->findChild<QPushButton*>(QString::fromLatin1(name));
  }
  QLabel* mainLabel(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name)); }
  QString editorText() { return window->editor()->toPlainText(); }
  // A menu command as the keyboard reaches it: Alt and the menu's letter
  // open the menu (which records a pending edit), the item's letter chooses.
  void menuKey(Qt::Key menu_letter, Qt::Key item_letter) {
    mainKey(menu_letter, Qt::AltModifier);
    QWidget* popup = QApplication::activePopupWidget();
    ASSERT_NE(popup, nullptr) << "the menu did not open";
    QTest::keyClick(popup, item_letter);
    activateMain();
  }
  // A menu shortcut pressed with the focus in the editor.
  void mainKey(Qt::Key key, Qt::KeyboardModifiers mods) {
    activateMain();
    window->editor()->setFocus();
    KeyOn(window->editor(), key, mods);
    activateMain();
  }
  // A button of the main window by its Alt mnemonic; the button presses
  // itself a moment later, as it shows the press.
  void mainButtonKey(const char* button, Qt::Key letter) {
    bool clicked = false;
    QPushButton* b = mainButton(button);
    ASSERT_NE(b, nullptr) << button;
    ASSERT_TRUE(b->isEnabled()) << button;
    auto c = QObject::connect(b, &QPushButton::clicked, [&clicked] { clicked = true; });
    mainKey(letter, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&clicked] { return clicked; }, 5000)) << button;
    QObject::disconnect(c);
    activateMain();
  }

  // The page the printer gets for Ann's entries of `days`, printed one after
  // another: the page header, then each entry's date block and its lines
  // (short enough never to wrap).
  std::vector<std::string> Printout(const std::vector<Date>& days) const {
    std::vector<std::string> page = {"The following has been printed from Ann Lee's Diary:"};
    for (Date d : days) {
      const std::vector<std::string> date_block = {"", "*****  " + PrintLongDate(FormatDiaryDate(d)), ""};
      page.insert(page.end(), date_block.begin(), date_block.end());
      for (const QString& line : ann.entries.at(d).split(u'\n')) {
        EXPECT_LT(line.size(), 78) << "a line that would wrap";
        page.push_back(FromQString(line));
      }
    }
    return page;
  }

  TypedDiary& open() { return state.Row(state.CurrentDiary).DiaryFileName == ann.file ? ann : bob; }
  Date today() const { return clock.Today(); }

  // Types into today's entry of the open diary, at the end of what it holds.
  void write(const QString& text) {
    ASSERT_GT(state.CurrentDiary, 0);
    ASSERT_EQ(state.EntryEditable, 1) << "today's entry takes typing";
    window->editor()->setFocus();
    KeyOn(window->editor(), Qt::Key_End, Qt::ControlModifier);
    Type(text);
    open().entries[today()] += text;
    EXPECT_EQ(state.EntryModified, 1);
  }

  // ---- the windows, as a user works them -------------------------------------

  // The date dialog moved on by one day with its + key, then OK.
  void expectDateDialogToNextDay() {
    runner.on(QStringLiteral("frmSetSysDate"), [this](QDialog&) {
      const Date d = today();
      ExpectFocus("txtMonth");
      if (d.day < DaysInMonth(d.year, d.month)) {
        Enter();  // to the day
        Char('+');
        for (int i = 0; i < 5; ++i) Enter();
      } else {
        Char('+');  // the next month, from its first day
        Enter();
        Enter();  // to the year
        if (d.month == 12) Char('+');
        for (int i = 0; i < 4; ++i) Enter();
      }
      ExpectFocus("cmdDateOK");
      Enter();
    });
  }
  // The date dialog with every field left as it is.
  void expectDateDialogUnchanged() {
    runner.on(QStringLiteral("frmSetSysDate"), [](QDialog&) {
      for (int i = 0; i < 6; ++i) Enter();
      ExpectFocus("cmdDateOK");
      Enter();
    });
  }
  void expectPassword(const QString& typed) {
    runner.on(QStringLiteral("frmPassword"), [typed](QDialog&) {
      ExpectFocus("txtPasswordEntry");
      Type(typed);
      Enter();
    });
  }
  // The next day, through Options > Change Date/Time.
  void nextDay() {
    const Date expected = NextDay(today());
    expectDateDialogToNextDay();
    menuKey(Qt::Key_O, Qt::Key_C);
    ASSERT_EQ(today(), expected);
    if (state.CurrentDiary > 0) {
      EXPECT_EQ(state.EntryDate, FormatDiaryDate(expected));
      EXPECT_EQ(editorText(), QString()) << "a new day starts with an empty entry";
      EXPECT_EQ(state.EntryEditable, 1);
    }
  }
  // Chooses a diary by its line in the open-diary dialog (Ctrl+O).
  void switchTo(const TypedDiary& d, const QString& password) {
    int row = 0;
    for (int r = 1; r <= state.DiaryCount; ++r)
      if (state.Row(r).DiaryFileName == d.file) row = r;
    ASSERT_GT(row, 0) << d.file;
    // With a single diary the dialog makes the choice itself.
    if (state.DiaryCount > 1) {
      runner.on(QStringLiteral("frmOpenFile"), [row](QDialog&) {
        ExpectFocus("lstOpenADiary");
        for (int i = 1; i < row; ++i) Key(Qt::Key_Down);
        Enter();
      });
    }
    if (!password.isEmpty()) expectPassword(password);
    mainKey(Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(state.CurrentDiary, row);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillbook - ") +
                                         QString::fromStdString(state.Row(row).OwnerName) +
                                         QStringLiteral("'s Diary"));
    EXPECT_EQ(editorText(), d.entries.count(today()) ? d.entries.at(today()) : QString());
  }
  // Ctrl+B on today's entry, a name, Enter to Create, Space to press it.
  void bookmarkToday(const QString& name) {
    runner.on(QStringLiteral("frmBookmarks"), [name](QDialog&) {
      ExpectFocus("txtBookmark");
      Type(name);
      Enter();
      ExpectFocus("cmdBookCreate");
      Key(Qt::Key_Space);
    });
    mainKey(Qt::Key_B, Qt::ControlModifier);
    EXPECT_EQ(state.EntryModified, 0) << "the entry was recorded before it was marked";
    EXPECT_TRUE(mainLabel("lblEntryMarked")->isVisible());
    EXPECT_EQ(mainLabel("lblEntryMarked")->text(), name);
    bookmarks[name] = today();
  }
  // Alt+G (or a click on Goto), a bookmark name or a date typed into the
  // box, Enter.
  void gotoTyped(const QString& typed, Date expected, bool by_mouse = false) {
    runner.on(QStringLiteral("frmGoto"), [typed](QDialog&) {
      ExpectFocus("txtSpecificDate");
      Type(typed);
      Enter();
    });
    if (by_mouse)
      QTest::mouseClick(mainButton("cmdGoto"), Qt::LeftButton);
    else
      mainButtonKey("cmdGoto", Qt::Key_G);
    EXPECT_EQ(state.EntryDate, FormatDiaryDate(expected)) << typed.toStdString();
    EXPECT_EQ(editorText(), ann.entries.at(expected)) << typed.toStdString();
    EXPECT_EQ(state.EntryEditable, 0) << "an earlier entry is permanent";
    EXPECT_EQ(mainLabel("lblCurrentDate")->text(), LongDateText(FormatDiaryDate(expected)));
  }
  // Alt+G then Alt+L: back to today's entry.
  void gotoToday() {
    runner.on(QStringLiteral("frmGoto"), [](QDialog& d) { Mnemonic(d, Qt::Key_L); });
    mainButtonKey("cmdGoto", Qt::Key_G);
    EXPECT_EQ(state.EntryDate, FormatDiaryDate(today()));
    EXPECT_EQ(editorText(), open().entries.count(today()) ? open().entries.at(today()) : QString());
    EXPECT_EQ(state.EntryEditable, 1);
  }

  // ---- the phases ------------------------------------------------------------

  void firstRun();
  void settings();
  void liveDays(int from, int to);
  void liveOneDay(int n);
  void createSecondDiary();
  void visitBookmarks();
  void hideAndReopen();
  void gotoEveryGap();
  void searchWithTicksPrinted();
  void printRangeToPdf();
  void exportAndImportIntoSecondDiary();
  void reconfigure();
  void changePassword();
  void eraseToday(Answer answer);
  void nextDayAfterErase(Answer answer);
  void removeAndReinstate();
  void exitWithBackUps();
  void expectBackUps();
  void restart();
  void compareWithTheTool();
  ToolRun dumpWithTheTool(const TypedDiary& d, const std::string& password);
  void compareSoFar(const TypedDiary& d);

  TempDir dir, floppy, out;  // out: printed files, outside the installation
  OpenDiaryState state;
  FixedClock clock{{kFirstDay, 8, 30, 0}};
  ScriptedMessages messages;
  ScriptedRunner runner;
  MemoryGauge entryGauge, searchGauge;
  GaugeProgress progress{entryGauge, searchGauge};
  Services services;
  Drives drives;
  RecordingHelp help;
  AppContext ctx;
  std::unique_ptr<MainWindow> window;

  TypedDiary ann, bob;
  bool bobExists = false;
  std::map<QString, Date> bookmarks;
};

// An empty folder: the first-run notice, the date dialog, the key disk into
// drive A:'s folder (which held an old file), the wizard with a password.
void YearTest::firstRun() {
  WriteFile(floppy.file("OLD.TXT"), "last year's letters");
  messages.expect(app::msg::VerifyDateFirstRun());
  expectDateDialogUnchanged();
  messages.expect(app::msg::CreateKeyDiskQuestion(), Answer::Yes)
      .expect(admin::msg::ContentsErased('A'), Answer::Ok)
      .expect(admin::msg::KeyDiskCreated());
  runner.on(QStringLiteral("frmKeyDisk"), [](QDialog&) {
    ExpectFocus("cmdMakeDisk");
    Enter();
  });
  messages.expect(app::msg::CreateNewDiaryQuestion(), Answer::Yes);
  runner.on(QStringLiteral("frmNewFile"), [this](QDialog& d) {
    ExpectFocus("txtEnterName");
    Type(QStringLiteral("ann lee"));
    messages.expect(admin::msg::new_file::NameChanged("Ann Lee"), Answer::Yes);
    Enter();
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("txtUserFileName"))->text(),
              QStringLiteral("ANNLEE.QBJ"));
    Enter();  // the words setting, 250 as offered
    Enter();
    ExpectFocus("txtPassword");
    Type(QString::fromStdString(ann.password));
    Enter();
    Type(QStringLiteral("LILAC"));  // the repetition may differ in case
    Enter();
    ExpectFocus("cmdNewFileOK");
    Enter();
  });
  startProgram();
  EXPECT_EQ(runner.opened(), (QStringList{QStringLiteral("frmSetSysDate"), QStringLiteral("frmKeyDisk"),
                                          QStringLiteral("frmNewFile")}));
  ASSERT_EQ(state.DiaryCount, 1);
  EXPECT_EQ(state.Row(1).DiaryFileName, ann.file);
  EXPECT_EQ(state.Row(1).PasswordCode, "LILAC");
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillbook - Ann Lee's Diary"));
  EXPECT_EQ(today(), kFirstDay) << "the date was left as it was";
  EXPECT_FALSE(Exists(floppy.file("OLD.TXT")));
  // The key disk carries this installation's key lines.
  const std::string registry = ReadFile(state.RegistryPath());
  const std::string key_disk = ReadFile(floppy.file("GenInfo.qbg"));
  size_t key_end = 0;
  for (int i = 0; i < 20; ++i) key_end = registry.find("\r\n", key_end) + 2;
  EXPECT_EQ(key_disk.substr(0, key_end), registry.substr(0, key_end));
}

// Options > Settings: the date check at every start goes on (the restart
// shows it); back-ups on exit stay on.
void YearTest::settings() {
  runner.on(QStringLiteral("frmOptions"), [](QDialog& d) {
    ExpectFocus("chkAutoDate");
    Key(Qt::Key_Space);
    EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("chkAutoDate"))->isChecked());
    EXPECT_TRUE(d.findChild<QCheckBox*>(QStringLiteral("chkBackUpOnExit"))->isChecked());
    Mnemonic(d, Qt::Key_O);
  });
  menuKey(Qt::Key_O, Qt::Key_S);
  EXPECT_EQ(state.VerifyDateAtStartup, 1);
  EXPECT_EQ(state.BackupOnExit, 1);
}

// One day of the year: the open diary's entry (most days), the second
// diary's now and then, then the clock moves on a day.
void YearTest::liveOneDay(int n) {
  // One day in eleven goes unwritten, as real diaries have gaps.
  if (n % 11 != 6) write(AnnsEntry(n));
  if (bobExists && n % 13 == 0) {
    switchTo(bob, {});
    write(BobsEntry(n));
    switchTo(ann, QString::fromStdString(ann.password));
  }
}

void YearTest::liveDays(int from, int to) {
  for (int n = from; n < to && !HasFatalFailure(); ++n) {
    liveOneDay(n);
    nextDay();
  }
}

// File > New Diary (Ctrl+N): Bob's diary without a password, 100 words.
void YearTest::createSecondDiary() {
  runner.on(QStringLiteral("frmNewFile"), [this](QDialog&) {
    Type(QStringLiteral("bob ray"));
    messages.expect(admin::msg::new_file::NameChanged("Bob Ray"), Answer::Yes);
    Enter();
    Enter();
    Retype(QStringLiteral("100"));
    Enter();
    ExpectFocus("txtPassword");
    Enter();
    Enter();
    ExpectFocus("cmdNewFileOK");
    Enter();
  });
  mainKey(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(state.DiaryCount, 2);
  EXPECT_EQ(state.Row(2).DiaryFileName, bob.file);
  EXPECT_EQ(state.Row(2).WordsSetting, 100);
  EXPECT_EQ(state.CurrentDiary, 2) << "the new diary is open";
  bobExists = true;
  write(QStringLiteral("A diary of my own."));
  switchTo(ann, QString::fromStdString(ann.password));
}

// Go-to: each bookmark by name, a leap day by date, Next from there, back to
// today with Last.
void YearTest::visitBookmarks() {
  for (const auto& [name, day] : bookmarks) {
    if (day == today()) continue;
    gotoTyped(name, day);
    EXPECT_EQ(mainLabel("lblEntryMarked")->text(), name);
  }
  gotoTyped(QStringLiteral("02-29-1996"), {1996, 2, 29});
  EXPECT_FALSE(mainLabel("lblEntryMarked")->isVisible());
  mainButtonKey("cmdNext", Qt::Key_N);
  EXPECT_EQ(state.EntryDate, "03-01-1996");
  EXPECT_EQ(editorText(), ann.entries.at({1996, 3, 1}));
  gotoToday();
}

// Go-to of every unwritten day lands on the latest entry before it; of the
// day after each gap, on its own entry. Goto is clicked here: its Alt key
// shows the press for a moment, and sixty of those would only wait.
void YearTest::gotoEveryGap() {
  Date previous{};
  for (Date d = kFirstDay; d < today(); d = NextDay(d)) {
    if (ann.entries.count(d)) {
      previous = d;
      continue;
    }
    if (previous == Date{}) continue;
    SCOPED_TRACE(FormatDiaryDate(d));
    ASSERT_NO_FATAL_FAILURE(gotoTyped(QString::fromStdString(FormatDiaryDate(d)), previous, true));
    const Date after = NextDay(d);
    if (ann.entries.count(after) && after < today()) {
      ASSERT_NO_FATAL_FAILURE(gotoTyped(QString::fromStdString(FormatDiaryDate(after)), after, true));
    }
  }
  gotoToday();
}

// Hide (Alt+I) with today's entry unrecorded and kept in a draft; a mistyped
// password closes the diary; Ctrl+O opens it again behind the right one.
void YearTest::hideAndReopen() {
  // From here on typing pauses are short, so drafts come and go all year.
  DraftKeeper* drafts = window->findChild<DraftKeeper*>();
  ASSERT_NE(drafts, nullptr);
  drafts->setPauseMs(20);
  const std::string draft = dir.file("ANNLEE.drf");
  write(QStringLiteral(" Before lunch."));
  EXPECT_TRUE(QTest::qWaitFor([&draft] { return Exists(draft); }, 5000)) << "a pause keeps the typing";
  expectPassword(QStringLiteral("lilacs"));
  messages.expect(open::msg::IncorrectPassword());
  mainButtonKey("cmdHide", Qt::Key_I);
  EXPECT_EQ(state.CurrentDiary, 0);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
  EXPECT_EQ(editorText(), QString());
  EXPECT_FALSE(Exists(draft)) << "recorded by Hide, the draft has gone";
  switchTo(ann, QString::fromStdString(ann.password).toUpper());
  EXPECT_EQ(state.EntryEditable, 1);
  compareSoFar(ann);
}

// Alt+S, "snow!" in lower case: every entry with "Snow!" is listed in date
// order. Three matches are ticked with Alt+P, each reached from the list with
// the arrow keys, and one is ticked and unticked; the ticks stay as the list
// moves; Done (Alt+D) prints the ticked entries on the recording printer, one
// page in list order.
void YearTest::searchWithTicksPrinted() {
  std::vector<Date> found;
  for (const auto& [day, text] : ann.entries)
    if (text.contains(QStringLiteral("snow!"), Qt::CaseInsensitive)) found.push_back(day);
  int snowy_days = 0;
  for (int n = 0; DayDate(n) <= today(); ++n)
    if (n % 7 == 4 && n % 11 != 6) ++snowy_days;
  ASSERT_EQ(static_cast<int>(found.size()), snowy_days) << "the year's texts give a snowy day in seven";
  // A café with its euro, a walk by the river on a second line, a plain day.
  const std::vector<Date> ticked = {DayDate(4 + 7 * 2), DayDate(4 + 7 * 3), DayDate(4 + 7 * 21)};
  std::vector<int> ticked_rows;
  for (Date d : ticked) {
    const auto at = std::find(found.begin(), found.end(), d);
    ASSERT_NE(at, found.end()) << FormatDiaryDate(d);
    ticked_rows.push_back(static_cast<int>(at - found.begin()));
  }

  RecordingPrintSource printers;
  ctx.printers = &printers;
  runner.on(QStringLiteral("frmSearch"), [&](QDialog& d) {
    auto* list = d.findChild<QListWidget*>(QStringLiteral("lstSearchDates"));
    auto* entry = d.findChild<QTextEdit*>(QStringLiteral("txtSearchEntry"));
    auto* tick = d.findChild<QCheckBox*>(QStringLiteral("chkPrint"));
    ASSERT_TRUE(list && entry && tick);
    ExpectFocus("txtSearch");
    Type(QStringLiteral("snow!"));
    Enter();  // frmSearching searches and closes itself
    QStringList dates;
    for (Date day : found) dates << QString::fromStdString(FormatDiaryDate(day));
    QStringList listed;
    for (int i = 0; i < list->count(); ++i) listed << list->item(i)->text();
    EXPECT_EQ(listed, dates);
    ExpectFocus("lstSearchDates");
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(entry->toPlainText(), ann.entries.at(found.front()));
    // Down and Up to `row`, the list keeping the focus.
    auto moveTo = [&](int row) {
      while (list->currentRow() < row) Key(Qt::Key_Down);
      while (list->currentRow() > row) Key(Qt::Key_Up);
      EXPECT_EQ(entry->toPlainText(), ann.entries.at(found[static_cast<size_t>(row)]));
    };
    for (int row : ticked_rows) {
      moveTo(row);
      EXPECT_FALSE(tick->isChecked()) << "row " << row;
      Key(Qt::Key_P, Qt::AltModifier);
      EXPECT_TRUE(QTest::qWaitFor([tick] { return tick->isChecked(); }, 5000)) << "Alt+P ticks";
      ExpectFocus("chkPrint");
      Backtab();  // past the entry's text
      Backtab();
      ExpectFocus("lstSearchDates");
    }
    moveTo(ticked_rows.front());
    EXPECT_TRUE(tick->isChecked()) << "a tick survives moving through the list";
    // The first match ticked and unticked again is not printed.
    moveTo(0);
    EXPECT_FALSE(tick->isChecked());
    Key(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([tick] { return tick->isChecked(); }, 5000));
    Key(Qt::Key_P, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([tick] { return !tick->isChecked(); }, 5000)) << "Alt+P again unticks";
    Mnemonic(d, Qt::Key_D);
  });
  mainButtonKey("cmdSearch", Qt::Key_S);
  ctx.printers = nullptr;
  EXPECT_EQ(runner.opened().mid(runner.opened().size() - 3),
            (QStringList{QStringLiteral("frmSearch"), QStringLiteral("frmSearching"),
                         QStringLiteral("frmPrintEntries")}));
  EXPECT_EQ(printers.chosen, 1);
  EXPECT_TRUE(printers.device.ended);
  EXPECT_FALSE(printers.device.cancelled);
  EXPECT_EQ(printers.device.pages, (std::vector<std::vector<std::string>>{Printout(ticked)}));
  EXPECT_EQ(printers.device.fonts, std::vector<std::string>(ticked.size(), state.Font.Name + " 11"));
  EXPECT_EQ(state.CurrentDiary, 1) << "printing leaves the diary open";
  EXPECT_EQ(state.EntryDate, FormatDiaryDate(today()));
}

// Ctrl+P, the range option by the arrow key, two dates typed the short way
// and in the wrong order, Enter to Print, Space: the three entries around
// the end of March go to a PDF file, as when the print dialog is told to
// print to a file.
void YearTest::printRangeToPdf() {
  const std::vector<Date> range = {DayDate(150), DayDate(151), DayDate(152)};
  for (Date d : range) ASSERT_TRUE(ann.entries.count(d)) << FormatDiaryDate(d);
  ASSERT_EQ(range.back(), (Date{1996, 4, 1}));
  const std::string pdf = out.file("march.pdf");
  PdfPrintSource printers(pdf);
  ctx.printers = &printers;
  runner.on(QStringLiteral("frmPrintEntry"), [&](QDialog& d) {
    ExpectFocus("optPrintCurrEntry");
    Key(Qt::Key_Down);  // the range option opens the date boxes
    ExpectFocus("txtPrintFrom");
    Type(ShortDate(range.back()));
    Enter();
    ExpectFocus("txtPrintTo");
    Type(ShortDate(range.front()));
    Enter();
    ExpectFocus("cmdPrintOK");
    Key(Qt::Key_Space);
    EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("txtPrintFrom"))->text(), ShortDate(range.front()))
        << "the dates change places";
  });
  mainKey(Qt::Key_P, Qt::ControlModifier);
  ctx.printers = nullptr;
  EXPECT_EQ(runner.opened().mid(runner.opened().size() - 2),
            (QStringList{QStringLiteral("frmPrintEntry"), QStringLiteral("frmPrintEntries")}));
  EXPECT_EQ(state.CurrentDiary, 1);
  ASSERT_TRUE(Exists(pdf));
  const std::string bytes = ReadFile(pdf);
  ASSERT_GT(bytes.size(), 100u);
  EXPECT_EQ(bytes.substr(0, 5), "%PDF-");
  EXPECT_NE(bytes.find("/Count 1"), std::string::npos) << "one page";
  const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (pdftotext.isEmpty()) {
    std::printf("[ year ] pdftotext not installed: the PDF's text is not read back\n");
    return;
  }
  QProcess reader;
  reader.start(pdftotext, {QString::fromStdString(pdf), QStringLiteral("-")});
  ASSERT_TRUE(reader.waitForFinished(10000));
  ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
  const QString text = QString::fromUtf8(reader.readAllStandardOutput());
  EXPECT_TRUE(text.contains(QStringLiteral("The following has been printed from Ann Lee's Diary:")))
      << text.toStdString();
  int at = 0;
  for (Date d : range) {
    SCOPED_TRACE(FormatDiaryDate(d));
    // The text reader may close up the two spaces after the stars.
    const QRegularExpression date_line(
        QStringLiteral("\\*{5}\\s+") +
        QRegularExpression::escape(QString::fromStdString(PrintLongDate(FormatDiaryDate(d)))));
    const int date_at = static_cast<int>(text.indexOf(date_line, at));
    ASSERT_GE(date_at, 0) << "the date lines in date order: " << text.toStdString();
    const QString first_line = ann.entries.at(d).section(u'\n', 0, 0);
    at = text.indexOf(first_line, date_at);
    EXPECT_GE(at, 0) << "the entry under its date: " << text.toStdString();
    at = std::max(at, date_at);
  }
  EXPECT_FALSE(text.contains(QString::fromStdString(PrintLongDate(FormatDiaryDate(DayDate(149))))));
  EXPECT_FALSE(text.contains(QString::fromStdString(PrintLongDate(FormatDiaryDate(DayDate(153))))));
}

// File > Export Entries: three weeks of Ann's diary, typed as today back to
// the end of May, to drive A: (emptied first: the key disk goes). Bob copies
// today's entry of Ann's into his own, in capitals, and imports the disk
// through File > Import Entries: days he has no entry for are inserted, his
// day with an entry takes Ann's text after an empty line, and today's is a
// duplicate, contained in his text whatever the case.
void YearTest::exportAndImportIntoSecondDiary() {
  const Date from = DayDate(212), to = today();
  ASSERT_EQ(from, (Date{1996, 5, 31}));
  std::vector<std::pair<Date, QString>> exported;
  for (const auto& [day, text] : ann.entries)
    if (from <= day && day <= to) exported.emplace_back(day, text);
  ASSERT_TRUE(exported.back().first == today()) << "today's entry goes too";
  ASSERT_TRUE(Exists(floppy.file("GenInfo.qbg"))) << "the key disk is in drive A:";

  const std::string from_text = FormatDiaryDate(from), to_text = FormatDiaryDate(to);
  runner.on(QStringLiteral("frmExport"), [&](QDialog&) {
    ExpectFocus("txtExportFrom");
    Type(ShortDate(to));
    Enter();
    ExpectFocus("txtExportTo");
    Type(ShortDate(from));
    messages.expect(transfer::msg::InsertBlankDisk(from_text, to_text, 'A'), Answer::Ok)
        .expect(transfer::msg::ExportSuccessful());
    Enter();  // tidies the dates, puts them in order and exports
  });
  menuKey(Qt::Key_F, Qt::Key_E);
  EXPECT_TRUE(messages.done());
  EXPECT_EQ(FilesIn(floppy.path()), (std::set<std::string>{"TempFile.mrg"}));
  EXPECT_EQ(ReadFile(floppy.file("TempFile.mrg")), TransferFile(exported, 250));
  compareSoFar(ann);

  switchTo(bob, {});
  const Date bobs_day = DayDate(221);
  ASSERT_TRUE(bob.entries.count(bobs_day)) << "Bob wrote on day 221";
  write(QStringLiteral("Copied from Ann: ") + ann.entries.at(today()).toUpper());
  // The merge as a user reads it, day by day.
  int duplicates = 0;
  std::map<Date, QString> merged = bob.entries;
  for (const auto& [day, text] : exported) {
    if (!merged.count(day)) {
      merged[day] = text;
    } else if (merged[day].contains(text, Qt::CaseInsensitive)) {
      ++duplicates;
    } else {
      merged[day] += QStringLiteral("\n\n") + text;
    }
  }
  EXPECT_EQ(duplicates, 1) << "today's entry is Bob's already";
  EXPECT_EQ(merged.at(bobs_day), BobsEntry(221) + QStringLiteral("\n\n") + ann.entries.at(bobs_day));

  // Bob's file once today's entry is recorded (the menu records it), and the disk.
  const unsigned long long bob_bytes = (bob.entries.size() + 1) * RecordLength(100);
  const unsigned long long disk_bytes = (exported.size() + 1) * RecordLength(250);
  runner.on(QStringLiteral("frmImport"), [&](QDialog& d) {
    ExpectFocus("cboImportDrive");
    EXPECT_EQ(d.findChild<QComboBox*>(QStringLiteral("cboImportDrive"))->currentText(), QStringLiteral("A"));
    messages.expect(transfer::msg::ImportSpace(bob_bytes + disk_bytes), Answer::Ok)
        .expect(transfer::msg::Duplicates(duplicates));
    Mnemonic(d, Qt::Key_O);
  });
  menuKey(Qt::Key_F, Qt::Key_I);
  EXPECT_TRUE(messages.done());
  bob.entries = merged;
  EXPECT_EQ(state.Row(state.CurrentDiary).DiaryFileName, bob.file) << "Bob's diary is open again";
  EXPECT_EQ(state.EntryCount, static_cast<int>(bob.entries.size()));
  EXPECT_EQ(state.EntryDate, FormatDiaryDate(today()));
  EXPECT_EQ(editorText(), bob.entries.at(today()));
  EXPECT_EQ(state.EntryEditable, 1);
  EXPECT_FALSE(Exists(dir.file("Merge.mrg")));
  compareSoFar(bob);
  switchTo(ann, QString::fromStdString(ann.password));
}

// File > Reconfigure: Ann's diary from 250 words an entry down to 150. The
// file is rewritten with the shorter records, the registry and the header
// agree on the new setting, and every entry reads as it was typed.
void YearTest::reconfigure() {
  constexpr int kNewWords = 150;
  const int count = static_cast<int>(ann.entries.size());
  const std::string file = dir.file(ann.file);
  const unsigned long long bytes = static_cast<unsigned long long>(count + 1) * RecordLength(250) +
                                   static_cast<unsigned long long>(kNewWords) * 8 * count;
  runner.on(QStringLiteral("frmReconfigure"), [&](QDialog& d) {
    ExpectFocus("txtMaxWords");
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblCurrent"))->text(),
              QString::fromStdString(transfer::msg::CurrentSettingText(250)));
    EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("lblMinMax"))->text(),
              QString::fromStdString(transfer::msg::MinMaxText(100)));
    Type(QString::number(kNewWords));
    messages.expect(transfer::msg::ReconfigureSpace(bytes), Answer::Ok)
        .expect(transfer::msg::Reconfigured(kNewWords));
    Enter();  // frmReconfiguring rewrites the file and closes itself
  });
  menuKey(Qt::Key_F, Qt::Key_C);
  EXPECT_TRUE(messages.done());
  EXPECT_EQ(runner.opened().mid(runner.opened().size() - 2),
            (QStringList{QStringLiteral("frmReconfigure"), QStringLiteral("frmReconfiguring")}));
  ASSERT_EQ(state.CurrentDiary, 1);
  EXPECT_EQ(state.Row(1).WordsSetting, kNewWords);
  EXPECT_EQ(std::filesystem::file_size(file), static_cast<uintmax_t>(count + 1) * RecordLength(kNewWords));
  EXPECT_FALSE(Exists(dir.file("YouSeeMe.Not")));
  EXPECT_EQ(editorText(), ann.entries.at(today()));
  EXPECT_EQ(state.EntryEditable, 1);
  OpenDiaryState disk;
  ASSERT_TRUE(DecodeRegistry(ReadFile(dir.file("GenInfo.qbg")), &disk).ok());
  EXPECT_EQ(disk.Row(1).WordsSetting, kNewWords) << "the registry on disk";
  compareSoFar(ann);
  const ToolRun check = RunTool({"--dir", dir.path(), "check"});
  EXPECT_EQ(check.exit_code, 0) << Describe(check);
  EXPECT_EQ(check.out, "") << "the header agrees with the registry";
}

// Today's recorded entry emptied (Ctrl+A, Delete): the question at the next
// menu; No brings the text back, Yes drops the entry.
void YearTest::eraseToday(Answer answer) {
  ASSERT_TRUE(open().entries.count(today()));
  gotoToday();  // the go-to records the pending edit
  ASSERT_EQ(state.EntryModified, 0);
  window->editor()->setFocus();
  KeyOn(window->editor(), Qt::Key_A, Qt::ControlModifier);
  KeyOn(window->editor(), Qt::Key_Delete);
  EXPECT_EQ(editorText(), QString());
  messages.expect(app::msg::EntryErased(), answer);
  nextDayAfterErase(answer);
}

void YearTest::nextDayAfterErase(Answer answer) {
  const int count = state.EntryCount;
  const Date erased = today();
  const QString text = open().entries.at(erased);
  expectDateDialogToNextDay();
  menuKey(Qt::Key_O, Qt::Key_C);
  EXPECT_EQ(today(), NextDay(erased));
  if (answer == Answer::Yes) {
    EXPECT_EQ(state.EntryCount, count - 1);
    open().entries.erase(erased);
  } else {
    EXPECT_EQ(state.EntryCount, count);
    EXPECT_EQ(open().entries.at(erased), text);
  }
}

// Options > Change Password: the name kept, a new password twice, the old
// one to prove it.
void YearTest::changePassword() {
  runner.on(QStringLiteral("frmChangePassword"), [](QDialog&) {
    ExpectFocus("txtNameChange");
    Enter();
    Type(QStringLiteral("heather"));
    Enter();
    Type(QStringLiteral("heather"));
    Enter();
    ExpectFocus("txtVerifyPass");
    Type(QStringLiteral("LiLaC"));
    Enter();
    ExpectFocus("cmdChangePassOK");
    Key(Qt::Key_Space);
  });
  messages.expect(admin::msg::PasswordNameChanged());
  menuKey(Qt::Key_O, Qt::Key_P);
  EXPECT_EQ(state.Row(state.CurrentDiary).PasswordCode, "HEATHER");
  EXPECT_EQ(state.CurrentDiary, 1) << "the diary stays open";
  const ToolRun old_password = dumpWithTheTool(ann, ann.password);
  EXPECT_EQ(old_password.exit_code, 3)
      << "the old password opens the diary no more: " << Describe(old_password);
  EXPECT_EQ(old_password.out, "");
  ann.password = "heather";
  compareSoFar(ann);
}

// File > Remove Diary on Ann's diary behind its password; then the wizard's
// Reinstate brings it back as the last row, today's entry still open to
// typing.
void YearTest::removeAndReinstate() {
  runner.on(QStringLiteral("frmRemoveDiary"), [this](QDialog&) {
    ExpectFocus("txtRemovePassword");
    Type(QString::fromStdString(ann.password));
    Enter();
    ExpectFocus("cmdRemoveOK");
    Key(Qt::Key_Space);
  });
  messages.expect(admin::msg::AreYouSure("Ann Lee"), Answer::Yes).expect(admin::msg::DiaryRemoved("Ann Lee"));
  menuKey(Qt::Key_F, Qt::Key_R);
  ASSERT_EQ(state.DiaryCount, 1);
  EXPECT_EQ(state.Row(1).DiaryFileName, bob.file);
  EXPECT_EQ(state.CurrentDiary, 0);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Quillbook - No diary in use"));
  ASSERT_TRUE(Exists(dir.file(ann.file))) << "removing keeps the file";

  runner.on(QStringLiteral("frmNewFile"), [this](QDialog& d) {
    Type(QStringLiteral("Ann Lee"));
    Enter();
    ExpectFocus("txtUserFileName");
    Retype(QString::fromStdString(ann.file));
    Enter();
    Enter();
    Type(QString::fromStdString(ann.password));
    Enter();
    Type(QString::fromStdString(ann.password));
    Enter();
    messages.expect(admin::msg::new_file::Reinstated("Ann Lee"));
    Mnemonic(d, Qt::Key_R);
  });
  mainKey(Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(state.DiaryCount, 2);
  EXPECT_EQ(state.Row(2).DiaryFileName, ann.file);
  EXPECT_EQ(state.Row(2).PasswordCode, "HEATHER");
  ASSERT_EQ(state.CurrentDiary, 2);
  EXPECT_EQ(editorText(), ann.entries.at(today()));
  write(QStringLiteral("\nBack in the list."));
}

// E&xit (Alt+X): today's entry recorded, the registry written and each diary
// file copied to its .bak.
void YearTest::exitWithBackUps() {
  write(QStringLiteral("Last words of the year."));
  bool exited = false;
  QObject::connect(window.get(), &MainWindow::exited, [&exited] { exited = true; });
  mainButtonKey("cmdMainExit", Qt::Key_X);
  EXPECT_TRUE(exited);
  EXPECT_FALSE(window->isVisible());
  closeProgram();
  expectBackUps();
}

// Each diary file has its .bak beside it, byte for byte.
void YearTest::expectBackUps() {
  for (const TypedDiary* d : {&ann, &bob}) {
    const std::string stem = d->file.substr(0, d->file.size() - 4);
    SCOPED_TRACE(d->file);
    ASSERT_TRUE(Exists(dir.file(stem + ".bak")));
    EXPECT_EQ(ReadFile(dir.file(stem + ".bak")), ReadFile(dir.file(d->file)));
  }
}

// The next start on the same folder: the date check (now on at every start),
// the password of the diary open at the exit, and today's entry shown; then
// one more day.
void YearTest::restart() {
  expectDateDialogToNextDay();
  expectPassword(QString::fromStdString(ann.password));
  const Date before = today();
  startProgram();
  EXPECT_EQ(runner.opened().mid(runner.opened().size() - 2),
            (QStringList{QStringLiteral("frmSetSysDate"), QStringLiteral("frmPassword")}));
  ASSERT_EQ(today(), NextDay(before));
  ASSERT_EQ(state.DiaryCount, 2);
  ASSERT_GT(state.CurrentDiary, 0);
  EXPECT_EQ(state.Row(state.CurrentDiary).DiaryFileName, ann.file);
  EXPECT_EQ(editorText(), QString()) << "a new day";
  write(QStringLiteral("The morning after."));
  gotoTyped(QString::fromStdString(FormatDiaryDate(before)), before);
  gotoToday();
  bool exited = false;
  QObject::connect(window.get(), &MainWindow::exited, [&exited] { exited = true; });
  mainButtonKey("cmdMainExit", Qt::Key_X);
  EXPECT_TRUE(exited);
  closeProgram();
  expectBackUps();
}

// quillbook-tool dump of one diary, its row found in the registry on disk,
// with `password` typed on standard input.
ToolRun YearTest::dumpWithTheTool(const TypedDiary& d, const std::string& password) {
  OpenDiaryState disk;
  EXPECT_TRUE(DecodeRegistry(ReadFile(dir.file("GenInfo.qbg")), &disk).ok());
  int row = 0;
  for (int r = 1; r <= disk.DiaryCount; ++r)
    if (disk.Row(r).DiaryFileName == d.file) row = r;
  EXPECT_GT(row, 0) << d.file << " is not in the registry";
  return RunTool({"--dir", dir.path(), "dump", std::to_string(row)}, {.input = password + "\n"});
}

// While the program runs, the files already hold every recorded entry.
void YearTest::compareSoFar(const TypedDiary& d) {
  SCOPED_TRACE(d.file);
  const ToolRun run = dumpWithTheTool(d, d.password);
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  ExpectSameLines(run.out, ExpectedDump(d));
}

// quillbook-tool dump of each diary (password on standard input) equals what
// was typed, day by day; check finds nothing; the folder holds the registry,
// the diaries and their back-ups, private, and nothing left over.
void YearTest::compareWithTheTool() {
  compareSoFar(ann);
  compareSoFar(bob);
  const ToolRun check = RunTool({"--dir", dir.path(), "check"});
  EXPECT_EQ(check.exit_code, 0) << Describe(check);
  EXPECT_EQ(check.out, "");
  std::set<std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
    files.insert(e.path().filename().string());
    EXPECT_EQ(e.status().permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
        << e.path().filename().string() << " is private";
  }
  EXPECT_EQ(files,
            (std::set<std::string>{"ANNLEE.QBJ", "ANNLEE.bak", "BOBRAY.QBJ", "BOBRAY.bak", "GenInfo.qbg"}));
}

TEST_F(YearTest, AYearOfEntriesThroughTheWindowsIsWhatTheToolReadsBack) {
  const auto started = std::chrono::steady_clock::now();
  ASSERT_NO_FATAL_FAILURE(firstRun());
  ASSERT_NO_FATAL_FAILURE(settings());
  ASSERT_NO_FATAL_FAILURE(liveDays(0, 40));
  ASSERT_NO_FATAL_FAILURE(liveOneDay(40));
  ASSERT_NO_FATAL_FAILURE(bookmarkToday(QStringLiteral("First snow")));
  ASSERT_NO_FATAL_FAILURE(write(QStringLiteral(" Evening: more snow.")));
  ASSERT_NO_FATAL_FAILURE(nextDay());
  ASSERT_NO_FATAL_FAILURE(liveDays(41, 75));
  ASSERT_NO_FATAL_FAILURE(liveOneDay(75));
  ASSERT_NO_FATAL_FAILURE(hideAndReopen());
  ASSERT_NO_FATAL_FAILURE(nextDay());
  ASSERT_NO_FATAL_FAILURE(liveDays(76, 100));
  ASSERT_NO_FATAL_FAILURE(liveOneDay(100));
  ASSERT_NO_FATAL_FAILURE(createSecondDiary());
  ASSERT_NO_FATAL_FAILURE(nextDay());
  ASSERT_NO_FATAL_FAILURE(liveDays(101, 140));
  ASSERT_NO_FATAL_FAILURE(liveOneDay(140));
  ASSERT_NO_FATAL_FAILURE(bookmarkToday(QStringLiteral("Spring")));
  ASSERT_NO_FATAL_FAILURE(visitBookmarks());
  ASSERT_NO_FATAL_FAILURE(nextDay());
  ASSERT_NO_FATAL_FAILURE(liveDays(141, 180));
  ASSERT_NO_FATAL_FAILURE(liveOneDay(180));
  ASSERT_NO_FATAL_FAILURE(changePassword());
  ASSERT_NO_FATAL_FAILURE(searchWithTicksPrinted());
  ASSERT_NO_FATAL_FAILURE(printRangeToPdf());
  ASSERT_NO_FATAL_FAILURE(nextDay());
  ASSERT_NO_FATAL_FAILURE(liveDays(181, 200));
  ASSERT_NO_FATAL_FAILURE(liveOneDay(200));
  ASSERT_NO_FATAL_FAILURE(eraseToday(Answer::No));  // and on to day 201
  ASSERT_NO_FATAL_FAILURE(liveOneDay(201));
  ASSERT_NO_FATAL_FAILURE(eraseToday(Answer::Yes));  // and on to day 202
  ASSERT_NO_FATAL_FAILURE(liveDays(202, 232));
  ASSERT_NO_FATAL_FAILURE(liveOneDay(232));
  ASSERT_NO_FATAL_FAILURE(exportAndImportIntoSecondDiary());
  ASSERT_NO_FATAL_FAILURE(reconfigure());
  ASSERT_NO_FATAL_FAILURE(bookmarkToday(QStringLiteral("Midsummer")));
  ASSERT_NO_FATAL_FAILURE(nextDay());
  ASSERT_NO_FATAL_FAILURE(liveDays(233, 280));
  ASSERT_NO_FATAL_FAILURE(liveOneDay(280));
  ASSERT_NO_FATAL_FAILURE(removeAndReinstate());
  ASSERT_NO_FATAL_FAILURE(nextDay());
  // Rows have changed places: Bob's diary is row 1, Ann's row 2.
  ASSERT_NO_FATAL_FAILURE(liveDays(281, 330));
  ASSERT_NO_FATAL_FAILURE(visitBookmarks());
  ASSERT_NO_FATAL_FAILURE(gotoEveryGap());
  ASSERT_NO_FATAL_FAILURE(exitWithBackUps());
  ASSERT_NO_FATAL_FAILURE(restart());
  ASSERT_NO_FATAL_FAILURE(compareWithTheTool());
  EXPECT_GE(static_cast<int>(ann.entries.size()), kTypedDays - 1) << "one entry was erased";
  std::printf("[ year ] %zu + %zu entries in %lld ms\n", ann.entries.size(), bob.entries.size(),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                         std::chrono::steady_clock::now() - started)
                                         .count()));
}

}  // namespace
}  // namespace qb::test
