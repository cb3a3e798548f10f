// Importing the transfer file of a drive folder into a diary, once, as
// frmImport does it (header, merge into Merge.mrg, replacement):
//
//   bench_import INSTALL_DIR ROW DRIVE_DIR
//
// Prints entries=<entries after the merge> ms=<t>.

#include "data/merge.h"
#include "platform/drives.h"
#include "support/bench_support.h"
#include "support/installation.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: bench_import INSTALL_DIR ROW DRIVE_DIR\n");
    return 2;
  }
  qb::bench::Installation in;
  if (!in.Open(argv[1], std::atoi(argv[2]))) return 1;
  qb::Drives drives(argv[3], "", argv[1]);
  qb::Env& env = *qb::Env::Default();
  // The window's gauge: moved as the merge goes, painted at most 60 times a second.
  qb::bench::ThrottledGauge gauge;
  const auto t = std::chrono::steady_clock::now();
  std::string transfer;
  qb::Status s = drives.PathOf('A', std::string(qb::kTransferFileName), &transfer);
  qb::TransferHeader header;
  if (s.ok()) {
    qb::Result<qb::TransferHeader> read_header = qb::ReadTransferHeader(env, transfer);
    if (read_header.ok()) header = *read_header;
    s = read_header.status();
  }
  qb::MergeOutcome outcome;
  if (s.ok())
    s = qb::MergeTransfer(env, qb::OpenDiarySource(in.s), transfer, header,
                          in.s.AppPath + std::string(qb::kMergeFileName), &outcome, [&](long value) {
                            gauge.setValue(value);
                            gauge.repaint();
                          });
  const double ms = qb::bench::MillisecondsSince(t);
  if (!s.ok()) {
    std::fprintf(stderr, "import failed: %d %s\n", s.code(), s.detail().c_str());
    return 1;
  }
  std::printf("entries=%d ms=%.3f\n", outcome.entries, ms);
  return 0;
}
