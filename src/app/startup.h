#pragma once
// Start-up, once the main window exists: the installation locked, the
// registry read (or made), what a crash left removed, the window shown, the
// date verified, a new user asked the first-run questions, the last diary
// opened again (behind its password) or the open-diary dialog offered, and
// what the start found told on the line under the editor.

#include <string>
#include <vector>

#include "data/registry.h"
#include "platform/installation_lock.h"
#include "platform/phrase.h"
#include "ui/context.h"

namespace qb {

class MainWindow;

class StartUp {
 public:
  StartUp(AppContext& ctx, MainWindow& window) : ctx_(ctx), s_(ctx.state), window_(window) {}

  // The steps in order. False when the process must end at once (another
  // program holds the installation, or something is in the way of its lock;
  // the disk was full while the registry was being made).
  bool run();

 private:
  // False when the process must end.
  bool lockInstallation();
  bool readTheRegistry();
  void removeLeftovers();
  void showWindow();
  bool somethingIsAskedOverTheWindow() const;
  void verifyTheDate();
  void askFirstRunQuestions();
  void openADiary();
  void reopenLastDiary();
  void tellWhatTheStartFound();

  AppContext& ctx_;
  OpenDiaryState& s_;
  MainWindow& window_;
  RegistryLoad loaded_ = RegistryLoad::kRead;
  bool locked_ = true;
  // Told on the line under the editor and the standard error once the
  // window shows what it will show.
  std::vector<Phrase> found_;
};

}  // namespace qb
