// What the go-to dialog reads in a diary, for comparing diaries of different
// sizes: the date search for a day (the fifth day before today, a day that
// the short and the long benchmark diaries both cover) and the calendar's
// marks for the page of this month (the month and the weeks around it, as
// the dialog reads them).
//
//   bench_goto INSTALL_DIR ROW [ROUNDS]
//
// Each is done ROUNDS times (default 1001) after one unmeasured time, the
// file opened and closed each time as the dialog does:
//   goto_ms=<median> calendar_ms=<median> record=<record found> marks=<entries marked>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "data/date_search.h"
#include "platform/date.h"
#include "support/installation.h"

namespace {

qb::Date AddDays(qb::Date d, int n) {
  for (; n > 0; --n) {
    if (++d.day > qb::DaysInMonth(d.year, d.month)) {
      d.day = 1;
      if (++d.month > 12) {
        d.month = 1;
        ++d.year;
      }
    }
  }
  for (; n < 0; ++n) {
    if (--d.day < 1) {
      if (--d.month < 1) {
        d.month = 12;
        --d.year;
      }
      d.day = qb::DaysInMonth(d.year, d.month);
    }
  }
  return d;
}

// The calendar page of the month of `d`: the first of the month less a week,
// to six weeks and a week after it.
void PageOf(const qb::Date& d, qb::Date* from, qb::Date* to) {
  qb::Date first{d.year, d.month, 1};
  *from = AddDays(first, -7);
  *to = AddDays(first, 6 * 7 + 7);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: bench_goto INSTALL_DIR ROW [ROUNDS]\n");
    return 2;
  }
  const int rounds = argc > 3 ? std::atoi(argv[3]) : 1001;
  qb::bench::Installation in;
  if (rounds < 1 || !in.Open(argv[1], std::atoi(argv[2]))) return 1;
  qb::Env& env = *qb::Env::Default();
  const qb::Date today = in.clock.Today();
  const qb::Date wanted = AddDays(today, -5);
  qb::Date from{}, to{};
  PageOf(today, &from, &to);

  std::vector<double> searches, pages;
  std::vector<qb::DatedRecord> marks;
  int found = 0;
  for (int i = 0; i <= rounds; ++i) {
    qb::bench::Stopwatch search_watch;
    const qb::Result<int> record = qb::SearchDiaryForDate(in.s, env, wanted);
    if (!record.ok()) return 1;
    found = *record;
    if (i > 0) searches.push_back(search_watch.ms());
    qb::bench::Stopwatch page_watch;
    qb::Result<std::vector<qb::DatedRecord>> page = qb::ReadEntryDatesBetween(in.s, env, from, to);
    if (!page.ok()) return 1;
    marks = std::move(page).value();
    if (i > 0) pages.push_back(page_watch.ms());
  }
  std::printf("goto_ms=%.4f calendar_ms=%.4f record=%d marks=%zu\n", qb::bench::Median(searches),
              qb::bench::Median(pages), found, marks.size());
  return 0;
}
