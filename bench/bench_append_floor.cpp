// The floor of an import that adds entries after a diary's last: the records
// it adds written once where they go and made durable, nothing else. The
// bytes are those of DIARY_AFTER (the diary the import leaves) past the size
// of TARGET (a copy of the diary before it), written to TARGET's end in one
// positioned write, then fsynced.
//
//   bench_append_floor DIARY_AFTER TARGET      prints bytes=<n> ms=<t>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/bench_support.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_append_floor DIARY_AFTER TARGET\n");
    return 2;
  }
  // The bytes to add, read before the clock starts: the import has them in
  // memory from the transfer file.
  const int in = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  struct stat after {
  }, before{};
  if (in < 0 || ::fstat(in, &after) != 0 || ::stat(argv[2], &before) != 0 || after.st_size < before.st_size) {
    std::perror("bench_append_floor");
    return 1;
  }
  std::string bytes(static_cast<size_t>(after.st_size - before.st_size), '\0');
  const bool read_whole =
      ::pread(in, bytes.data(), bytes.size(), before.st_size) == static_cast<ssize_t>(bytes.size());
  ::close(in);
  if (!read_whole) return 1;
  qb::bench::Stopwatch watch;
  const int out = ::open(argv[2], O_WRONLY | O_CLOEXEC);
  bool ok = out >= 0 &&
            ::pwrite(out, bytes.data(), bytes.size(), before.st_size) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(out) == 0;
  if (out >= 0) ok = ::close(out) == 0 && ok;
  const double ms = watch.ms();
  if (!ok) {
    std::perror("bench_append_floor");
    return 1;
  }
  std::printf("bytes=%zu ms=%.3f\n", bytes.size(), ms);
  return 0;
}
