#pragma once
// An installation opened the way start-up opens it, for the figure programs
// that measure whole operations on a diary made by make_diary.

#include <chrono>
#include <cstdio>
#include <string>

#include "data/entries.h"
#include "data/registry.h"
#include "platform/clock.h"
#include "support/bench_support.h"

namespace qb::bench {

struct Installation {
  OpenDiaryState s;
  ProgramClock clock;
  StderrMessages messages;
  Services svc;

  // Reads the registry of `dir` and chooses diary `row`, reading no entry
  // yet: for figures that measure the first read themselves.
  bool Load(const std::string& dir, int row) {
    s.AppPath = dir + "/";
    svc.clock = &clock;
    svc.messages = &messages;
    if (ReadRegistry(s, svc) != RegistryLoad::kRead || row < 1 || row > s.DiaryCount) {
      std::fprintf(stderr, "no diary in row %d of %s\n", row, dir.c_str());
      return false;
    }
    s.CurrentDiary = row;
    return true;
  }

  // Load, then open diary `row` at the current day.
  bool Open(const std::string& dir, int row) {
    if (!Load(dir, row)) return false;
    s.RecordNumber = 0;
    return ReadCurrentEntry(s, svc).ok();
  }
};

inline double MillisecondsSince(const std::chrono::steady_clock::time_point& t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

inline double SecondsSince(const std::chrono::steady_clock::time_point& t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace qb::bench
