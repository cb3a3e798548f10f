#pragma once
// An installation opened the way start-up opens it, for the figure programs
// that measure whole operations on a diary made by make_diary.

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/entries.h"
#include "data/registry.h"
#include "platform/clock.h"
#include "support/bench_support.h"

namespace qb::bench {

struct Installation {
  OpenDiaryState s;
  ProgramClock clock;
  Services svc;

  // Reads the registry of `dir` and chooses diary `row`, reading no entry
  // yet: for figures that measure the first read themselves.
  bool Load(const std::string& dir, int row) {
    s.AppPath = dir + "/";
    svc.clock = &clock;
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

// The first steps of a pass over a whole diary, as the search and the
// statistics passes take them: the registry of `dir` decoded from its bytes
// (no messages), diary `row` chosen, and its entry count read from its
// header. False, with the failure on stderr under `program`'s name, when any
// step fails. The diary's password is not asked: these are measuring tools
// for generated diaries.
inline bool OpenForPass(const char* program, Env& env, const std::string& dir, int row, OpenDiaryState* s,
                        int* entry_count) {
  s->AppPath = dir + "/";
  std::string bytes;
  Status st = ReadFilePrefix(env, s->RegistryPath(), kMaxRegistryBytes, &bytes);
  if (st.ok()) st = DecodeRegistry(bytes, s);
  if (!st.ok()) {
    std::fprintf(stderr, "%s: reading the registry failed with error %d %s\n", program, st.code(),
                 st.detail().c_str());
    return false;
  }
  if (row < 1 || row > s->DiaryCount) {
    std::fprintf(stderr, "%s: no diary in row %d\n", program, row);
    return false;
  }
  s->CurrentDiary = row;
  std::unique_ptr<DiaryFile> diary;
  st = DiaryFile::Open(env, s->DiaryPath(row), RecordLength(s->Row(row).WordsSetting), OpenMode::kReadOnly,
                       &diary);
  std::string stored, header;
  if (st.ok()) st = diary->ReadString(1, &stored);
  if (st.ok()) {
    Result<std::string> decoded = DecodeRecord(s->ScrambleKey, stored);
    if (decoded.ok()) header = *decoded;
    st = decoded.status();
  }
  if (!st.ok()) {
    std::fprintf(stderr, "%s: reading the diary header failed with error %d %s\n", program, st.code(),
                 st.detail().c_str());
    return false;
  }
  *entry_count = DiaryHeader::Decode(header).EntryCount();
  return true;
}

inline double MillisecondsSince(const std::chrono::steady_clock::time_point& t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

inline double SecondsSince(const std::chrono::steady_clock::time_point& t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace qb::bench
