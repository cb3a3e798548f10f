#include "password_prompt.h"

#include "data/password.h"

#include <signal.h>
#include <sodium.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "output_text.h"
#include "platform/cp1252.h"
#include "tell.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

constexpr size_t kMostPasswordBytes = 4096;

// The terminal settings to put back if a signal ends the tool while echo is
// off; otherwise the user's shell would be left without echo.
struct termios g_saved_terminal;
volatile sig_atomic_t g_echo_off = 0;

void RestoreTerminalAndDie(int sig) {
  if (g_echo_off) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_terminal);
  signal(sig, SIG_DFL);
  raise(sig);
}

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGTSTP};

class EchoOff {
 public:
  EchoOff() {
    if (tcgetattr(STDIN_FILENO, &g_saved_terminal) != 0) return;
    for (int sig : kSignals) signal(sig, RestoreTerminalAndDie);
    struct termios quiet = g_saved_terminal;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
    quiet.c_lflag |= ICANON;
    g_echo_off = tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet) == 0;
  }
  ~EchoOff() {
    if (g_echo_off) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved_terminal);
    g_echo_off = 0;
    for (int sig : kSignals) signal(sig, SIG_DFL);
  }
  EchoOff(const EchoOff&) = delete;
  EchoOff& operator=(const EchoOff&) = delete;
};

// One line from standard input, byte by byte so that nothing after the line
// is consumed, up to the limit.
std::string ReadLine() {
  std::string line;
  char c;
  while (line.size() < kMostPasswordBytes) {
    const ssize_t n = read(STDIN_FILENO, &c, 1);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || c == '\n') break;
    line += c;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

}  // namespace

std::string AskPassword(const std::string& prompt) {
  if (!isatty(STDIN_FILENO)) return ReadLine();
  std::string line;
  {
    // Echo goes off before the prompt appears, so nothing typed in answer
    // to it is ever shown.
    EchoOff quiet;
    fputs(prompt.c_str(), stderr);
    fflush(stderr);
    line = ReadLine();
  }
  fputs("\n", stderr);  // the Enter the user typed was not echoed
  return line;
}

bool AskNewPassphrase(const std::string& prompt, const std::string& again_prompt, std::string* first,
                      std::string* again) {
  if (!isatty(STDIN_FILENO)) {
    *first = ReadLine();
    return false;
  }
  {
    // One stretch without echo for both lines: putting the terminal back in
    // between would throw away a second line typed ahead.
    EchoOff quiet;
    fputs(prompt.c_str(), stderr);
    fflush(stderr);
    *first = ReadLine();
    fputs("\n", stderr);
    fputs(again_prompt.c_str(), stderr);
    fflush(stderr);
    *again = ReadLine();
  }
  fputs("\n", stderr);
  return true;
}

void Forget(std::string& secret) {
  sodium_memzero(secret.data(), secret.size());
  secret.clear();
}

bool PasswordAccepted(const RegistryRow& row) {
  if (row.PasswordCode.empty()) return true;
  std::string typed = AskPassword(Localized(msg::PasswordPrompt(ForOutput(row.OwnerName))));
  bool representable = false;
  std::string bytes = cp1252::FromUtf8(typed, &representable);
  // The same comparison as the program's password prompt.
  const bool accepted = representable && PasswordMatches(bytes, row.PasswordCode);
  Forget(typed);
  Forget(bytes);
  return accepted;
}

}  // namespace qb::tool
