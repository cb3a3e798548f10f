// The statistics window's pass over a whole diary, timed from reading the
// registry to the last record, for comparing against a search pass over the
// same diary in the same run (scripts/bench does that):
//
//   bench_statistics INSTALL_DIR ROW
//
// prints "entries=<n> words=<w> ms=<t>" on one line. The pass is the
// window's: the same data-layer call, with a gauge that keeps the window's
// 60-a-second repaint check. The diary's password is not asked.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/writing_statistics.h"
#include "platform/env.h"
#include "support/bench_support.h"
#include "support/installation.h"

namespace {

int Fail(const char* what, const qb::Status& s) {
  std::fprintf(stderr, "bench_statistics: %s failed with error %d %s\n", what, s.code(), s.detail().c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fputs("usage: bench_statistics INSTALL_DIR ROW\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  const int row = std::atoi(argv[2]);
  const qb::bench::Stopwatch watch;
  qb::Env& env = *qb::Env::Default();
  qb::OpenDiaryState s;
  if (!qb::bench::OpenForPass("bench_statistics", env, dir, row, &s, &s.EntryCount)) return 2;

  qb::bench::ThrottledGauge gauge;
  gauge.setMax(s.EntryCount + 1);
  qb::WritingStatistics stats;
  const qb::Status st = qb::GatherWritingStatistics(
      s, env,
      [&](int record) {
        gauge.setValue(record);
        gauge.repaint();
      },
      &stats);
  if (!st.ok()) return Fail("reading the entries", st);
  std::printf("entries=%d words=%lld ms=%.1f\n", stats.entryCount(), stats.totalWords(), watch.ms());
  return 0;
}
