// The floor of the memory search: a plain read of the whole diary file from
// the page cache, in the search's blocks, shared among as many threads as
// the search reads with (thread t reads blocks t, t + THREADS, ...), with
// no look at the bytes.
//
//   bench_read FILE THREADS [BLOCK_KB]      prints bytes=<n> ms=<t>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/bench_support.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: bench_read FILE THREADS [BLOCK_KB]\n");
    return 2;
  }
  const int threads = std::atoi(argv[2]);
  const size_t block = (argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 256) << 10;
  if (threads < 1 || block == 0) return 2;
  qb::bench::Stopwatch watch;
  const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    std::perror("bench_read");
    return 1;
  }
  std::atomic<long long> total{0};
  std::atomic<bool> failed{false};
  auto read_lane = [&](int lane) {
    std::string buf(block, '\0');
    for (off_t at = static_cast<off_t>(lane) * static_cast<off_t>(block);;
         at += static_cast<off_t>(threads) * static_cast<off_t>(block)) {
      const ssize_t n = ::pread(fd, buf.data(), block, at);
      if (n < 0) failed = true;
      if (n <= 0) break;
      total += n;
      if (static_cast<size_t>(n) < block) break;
    }
  };
  std::vector<std::thread> others;
  for (int lane = 0; lane < threads - 1; ++lane) others.emplace_back(read_lane, lane);
  read_lane(threads - 1);
  for (std::thread& t : others) t.join();
  ::close(fd);
  const double ms = watch.ms();
  if (failed) {
    std::perror("bench_read");
    return 1;
  }
  std::printf("bytes=%lld ms=%.3f\n", total.load(), ms);
  return 0;
}
