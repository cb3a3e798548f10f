#include "app/startup.h"

#include <QApplication>

#include "app/app_messages.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/leftovers.h"
#include "open/password_dialog.h"

namespace qb {

bool StartUp::Run() {
  if (!ReadTheRegistry()) return false;
  RemoveTheLeftovers();
  ShowTheWindow();
  // After a registry that could not be read whole, nothing more is asked or
  // opened: the window comes up with no diary in use.
  if (loaded_ != RegistryLoad::kFailed) {
    VerifyTheDate();
    AskTheFirstRunQuestions();
    OpenADiary();
  }
  window_.Buttons();
  return true;
}

bool StartUp::ReadTheRegistry() {
  loaded_ = ReadRegistry(s_, ctx_.services);
  if (loaded_ == RegistryLoad::kEndProcess) return false;
  // A registry that could not be read whole opens no diary: the row it
  // names as current may be cut short, and the diary file was never read, so
  // recording into it would write over its entries.
  if (loaded_ == RegistryLoad::kFailed) CloseDiaryState(s_);
  // A damaged registry must not name a row it does not have.
  if (s_.CurrentDiary < 0 || s_.CurrentDiary > s_.DiaryCount) s_.CurrentDiary = 0;
  return true;
}

// What a crash of an earlier run left behind goes, once this run holds the
// installation; with a registry not read whole no diary can be judged whole,
// so nothing is touched.
void StartUp::RemoveTheLeftovers() {
  if (loaded_ != RegistryLoad::kRead || ctx_.services.env == nullptr) return;
  std::vector<std::string> roots;
  for (const char letter : {'A', 'B'}) {
    std::string root;
    if (ctx_.drives.Root(letter, &root).ok()) roots.push_back(root);
  }
  (void)RemoveLeftovers(*ctx_.services.env, s_, roots);
}

void StartUp::ShowTheWindow() {
  window_.show();
  // A question asked now sits over the window, which is painted first. With
  // nothing to ask, the first paint is left to the event loop, where it shows
  // the diary already open instead of painting the window twice.
  if (SomethingIsAskedOverTheWindow()) QApplication::processEvents();
}

bool StartUp::SomethingIsAskedOverTheWindow() const {
  if (loaded_ == RegistryLoad::kFailed) return false;
  if (s_.FirstRun == 1 || s_.VerifyDateAtStartup == 1) return true;
  if (s_.DiaryCount <= 0) return false;
  // The open-diary dialog, or the password prompt of the last diary.
  return s_.CurrentDiary == 0 || !s_.Row(s_.CurrentDiary).PasswordCode.empty();
}

void StartUp::VerifyTheDate() {
  if (s_.FirstRun == 1) ctx_.messages().show(msg::VerifyDateFirstRun());
  if (s_.VerifyDateAtStartup == 1 || s_.FirstRun == 1) window_.ShowDateDialog();
}

void StartUp::AskTheFirstRunQuestions() {
  if (s_.FirstRun != 1) return;
  auto keyDisk = window_.commands.find(Command::CreateKey);
  if (keyDisk != window_.commands.end() && ctx_.messages().show(msg::CreateKeyDiskQuestion()) == Answer::Yes)
    keyDisk->second();
  if (ctx_.messages().show(msg::CreateNewDiaryQuestion()) == Answer::Yes) window_.ShowNewDiaryWizard();
}

void StartUp::OpenADiary() {
  if (s_.DiaryCount <= 0) return;
  if (s_.CurrentDiary == 0) {
    window_.ShowOpenDialog();
  } else {
    ReopenTheLastDiary();
  }
}

// The diary open at the last exit opens again at its current day, behind its
// password. A diary just made by the first run is open already.
void StartUp::ReopenTheLastDiary() {
  if (s_.FirstRun != 1 && !s_.Row(s_.CurrentDiary).PasswordCode.empty()) {
    ShowPasswordPrompt(ctx_, &window_);
    if (s_.CurrentDiary == 0) return;  // refused: no diary in use
  }
  s_.FirstRun = 0;
  s_.LastEntryDate = ctx_.clock().TodayText();
  if (s_.CurrentDiary > 0) {
    s_.RecordNumber = 0;
    // A failure has been shown and has closed the diary.
    AlreadyReported(ReadCurrentEntry(s_, ctx_.services));
  }
  s_.SuppressChangeOnce = 1;
}

}  // namespace qb
