// Peak resident memory of a command, from the kernel's own count.
//
//   bench_rss COMMAND [ARGS...]     passes the command's output on, then prints kb=<peak>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_rss COMMAND [ARGS...]\n");
    return 2;
  }
  std::fflush(stdout);
  const pid_t pid = ::fork();
  if (pid < 0) return 1;
  if (pid == 0) {
    ::execvp(argv[1], argv + 1);
    std::perror("bench_rss");
    ::_exit(127);
  }
  int status = 0;
  rusage usage{};
  if (::wait4(pid, &status, 0, &usage) != pid) return 1;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
  std::printf("kb=%ld\n", usage.ru_maxrss);
  return 0;
}
