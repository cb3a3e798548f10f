// The reference for the passes that write a file: the same bytes copied
// through a 1 MiB buffer and synced once, without checks, temporary file or
// rename.
//
//   bench_copy FROM TO      prints bytes=<n> ms=<t>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/bench_support.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_copy FROM TO\n");
    return 2;
  }
  qb::bench::Stopwatch watch;
  const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  const int out = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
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
  const double ms = watch.ms();
  if (!ok) {
    std::perror("bench_copy");
    return 1;
  }
  std::printf("bytes=%lld ms=%.3f\n", bytes, ms);
  return 0;
}
