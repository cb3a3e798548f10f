#pragma once
// Start-up, once the main window exists: the registry is read (or made), the
// window shown, the date verified, a new user asked the first-run questions,
// and the last diary opened again (behind its password) or the open-diary
// dialog offered.

#include "data/registry.h"
#include "ui/context.h"

namespace qb {

class MainWindow;

class StartUp {
 public:
  StartUp(AppContext& ctx, MainWindow& window) : ctx_(ctx), s_(ctx.state), window_(window) {}

  // The steps in order. False when the process must end at once (the disk
  // was full while the registry was being made).
  bool Run();

 private:
  // False when the process must end.
  bool ReadTheRegistry();
  void RemoveTheLeftovers();
  void ShowTheWindow();
  bool SomethingIsAskedOverTheWindow() const;
  void VerifyTheDate();
  void AskTheFirstRunQuestions();
  void OpenADiary();
  void ReopenTheLastDiary();

  AppContext& ctx_;
  OpenDiaryState& s_;
  MainWindow& window_;
  RegistryLoad loaded_ = RegistryLoad::kRead;
};

}  // namespace qb
