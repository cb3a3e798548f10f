// The floor of opening a diary at its current day: what the file system does
// for it and nothing else. Open the diary file, fstat it, read the header
// record and the last entry's record, close.
//
//   bench_open_floor INSTALL_DIR ROW [ROUNDS]
//
// Like bench_open, ROUNDS opens (default 1001) after one unmeasured one:
//   ms=<median of one open>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/diary_file.h"
#include "support/installation.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: bench_open_floor INSTALL_DIR ROW [ROUNDS]\n");
    return 2;
  }
  const int row = std::atoi(argv[2]);
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 1001;
  qb::bench::Installation in;
  if (rounds < 1 || !in.Open(argv[1], row)) return 1;
  const std::string path = in.s.DiaryPath(row);
  const size_t length = static_cast<size_t>(qb::RecordLength(in.s.Row(row).WordsSetting));
  const off_t last = static_cast<off_t>(in.s.EntryCount) * static_cast<off_t>(length);
  std::string buf(length, '\0');
  auto open = [&] {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    bool ok = fd >= 0 && ::fstat(fd, &st) == 0 && ::pread(fd, buf.data(), length, 0) > 0 &&
              ::pread(fd, buf.data(), length, last) > 0;
    if (fd >= 0) ok = ::close(fd) == 0 && ok;
    return ok;
  };
  if (!open()) return 1;
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    qb::bench::Stopwatch watch;
    if (!open()) return 1;
    times.push_back(watch.ms());
  }
  std::printf("ms=%.4f\n", qb::bench::Median(times));
  return 0;
}
