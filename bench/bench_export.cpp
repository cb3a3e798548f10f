// Exporting a date range of a diary to a drive folder, once, as frmExport
// does it (the drive's root emptied first):
//
//   bench_export INSTALL_DIR ROW DRIVE_DIR FROM TO      (dates mm-dd-yyyy)
//
// Prints exported=<entries> disk_full=<0|1> ms=<t>.

#include "data/transfer_file.h"
#include "platform/date.h"
#include "platform/drives.h"
#include "support/bench_support.h"
#include "support/installation.h"

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: bench_export INSTALL_DIR ROW DRIVE_DIR FROM TO\n");
    return 2;
  }
  qb::bench::Installation in;
  if (!in.Open(argv[1], std::atoi(argv[2]))) return 1;
  const auto from = qb::ParseUserDate(argv[4]);
  const auto to = qb::ParseUserDate(argv[5]);
  if (!from || !to) {
    std::fprintf(stderr, "dates are mm-dd-yyyy\n");
    return 2;
  }
  qb::Drives drives(argv[3], "", argv[1]);
  qb::Env& env = *qb::Env::Default();
  // The window's gauge: moved every record, painted at most 60 times a second.
  qb::bench::ThrottledGauge gauge;
  gauge.setMax(in.s.EntryCount + 1);
  const auto t = std::chrono::steady_clock::now();
  std::string transfer;
  qb::Status s = drives.EmptyRoot(env, 'A');
  if (s.ok()) s = drives.PathOf('A', std::string(qb::kTransferFileName), &transfer);
  qb::ExportOutcome outcome;
  if (s.ok())
    s = qb::ExportEntries(env, qb::OpenDiarySource(in.s), *from, *to, transfer, &outcome,
                          [&](int record, int) {
                            gauge.setValue(record);
                            gauge.repaint();
                          });
  const double ms = qb::bench::MillisecondsSince(t);
  if (!s.ok()) {
    std::fprintf(stderr, "export failed: %d %s\n", s.code(), s.detail().c_str());
    return 1;
  }
  std::printf("exported=%d disk_full=%d ms=%.3f\n", outcome.exported, outcome.disk_full ? 1 : 0, ms);
  return 0;
}
