// What the go-to dialog costs on a full diary, against the disk itself.
//
//   bench_goto DIR     (DIR from make_diary: a 9,999-entry diary in row 1)
//
// The calendar's marks read ten characters of every entry in one pass; a
// date search reads ten characters of a few records. The reference is one
// plain front-to-back read of the whole file, which is what a pass that
// looked at whole records would cost at least.

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "data/date_search.h"
#include "data/entries.h"
#include "data/registry.h"
#include "platform/clock.h"
#include "platform/env.h"
#include "support/installation.h"

namespace {

double PlainRead(const std::string& path) {
  const auto t = std::chrono::steady_clock::now();
  const int in = ::open(path.c_str(), O_RDONLY);
  std::string buf(1 << 20, '\0');
  while (::read(in, buf.data(), buf.size()) > 0) {
  }
  ::close(in);
  return qb::bench::SecondsSince(t);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: bench_goto DIR\n");
    return 2;
  }
  qb::bench::Installation in;
  if (!in.Open(argv[1], 1)) return 1;
  qb::OpenDiaryState& s = in.s;
  qb::Env& env = *qb::Env::Default();

  const int rounds = 10;
  PlainRead(s.DiaryPath(1));  // warm the cache for both sides alike
  double plain = 0;
  for (int i = 0; i < rounds; ++i) plain += PlainRead(s.DiaryPath(1));
  plain /= rounds;

  std::vector<qb::Date> dates;
  auto t = std::chrono::steady_clock::now();
  for (int i = 0; i < rounds; ++i)
    if (!qb::ReadEntryDates(s, env, &dates).ok()) return 1;
  const double marks = qb::bench::SecondsSince(t) / rounds;

  // Every entry's date and the day after it (a day between two entries).
  t = std::chrono::steady_clock::now();
  int searches = 0;
  for (const qb::Date& d : dates) {
    for (qb::Date wanted : {d, qb::Date{d.year, d.month, d.day + 1}}) {
      if (!qb::IsValidDate(wanted.year, wanted.month, wanted.day)) continue;
      int record = 0;
      if (!qb::SearchDiaryForDate(s, env, wanted, &record).ok()) return 1;
      ++searches;
    }
  }
  const double search = qb::bench::SecondsSince(t) / searches;

  std::printf("entries %d, record length %d\n", s.EntryCount, qb::RecordLength(s.Row(1).WordsSetting));
  std::printf("plain read of the whole file   %8.3f ms\n", plain * 1e3);
  std::printf("calendar marks (one pass)      %8.3f ms  (%.3f x the plain read)\n", marks * 1e3,
              marks / plain);
  std::printf("one date search                %8.3f ms  (%.5f x the plain read)\n", search * 1e3,
              search / plain);
  return 0;
}
