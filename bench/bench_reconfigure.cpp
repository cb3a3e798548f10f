// Rewriting a diary with another words setting, once, as frmReconfiguring
// does it:
//
//   bench_reconfigure INSTALL_DIR ROW NEWWORDS
//
// Prints ms=<t> for the rewrite, the registry and the header together.

#include "data/reconfigure.h"
#include "support/bench_support.h"
#include "support/installation.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_reconfigure INSTALL_DIR ROW NEWWORDS\n");
    return 2;
  }
  qb::bench::Installation in;
  if (!in.Open(argv[1], std::atoi(argv[2]))) return 1;
  const int words = std::atoi(argv[3]);
  // The window's gauge: moved every record, painted at most 60 times a second.
  qb::bench::ThrottledGauge gauge;
  gauge.setMax(in.s.EntryCount + 1);
  const auto t = std::chrono::steady_clock::now();
  const qb::Status failure = qb::ReconfigureOpenDiary(in.s, in.svc, words, [&](int r) {
    gauge.setValue(r);
    gauge.repaint();
  });
  const double ms = qb::bench::MillisecondsSince(t);
  if (!failure.ok()) {
    std::fprintf(stderr, "reconfigure failed: %d %s\n", failure.code(), failure.detail().c_str());
    return 1;
  }
  std::printf("ms=%.1f\n", ms);
  return 0;
}
