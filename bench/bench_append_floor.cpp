// The floor of an import that adds entries after a diary's last: what crash
// safety needs and nothing else, two durable writes. The records it adds are
// written once where they go and fsynced, and only then the header that
// counts them, fsynced again (a crash between the two leaves records past the
// count, which no reader takes). The records are the bytes of DIARY_AFTER
// (the diary the import leaves) past the size of TARGET (a copy of the diary
// before it), written at TARGET's end in one positioned write; the header is
// DIARY_AFTER's first RECORD_BYTES bytes, written over TARGET's.
//
//   bench_append_floor DIARY_AFTER TARGET RECORD_BYTES    prints bytes=<n> ms=<t>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/bench_support.h"

int main(int argc, char** argv) {
  if (argc != 4 || std::atol(argv[3]) <= 0) {
    std::fprintf(stderr, "usage: bench_append_floor DIARY_AFTER TARGET RECORD_BYTES\n");
    return 2;
  }
  const size_t record = static_cast<size_t>(std::atol(argv[3]));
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
  std::string header(record, '\0');
  const bool read_whole =
      ::pread(in, bytes.data(), bytes.size(), before.st_size) == static_cast<ssize_t>(bytes.size()) &&
      ::pread(in, header.data(), header.size(), 0) == static_cast<ssize_t>(header.size());
  ::close(in);
  if (!read_whole) return 1;
  qb::bench::Stopwatch watch;
  const int out = ::open(argv[2], O_WRONLY | O_CLOEXEC);
  bool ok = out >= 0 &&
            ::pwrite(out, bytes.data(), bytes.size(), before.st_size) == static_cast<ssize_t>(bytes.size()) &&
            ::fsync(out) == 0 &&
            ::pwrite(out, header.data(), header.size(), 0) == static_cast<ssize_t>(header.size()) &&
            ::fsync(out) == 0;
  if (out >= 0) ok = ::close(out) == 0 && ok;
  const double ms = watch.ms();
  if (!ok) {
    std::perror("bench_append_floor");
    return 1;
  }
  std::printf("bytes=%zu ms=%.3f\n", bytes.size() + header.size(), ms);
  return 0;
}
