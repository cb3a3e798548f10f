#pragma once
// What the whole-operation benchmarks share: an installation opened the way
// start-up opens it, message boxes written to stderr, and a wall clock.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/entries.h"
#include "data/registry.h"
#include "platform/clock.h"

namespace bench {

class StderrMessages : public qb::MessageService {
 public:
  qb::Answer show(const qb::Message& m) override {
    std::fprintf(stderr, "message: [%s] %s\n", m.title.c_str(), m.text.c_str());
    return qb::Answer::Ok;
  }
};

struct Installation {
  qb::OpenDiaryState s;
  qb::ProgramClock clock;
  StderrMessages messages;
  qb::Services svc;

  // Reads the registry of `dir` and opens diary `row` at the current day.
  bool Open(const std::string& dir, int row) {
    s.AppPath = dir + "/";
    svc.clock = &clock;
    svc.messages = &messages;
    if (qb::ReadRegistry(s, svc) != qb::RegistryLoad::kRead || row < 1 || row > s.DiaryCount) {
      std::fprintf(stderr, "no diary in row %d of %s\n", row, dir.c_str());
      return false;
    }
    s.CurrentDiary = row;
    s.RecordNumber = 0;
    return qb::ReadCurrentEntry(s, svc).ok();
  }
};

inline double MillisecondsSince(const std::chrono::steady_clock::time_point& t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace bench
