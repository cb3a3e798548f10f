// The reference for the passes that replace a file: the same bytes copied
// through a 1 MiB buffer the way any safe replacement must write them, with
// no checks of our own: a temporary file beside TO, written whole, fsynced,
// renamed over TO, and the directory fsynced. Those durable steps are what
// our passes cannot leave out either, so the figure compares only what each
// side does beyond them.
//
//   bench_copy FROM TO      prints bytes=<n> ms=<t>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/bench_support.h"

namespace {

std::string DirectoryOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_copy FROM TO\n");
    return 2;
  }
  const std::string to = argv[2];
  const std::string temp = to + ".part";
  qb::bench::Stopwatch watch;
  const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  const int out = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (in < 0 || out < 0) {
    std::perror("bench_copy");
    return 1;
  }
  std::string buf(1 << 20, '\0');
  long long bytes = 0;
  ssize_t n;
  bool ok = true;
  while ((n = ::read(in, buf.data(), buf.size())) > 0) {
    if (::write(out, buf.data(), static_cast<size_t>(n)) != n) ok = false;
    bytes += n;
  }
  ok = ok && n == 0 && ::fsync(out) == 0;
  ::close(in);
  ok = ::close(out) == 0 && ok;
  ok = ok && ::rename(temp.c_str(), to.c_str()) == 0;
  const int dir = ok ? ::open(DirectoryOf(to).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
  ok = ok && dir >= 0 && ::fsync(dir) == 0;
  if (dir >= 0) ::close(dir);
  const double ms = watch.ms();
  if (!ok) {
    std::perror("bench_copy");
    return 1;
  }
  std::printf("bytes=%lld ms=%.3f\n", bytes, ms);
  return 0;
}
