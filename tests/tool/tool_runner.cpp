/*
 * Runs a program as a child process, feeds it input, and gathers its output and the way it ended
 * within a deadline. RunTool chooses between three pipes and a pseudo-terminal. Both ways prepare
 * arguments and environment through the same helpers, move bytes in a poll loop, and leave the
 * waiting for the child to Finish. The pointer arrays given to the child refer to strings owned by
 * the calling function, so those strings must live until the child has started. When the child
 * cannot be created, the result keeps its defaults: exit code -1, no signal, not timed out.
 */
#include "tool/tool_runner.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

extern char** environ;

namespace qb::test {
namespace {

using Clock = std::chrono::steady_clock;

// The first pointer refers into the caller's `program` string and the others into `args`, so
// neither may change or go away before the child has started.
std::vector<char*> Argv(const std::vector<std::string>& args, const ToolOptions& options,
                        std::string& program) {
  program = options.program.empty() ? std::string(QB_TOOL_PATH) : options.program;
  std::vector<char*> argv{program.data()};
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Our environment with the run's changes, as the child's.
std::vector<std::string> ChildEnvironment(const ToolOptions& options) {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) env.emplace_back(*e);
  for (const std::string& change : options.env) {
    // Without a '=' the find gives npos and substr takes the whole change as the name.
    const std::string name = change.substr(0, change.find('='));
    // The '=' is part of the comparison, so a change to "TZ" removes "TZ=UTC" but leaves
    // "TZDIR=/x". Removing before adding keeps one value per name, and the last change to a name
    // wins.
    std::erase_if(env, [&](const std::string& e) { return e.compare(0, name.size() + 1, name + "=") == 0; });
    if (change.find('=') != std::string::npos) env.push_back(change);
  }
  return env;
}

std::vector<char*> Pointers(std::vector<std::string>& strings) {
  std::vector<char*> p;
  for (std::string& s : strings) p.push_back(s.data());
  p.push_back(nullptr);
  return p;
}

void Finish(pid_t pid, bool killed, ToolRun* run) {
  if (killed) kill(pid, SIGKILL);
  int status = 0;
  // A signal arriving here may interrupt the wait before the child has been collected, so the wait
  // is repeated for EINTR alone.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  run->timed_out = killed;
  if (WIFEXITED(status)) run->exit_code = WEXITSTATUS(status);
  // A run killed at the deadline has SIGKILL here as well as timed_out, and its exit code stays
  // -1.
  if (WIFSIGNALED(status)) run->signal = WTERMSIG(status);
}

int RemainingMs(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  // poll takes a negative timeout as "wait forever", so a passed deadline must give 0. The cast
  // drops fractions: 0.7 ms left also gives 0, which both loops treat as time up.
  return left > 0 ? static_cast<int>(left) : 0;
}

// Moves bytes between us and the child until both of its outputs are closed
// or the deadline passes; returns false on the deadline.
bool Pump(int in_fd, int out_fd, int err_fd, const std::string& input, ToolRun* run,
          Clock::time_point deadline) {
  size_t written = 0;
  // With nothing to send, closing at once lets a child that reads its input see the end of it.
  if (in_fd >= 0 && input.empty()) {
    close(in_fd);
    in_fd = -1;
  }
  char buf[65536];
  while (out_fd >= 0 || err_fd >= 0) {
    pollfd fds[3];
    int n = 0;
    // Closed descriptors get no slot, so the positions shift: once the input is closed, output is
    // in slot 0, error in slot 1, and n is 2. A slot of -1 means "not polled this round".
    const int in_slot = in_fd >= 0 ? n++ : -1;
    if (in_slot >= 0) fds[in_slot] = {in_fd, POLLOUT, 0};
    const int out_slot = out_fd >= 0 ? n++ : -1;
    if (out_slot >= 0) fds[out_slot] = {out_fd, POLLIN, 0};
    const int err_slot = err_fd >= 0 ? n++ : -1;
    if (err_slot >= 0) fds[err_slot] = {err_fd, POLLIN, 0};
    const int timeout = RemainingMs(deadline);
    if (timeout == 0) return false;
    // After EINTR the revents are still the zeros set above, so nothing is read or written and the
    // loop goes round with a fresh timeout.
    if (poll(fds, static_cast<nfds_t>(n), timeout) < 0 && errno != EINTR) return false;
    if (in_slot >= 0 && fds[in_slot].revents != 0) {
      const ssize_t w = write(in_fd, input.data() + written, input.size() - written);
      if (w > 0) written += static_cast<size_t>(w);
      // Closing after the last byte is what tells the child its input has ended. A failed write,
      // as when the child has closed its input, ends the feeding but not the run.
      if (w < 0 || written == input.size()) {
        close(in_fd);
        in_fd = -1;
      }
    }
    auto drain = [&](int slot, int* fd, std::string* sink) {
      // Any event leads to a read, also a bare hangup, because only the read that returns 0 shows
      // that the last output has been collected.
      if (slot < 0 || fds[slot].revents == 0) return;
      const ssize_t r = read(*fd, buf, sizeof buf);
      if (r > 0) {
        sink->append(buf, static_cast<size_t>(r));
      } else if (r == 0 || errno != EINTR) {
        close(*fd);
        *fd = -1;
      }
    };
    drain(out_slot, &out_fd, &run->out);
    drain(err_slot, &err_fd, &run->err);
  }
  // The child may close both outputs without having taken all its input.
  if (in_fd >= 0) close(in_fd);
  return true;
}

ToolRun RunWithPipes(const std::vector<std::string>& args, const ToolOptions& options) {
  ToolRun run;
  int in[2], out[2], err[2];
  // Close-on-exec keeps the original pipe ends out of the child; the dup2 copies do not carry the
  // flag. A child holding the write end of its own input would never see that input end.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return run;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  if (!options.cwd.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.cwd.c_str());
  std::string program;
  std::vector<char*> argv = Argv(args, options, program);
  std::vector<std::string> env = ChildEnvironment(options);
  std::vector<char*> envp = Pointers(env);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // Our copies of the child's ends must go before Pump runs: while we held a write end, reading
  // the other side would never report the end of the output.
  close(in[0]);
  close(out[1]);
  close(err[1]);
  if (spawned != 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    return run;
  }
  // A child that stops reading must not kill us with SIGPIPE.
  signal(SIGPIPE, SIG_IGN);
  const bool in_time = Pump(in[1], out[0], err[0], options.input, &run,
                            Clock::now() + std::chrono::milliseconds(options.timeout_ms));
  if (!in_time) {
    close(out[0]);
    close(err[0]);
  }
  Finish(pid, !in_time, &run);
  return run;
}

// Everything the child writes arrives on the terminal's one side, in `out`.
ToolRun RunOnTerminal(const std::vector<std::string>& args, const ToolOptions& options) {
  ToolRun run;
  std::string program;
  // Everything that allocates is done before the fork, so the child only has to change directory
  // and exec.
  std::vector<char*> argv = Argv(args, options, program);
  std::vector<std::string> env = ChildEnvironment(options);
  std::vector<char*> envp = Pointers(env);
  int master = -1;
  const pid_t pid = forkpty(&master, nullptr, nullptr, nullptr);
  if (pid < 0) return run;
  if (pid == 0) {
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(127);
    execve(program.c_str(), argv.data(), envp.data());
    // Reached only when execve failed. _exit skips the exit handlers and stream buffers copied
    // from the parent, which must not run twice.
    _exit(127);
  }
  const auto deadline = Clock::now() + std::chrono::milliseconds(options.timeout_ms);
  size_t written = 0;
  bool in_time = true;
  char buf[4096];
  for (;;) {
    pollfd fd{master, POLLIN, 0};
    const int timeout = RemainingMs(deadline);
    if (timeout == 0) {
      in_time = false;
      break;
    }
    // Waiting at most 50 ms at a time brings the loop round even when the child is silent, so
    // input left over from a partial write gets its turn below.
    if (poll(&fd, 1, std::min(timeout, 50)) < 0 && errno != EINTR) break;
    // Readable data is taken before a hangup is looked at, so output written just before the child
    // ended is not lost.
    if (fd.revents & POLLIN) {
      const ssize_t r = read(master, buf, sizeof buf);
      if (r <= 0) break;  // EIO once the child has closed the terminal
      run.out.append(buf, static_cast<size_t>(r));
    } else if (fd.revents & (POLLHUP | POLLERR)) {
      break;
    }
    // Type only once the prompt is there, as a user would.
    if (written < options.input.size() && run.out.find(": ") != std::string::npos) {
      const ssize_t w = write(master, options.input.data() + written, options.input.size() - written);
      if (w > 0) written += static_cast<size_t>(w);
    }
  }
  close(master);
  Finish(pid, !in_time, &run);
  return run;
}

}  // namespace

ToolRun RunTool(const std::vector<std::string>& args, const ToolOptions& options) {
  return options.terminal ? RunOnTerminal(args, options) : RunWithPipes(args, options);
}

std::string Describe(const ToolRun& run) {
  // The time limit comes first because a run killed for it also carries a signal number.
  if (run.timed_out) return "timed out";
  if (run.signal != 0) return "signal " + std::to_string(run.signal);
  return "exit " + std::to_string(run.exit_code) + "; stderr: " + run.err;
}

}  // namespace qb::test
