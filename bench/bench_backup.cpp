// The back-up at exit of one diary: the copy the main window makes of every
// diary file when it closes, through the same synced temporary file and
// rename.
//
//   bench_backup INSTALL_DIR ROW      prints ms=<t>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/registry.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "support/bench_support.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: bench_backup INSTALL_DIR ROW\n");
    return 2;
  }
  const int row = std::atoi(argv[2]);
  qb::OpenDiaryState s;
  s.AppPath = std::string(argv[1]) + "/";
  qb::ProgramClock clock;
  qb::Services svc;
  svc.clock = &clock;
  if (qb::ReadRegistry(s, svc) != qb::RegistryLoad::kRead || row < 1 || row > s.DiaryCount) {
    std::fprintf(stderr, "bench_backup: no diary in row %s of %s\n", argv[2], argv[1]);
    return 1;
  }
  const std::string& name = s.Row(row).DiaryFileName;
  const std::string stem = name.size() > 4 ? name.substr(0, name.size() - 4) : name;
  qb::bench::Stopwatch watch;
  const qb::Status st =
      qb::CopyFileAtomically(*qb::Env::Default(), s.AppPath + name, s.AppPath + stem + ".bak");
  const double ms = watch.ms();
  if (!st.ok()) {
    std::fprintf(stderr, "bench_backup: error %d %s\n", st.code(), st.detail().c_str());
    return 1;
  }
  std::printf("ms=%.3f\n", ms);
  return 0;
}
