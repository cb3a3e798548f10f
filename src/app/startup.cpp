#include "app/startup.h"

#include <QApplication>
#include <cstdio>
#include <optional>

#include "app/app_messages.h"
#include "app/command_line_messages.h"
#include "app/main_window.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/leftovers.h"
#include "open/password_dialog.h"
#include "platform/qt/translated.h"
#include "ui/report.h"

namespace qb {

namespace {

// What the start tells is said on the terminal too, in the window's language.
void TellOnTerminal(const QString& text) {
  QString line = QCoreApplication::translate(kTextContext, app::msg::command_line::ProgramLine());
  line.replace(QLatin1String("%1"), text);
  std::fputs((line.toUtf8() + '\n').constData(), stderr);
}

}  // namespace

bool StartUp::run() {
  if (!lockInstallation()) return false;
  if (!readTheRegistry()) return false;
  removeLeftovers();
  showWindow();
  // After a registry that could not be read whole, nothing more is asked or
  // opened: the window comes up with no diary in use.
  if (loaded_ != RegistryLoad::kFailed) {
    verifyTheDate();
    askFirstRunQuestions();
    openADiary();
  }
  window_.Buttons();
  tellWhatTheStartFound();
  return true;
}

// A second program on these files would write over the first one's entries
// and registry: while another holds the lock, or something else stands
// where the lock goes, the start says so and changes nothing. A folder that
// cannot hold a lock still opens its diaries, with the user told that a
// second program is not kept out.
bool StartUp::lockInstallation() {
  if (ctx_.lock == nullptr) return true;
  const InstallationLock::Outcome outcome = ctx_.lock->Acquire(s_.AppPath);
  std::optional<Message> refused;
  switch (outcome) {
    case InstallationLock::Outcome::kHeld:
      return true;
    case InstallationLock::Outcome::kUnlocked:
      locked_ = false;
      found_.push_back(app::msg::UnlockedNotice(ctx_.lock->error()));
      return true;
    case InstallationLock::Outcome::kInUse:
      refused = app::msg::InstallationInUse(ctx_.lock->holder());
      break;
    case InstallationLock::Outcome::kInTheWay:
      refused = app::msg::LockFileInTheWay(ctx_.lock->obstacle(), ctx_.lock->error());
      break;
  }
  TellOnTerminal(MessageText(*refused));
  ctx_.messages().show(*refused);
  return false;
}

bool StartUp::readTheRegistry() {
  const RegistryRead read = ReadRegistry(s_, ctx_.services);
  loaded_ = read.load;
  Report(ctx_, read.status);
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
// installation: unlocked, a work file may be another program's, at work. With
// a registry not read whole no diary can be judged whole, so nothing is
// touched either.
void StartUp::removeLeftovers() {
  if (!locked_ || loaded_ != RegistryLoad::kRead || ctx_.services.env == nullptr) return;
  std::vector<std::string> roots;
  for (const char letter : {'A', 'B'}) {
    std::string root;
    if (ctx_.drives.Root(letter, &root).ok()) roots.push_back(root);
  }
  // Files removed are the program's own, their work done, and go unsaid;
  // what stays, and a diary's torn end, is news to the user.
  const LeftoverSweep sweep = RemoveLeftovers(*ctx_.services.env, s_, roots);
  const auto name = [](const std::string& path) { return path.substr(path.rfind('/') + 1); };
  for (const std::string& kept : sweep.kept) found_.push_back(app::msg::KeptLeftoverNotice(name(kept)));
  for (const TornRecord& torn : sweep.torn)
    found_.push_back(app::msg::TornRecordNotice(name(torn.path), torn.bytes, torn.cut));
}

void StartUp::showWindow() {
  window_.show();
  // A question asked now sits over the window, which is painted first. With
  // nothing to ask, the first paint is left to the event loop, where it shows
  // the diary already open instead of painting the window twice.
  if (somethingIsAskedOverTheWindow()) QApplication::processEvents();
}

bool StartUp::somethingIsAskedOverTheWindow() const {
  if (loaded_ == RegistryLoad::kFailed) return false;
  if (s_.FirstRun || s_.VerifyDateAtStartup == 1) return true;
  if (s_.DiaryCount <= 0) return false;
  // The open-diary dialog, or the password prompt of the last diary.
  return s_.CurrentDiary == 0 || !s_.Row(s_.CurrentDiary).PasswordCode.empty();
}

void StartUp::verifyTheDate() {
  if (s_.FirstRun) ctx_.messages().show(app::msg::VerifyDateFirstRun());
  if (s_.VerifyDateAtStartup == 1 || s_.FirstRun) window_.showDateDialog();
}

void StartUp::askFirstRunQuestions() {
  if (!s_.FirstRun) return;
  auto keyDisk = window_.commands.find(Command::CreateKey);
  if (keyDisk != window_.commands.end() &&
      ctx_.messages().show(app::msg::CreateKeyDiskQuestion()) == Answer::Yes)
    keyDisk->second();
  if (ctx_.messages().show(app::msg::CreateNewDiaryQuestion()) == Answer::Yes) window_.showNewDiaryWizard();
}

void StartUp::openADiary() {
  if (s_.DiaryCount <= 0) return;
  if (s_.CurrentDiary == 0) {
    window_.showOpenDialog();
  } else {
    reopenLastDiary();
  }
}

// The diary open at the last exit opens again at its current day, behind its
// password. A diary just made by the first run is open already.
void StartUp::reopenLastDiary() {
  if (!s_.FirstRun && !s_.Row(s_.CurrentDiary).PasswordCode.empty()) {
    ShowPasswordPrompt(ctx_, &window_);
    if (s_.CurrentDiary == 0) return;  // refused: no diary in use
  }
  s_.FirstRun = false;
  s_.LastEntryDate = ctx_.clock().TodayText();
  if (s_.CurrentDiary > 0) {
    s_.RecordNumber = 0;
    // A failure has been shown and has closed the diary.
    AlreadyReported(ReadCurrentEntry(ctx_));
  }
  s_.SuppressChangeOnce = true;
}

// Said once, never in a box: none of it needs an answer.
void StartUp::tellWhatTheStartFound() {
  for (const Phrase& text : found_) {
    TellOnTerminal(Translated(text));
    window_.showNotice(Translated(text));
  }
}

}  // namespace qb
