#pragma once
// A small installation for data-layer tests: a temporary directory with one
// registry row, a fixed key and clock, scripted message boxes, memory gauges
// and a main view that records what the data layer asked of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/diary_admin.h"
#include "data/diary_file.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/messages.h"
#include "data/registry.h"
#include "data/scramble.h"
#include "data/services.h"
#include "data/state.h"
#include "platform/clock.h"
#include "platform/fault_env.h"
#include "platform/gauge.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"

namespace qb::test {

// Every key value 1..10 at least once, in no order.
inline constexpr ScrambleKeyValues kTestKey = {3, 7, 1, 10, 5, 2, 9, 4, 6, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

// What the data layer asked of the screen besides its gauges.
struct RecordingView {
  std::vector<bool> labels;
};

// Progress over the fixture's gauges, recording the rest in a RecordingView.
class RecordingProgress : public GaugeProgress {
 public:
  RecordingProgress(Gauge& entry, Gauge& search, RecordingView& view)
      : GaugeProgress(entry, search), view_(view) {}
  void showEntryGaugeLabel(bool on) override { view_.labels.push_back(on); }

 private:
  RecordingView& view_;
};

// An Env that counts what is read from the files it opens: how many reads,
// and the largest one asked for.
class CountingEnv : public FaultEnv {
 public:
  Status OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) override {
    ++opens;
    std::unique_ptr<RandomFile> f;
    Status st = FaultEnv::OpenRandom(path, mode, &f);
    if (st.ok()) out->reset(new File(std::move(f), *this));
    return st;
  }
  int opens = 0;
  int reads = 0;
  size_t largest_read = 0;

 private:
  class File : public RandomFile {
   public:
    File(std::unique_ptr<RandomFile> f, CountingEnv& env) : f_(std::move(f)), env_(env) {}
    Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
      ++env_.reads;
      env_.largest_read = std::max(env_.largest_read, n);
      return f_->ReadAt(offset, n, out);
    }
    Status WriteAt(uint64_t offset, std::string_view data) override { return f_->WriteAt(offset, data); }
    Status Sync() override { return f_->Sync(); }
    Status Size(uint64_t* size) override { return f_->Size(size); }
    Status Truncate(uint64_t size) override { return f_->Truncate(size); }

   private:
    std::unique_ptr<RandomFile> f_;
    CountingEnv& env_;
  };
};

inline Date Mar(int day) {
  return Date{1996, 3, day};
}

class DiaryFixture {
 public:
  explicit DiaryFixture(int words = kDefaultWords, std::string password = "") {
    s.AppPath = dir.slash();
    s.ScrambleKey = kTestKey;
    s.DiaryCount = 1;
    s.Row(1) = RegistryRow{"TESTDIAR.QBJ", "Jo Tester", std::move(password), words};
    s.CurrentDiary = 1;
    svc.env = &env;
    svc.clock = &clock;
    svc.progress = &progress;
  }

  // What a window does with an operation's Status: the messages of its
  // outcomes shown, in order, through the fixture's script.
  Status Report(Status st) {
    for (const Message& m : data::msg::Reported(st)) messages.show(m);
    return st;
  }
  RegistryRead Report(RegistryRead read) {
    AlreadyShown(Report(read.status));
    return read;
  }
  OwnerChange Report(OwnerChange change) {
    AlreadyShown(Report(change.registry_failure));
    return change;
  }
  static void AlreadyShown(const Status&) {}
  // A window's report of a failure of the open diary's file.
  void ReportDataFileFailure(int code) { AlreadyShown(Report(DiaryFileFailed(s, Status::Error(code)))); }

  int L() const { return RecordLength(s.Row(1).WordsSetting); }
  std::string path() const { return s.DiaryPath(1); }
  std::string bytes() const { return ReadFile(path()); }

  // What the new-diary wizard does: one header write that creates the file.
  void CreateDiary() {
    s.NewDiaryFile = true;
    s.EntryCount = 0;
    s.RecordNumber = 0;
    ASSERT_TRUE(WriteCurrentEntry(s, svc).ok());
  }

  // What the main window's Record does with an edit of the shown entry.
  bool RecordText(const std::string& text) {
    if (s.EntryCount == 0) {
      s.EntryCount = 1;
    } else {
      const auto last = ParseDiaryDate(s.LastEntryDate);
      const auto shown = ParseDiaryDate(s.EntryDate);
      if (last && shown && *last < clock.Today() && *shown != *last) ++s.EntryCount;
    }
    s.RecordNumber = s.EntryCount + 1;
    s.EntryText = text;
    return Report(WriteCurrentEntry(s, svc)).ok();
  }

  // A diary with one entry per day from March 1st, 1996, written through the
  // program's own operations; the clock is left on the last entry's day.
  void DiaryWithEntries(const std::vector<std::string>& texts) {
    CreateDiary();
    for (size_t i = 0; i < texts.size(); ++i) {
      clock.SetToday(Mar(static_cast<int>(i) + 1));
      s.RecordNumber = 0;
      ASSERT_TRUE(Report(ReadCurrentEntry(s, svc)).ok());
      ASSERT_TRUE(RecordText(texts[i]));
    }
  }

  // Content of record n as stored now (trimmed and unscrambled).
  std::string Content(int n) {
    std::unique_ptr<DiaryFile> f;
    EXPECT_TRUE(DiaryFile::Open(*Env::Default(), path(), L(), OpenMode::kReadOnly, &f).ok());
    std::string content;
    if (f) {
      EXPECT_TRUE(ReadRecordContent(s, *f, n, &content).ok());
    }
    return content;
  }

  TempDir dir;
  OpenDiaryState s;
  FixedClock clock;
  ScriptedMessages messages;
  MemoryGauge entryGauge, searchGauge;
  RecordingView view;
  RecordingProgress progress{entryGauge, searchGauge, view};
  FaultEnv env;
  Services svc;
};

// The bytes of one record: length field `m` (the string's own length unless
// given) and the string, padded with `fill` to the record length.
inline std::string RawRecord(int record_length, std::string_view stored, int m = -1, char fill = ' ') {
  const int n = m < 0 ? static_cast<int>(stored.size()) : m;
  std::string r;
  r.push_back(static_cast<char>(n & 0xFF));
  r.push_back(static_cast<char>((n >> 8) & 0xFF));
  r.append(stored);
  if (r.size() < static_cast<size_t>(record_length)) r.resize(static_cast<size_t>(record_length), fill);
  return r;
}

// The full record of a content, scrambled with the test key.
inline std::string EncodedRecord(int record_length, std::string_view content) {
  std::string stored;
  EXPECT_TRUE(EncodeRecord(kTestKey, content, record_length, &stored).ok());
  return RawRecord(record_length, stored);
}

// The scrambled form of a text under the test key.
inline std::string Scrambled(std::string text) {
  EXPECT_TRUE(ScrambleText(kTestKey, true, text).ok());
  return text;
}

// A character that scrambles to a space at (0-based) position i.
inline char ScramblesToSpace(size_t i) {
  return static_cast<char>(' ' + kTestKey[i % kKeyLength]);
}

}  // namespace qb::test
