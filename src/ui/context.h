#pragma once
// What every window is handed: the open-diary state, the data layer's
// services, the dialog runner, the drives and help. Built once by the
// application (or by a test) and passed by reference; no globals.

#include <string>

#include "data/services.h"
#include "data/state.h"
#include "platform/drives.h"
#include "platform/message_service.h"
#include "platform/print_device.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/help_service.h"

namespace qb {

class InstallationLock;
class Spelling;

// What the dialogs may do to the main window besides changing the state. It
// is also the progress every data-layer operation reports to, through the
// services, while the main window stands.
class MainWindowApi : public Progress {
 public:
  // The main window painted at once, between the steps of a long operation.
  virtual void repaintMain() {}
  // The open diary's editor font, as its header names it.
  virtual void applyEditorFont(const EditorFont&) {}
  // The names Record and Buttons are the ones every window's steps use, so
  // they stay although they say little: Record stores the edit still
  // pending in the editor into today's entry; Buttons refreshes what every
  // command, button and label of the main window shows and enables from the
  // state.
  virtual void Record() = 0;
  virtual void Buttons() = 0;
  // The editor, as the openers handle it before and after reading a diary.
  virtual void setEditorText(const std::string& cp1252) = 0;
  virtual void setEditorGrey() = 0;
  virtual void setEditorMaxLength(int n) = 0;
};

// The main window of a context that has none (a window opened on its own,
// in a test or before the main window stands): every call does nothing.
MainWindowApi& NoMainWindow();

// The message boxes of a context without a screen: none shown, each one
// answered with its first button.
MessageService& NoMessages();

struct AppContext {
  OpenDiaryState& state;
  Services& services;
  DialogRunner& runner;
  Drives& drives;
  HelpService* help = nullptr;
  MainWindowApi* main = nullptr;  // null until the main window exists
  // Where print jobs get their printer; null: the standard print dialog asks.
  PrintDeviceSource* printers = nullptr;
  // The dictionaries and the person's spelling choices; null where there is
  // no checking (a test that does not give one).
  Spelling* spelling = nullptr;
  // The installation's lock, which the start takes before it reads a file;
  // null where nothing is to be locked (a test's window, which then starts
  // as a holder of the lock would).
  InstallationLock* lock = nullptr;
  // Where the windows' messages are shown; the application's boxes, or a
  // test's script.
  MessageService* messageBoxes = &NoMessages();

  // The main window, or NoMainWindow() while there is none.
  MainWindowApi& mainWindow() { return main != nullptr ? *main : NoMainWindow(); }
  MessageService& messages() { return *messageBoxes; }
  Clock& clock() { return *services.clock; }
  Env& env() { return *services.env; }
};

}  // namespace qb
