// What opening and leaving a full diary costs, against the disk itself.
//
//   bench_exit DIR     (DIR from make_diary: a 9,999-entry diary in row 1)
//
// Opening reads the header and the last record only; recording writes one
// record and the header with a sync each; the back-up at exit copies the
// whole file through a synced temporary file. The reference for the back-up
// is the same copy written with one sync, without our checks and rename.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "data/entries.h"
#include "data/registry.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "support/installation.h"

namespace {

double PlainCopy(const std::string& from, const std::string& to) {
  const auto t = std::chrono::steady_clock::now();
  const int in = ::open(from.c_str(), O_RDONLY);
  const int out = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string buf(1 << 20, '\0');
  ssize_t n;
  while ((n = ::read(in, buf.data(), buf.size())) > 0)
    if (::write(out, buf.data(), static_cast<size_t>(n)) != n) break;
  ::fsync(out);
  ::close(in);
  ::close(out);
  return qb::bench::SecondsSince(t);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_exit DIR\n");
    return 2;
  }
  qb::bench::Installation in;
  if (!in.Load(argv[1], 1)) return 1;
  qb::OpenDiaryState& s = in.s;
  qb::Services& svc = in.svc;

  const int rounds = 20;
  auto t = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    s.RecordNumber = 0;
    if (!qb::ReadCurrentEntry(s, svc).ok()) return 1;
  }
  const double open = qb::bench::SecondsSince(t) / rounds;

  s.RecordNumber = 0;
  if (!qb::ReadCurrentEntry(s, svc).ok()) return 1;
  s.EntryText = std::string(1500, 'w');
  t = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i) {
    s.RecordNumber = s.EntryCount + 1;
    s.EntryDate = s.LastEntryDate;
    if (!qb::WriteCurrentEntry(s, svc).ok()) return 1;
  }
  const double record = qb::bench::SecondsSince(t) / rounds;

  const std::string diary = s.DiaryPath(1);
  const std::string bak = s.AppPath + "bench.bak";
  double ours = 0, plain = 0;
  for (int i = 0; i < 5; ++i) {
    t = std::chrono::steady_clock::now();
    if (!qb::CopyFileAtomically(*qb::Env::Default(), diary, bak).ok()) return 1;
    ours += qb::bench::SecondsSince(t);
    plain += PlainCopy(diary, s.AppPath + "plain.bak");
  }
  std::printf("open at the current day (%d entries): %.3f ms\n", s.EntryCount, open * 1e3);
  std::printf("record today's entry (2 synced writes): %.3f ms\n", record * 1e3);
  std::printf("back-up copy %.1f ms, plain synced copy %.1f ms, ratio %.2f\n", ours / 5 * 1e3,
              plain / 5 * 1e3, ours / plain);
  std::remove(bak.c_str());
  std::remove((s.AppPath + "plain.bak").c_str());
  return 0;
}
