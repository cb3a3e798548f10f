// Opening a diary at its current day, as start-up and the open-diary dialog
// do: the header, the last entry's date, and the entry itself when it is
// dated today.
//
//   bench_open INSTALL_DIR ROW [ROUNDS]
//
// One open takes well under a millisecond, so the program opens ROUNDS times
// (default 1001) after one unmeasured open and prints the median of one open:
//   entries=<n> ms=<median>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/entries.h"
#include "data/registry.h"
#include "platform/clock.h"
#include "support/bench_support.h"

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: bench_open INSTALL_DIR ROW [ROUNDS]\n");
    return 2;
  }
  const int row = std::atoi(argv[2]);
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 1001;
  qb::OpenDiaryState s;
  s.AppPath = std::string(argv[1]) + "/";
  qb::ProgramClock clock;
  qb::bench::ThrottledGauge gauge;
  qb::Services svc;
  svc.clock = &clock;
  qb::MemoryGauge search;
  qb::GaugeProgress progress(gauge, search);
  svc.progress = &progress;
  if (qb::ReadRegistry(s, svc) != qb::RegistryLoad::kRead || row < 1 || row > s.DiaryCount || rounds < 1) {
    std::fprintf(stderr, "bench_open: no diary in row %s of %s\n", argv[2], argv[1]);
    return 1;
  }

  auto open = [&] {
    s.CurrentDiary = row;
    s.RecordNumber = 0;
    s.BookmarkCount = 0;
    gauge.setVisible(false);  // the window's refresh hides it after every open
    return qb::ReadCurrentEntry(s, svc).ok();
  };
  if (!open()) return 1;
  std::vector<double> times;
  for (int i = 0; i < rounds; ++i) {
    qb::bench::Stopwatch watch;
    if (!open()) return 1;
    times.push_back(watch.ms());
  }
  std::printf("entries=%d ms=%.4f\n", s.EntryCount, qb::bench::Median(times));
  return 0;
}
