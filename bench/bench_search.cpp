// One memory search over a whole diary, timed from reading the registry to
// the last record, for comparing against a plain-text search of the same
// entries in the same run (scripts/bench does that):
//
//   bench_search INSTALL_DIR ROW WORD
//
// prints "matches=<n> threads=<t> ms=<t>" on one line (threads: those the
// search reads with, itself included). The search is the window's: the
// same engine, the whole diary, stopping at the window's 250 matches. WORD is
// taken from the command line as UTF-8. The diary's password is not asked:
// this is a measuring tool for generated diaries. QB_SEARCH_BLOCK_KB and
// QB_SEARCH_ONE_THREAD in the environment change the block size and turn the
// reading threads off, and QB_SEARCH_THREADS sets how many read, for
// comparing shapes of the pass.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/search_engine.h"
#include "platform/cp1252.h"
#include "platform/env.h"
#include "support/bench_support.h"
#include "support/installation.h"

namespace {

int Fail(const char* what, const qb::Status& s) {
  std::fprintf(stderr, "bench_search: %s failed with error %d %s\n", what, s.code(), s.detail().c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: bench_search INSTALL_DIR ROW WORD\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  const int row = std::atoi(argv[2]);
  bool representable = false;
  const std::string word = qb::cp1252::FromUtf8(argv[3], &representable);
  if (!representable || word.empty()) {
    std::fputs("bench_search: WORD must be a non-empty Windows-1252 text\n", stderr);
    return 2;
  }

  const auto start = std::chrono::steady_clock::now();
  qb::Env& env = *qb::Env::Default();
  qb::OpenDiaryState s;
  int entry_count = 0;
  if (!qb::bench::OpenForPass("bench_search", env, dir, row, &s, &entry_count)) return 2;

  std::unique_ptr<qb::RandomFile> file;
  qb::Status st = env.OpenRandom(s.DiaryPath(row), qb::OpenMode::kReadOnly, &file);
  if (!st.ok()) return Fail("opening the diary", st);
  qb::SearchRequest request;
  request.text = word;
  request.first_record = 2;
  request.last_record = entry_count + 1;
  request.limit = qb::kSearchMatchLimit;
  // For trying other shapes of the pass: block size in KiB, and one thread.
  if (const char* kb = std::getenv("QB_SEARCH_BLOCK_KB"))
    request.buffer_bytes = std::strtoul(kb, nullptr, 10) << 10;
  if (std::getenv("QB_SEARCH_ONE_THREAD") != nullptr) request.read_ahead = false;
  if (const char* n = std::getenv("QB_SEARCH_THREADS")) request.threads = std::atoi(n);
  qb::SearchResult result;
  // The window's gauge: moved every record, painted at most 60 times a second.
  qb::bench::ThrottledGauge gauge;
  gauge.setMax(request.last_record);
  st = qb::SearchRecords(
      *file, qb::RecordLength(s.Row(row).WordsSetting), s.ScrambleKey, request,
      [&](int record, int) {
        gauge.setValue(record);
        gauge.repaint();
      },
      &result);
  if (!st.ok()) return Fail("searching", st);
  const double ms =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  std::printf("matches=%zu threads=%d ms=%.1f\n", result.matches.size(), qb::SearchThreads(request), ms);
  return 0;
}
