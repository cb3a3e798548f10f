// Throughput of the two inner loops of every long pass: the character shift
// and the sequential record reading.
//
//   bench_scramble [--benchmark_filter=...]
//
// The reading benchmarks build a 9,999-entry diary (words setting 250) in a
// temporary directory once, and remove it at exit.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/scramble.h"
#include "data/state.h"
#include "platform/env.h"
#include "platform/gauge.h"

namespace {

// The diary is encoded and decoded with this one key. The two uses have to agree, or the decoding
// benchmark would measure something other than reading the text back.
constexpr qb::ScrambleKeyValues kKey = {3, 7, 1, 10, 5, 2, 9, 4, 6, 8, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr int kEntries = qb::kMaxEntries;
constexpr int kWords = qb::kDefaultWords;

// The seed is fixed, so every call draws the same characters and runs can be compared. The range
// 32 to 126 includes the space, so a piece cut from the text may end in spaces.
std::string PrintableText(size_t n) {
  std::mt19937 gen(1996);
  std::uniform_int_distribution<int> letter(32, 126);
  std::string text(n, ' ');
  for (char& c : text) c = static_cast<char>(letter(gen));
  return text;
}

void BM_ScrambleText(benchmark::State& state) {
  const std::string original = PrintableText(static_cast<size_t>(state.range(0)));
  std::string text = original;
  // Flipped after each call, so scrambling and unscrambling share the measured time evenly.
  bool scramble = true;
  for (auto _ : state) {
    benchmark::DoNotOptimize(qb::ScrambleText(kKey, scramble, text).ok());
    scramble = !scramble;
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
// The longest argument is a whole record less 2, the two length bytes that stand before the stored
// text in the file.
BENCHMARK(BM_ScrambleText)
    ->Arg(100)
    ->Arg(qb::EditorMaxLength(kWords))
    ->Arg(qb::RecordLength(qb::kMaxWords) - 2);

// Scramble as the editor runs it for a long entry: the main gauge visible,
// its value set per character and a repaint every 20.
void BM_ScrambleWithGauge(benchmark::State& state) {
  qb::MemoryGauge gauge, search;
  gauge.setVisible(true);
  qb::GaugeProgress progress(gauge, search);
  std::string text = PrintableText(static_cast<size_t>(state.range(0)));
  // The loop flips the direction before it calls, so starting from kUnscramble makes the first
  // call scramble.
  auto direction = qb::ScrambleDirection::kUnscramble;
  for (auto _ : state) {
    gauge.setValue(0);
    // Emptied every iteration, so that values kept from one pass don't pile up over the whole run.
    gauge.painted_values.clear();
    direction = direction == qb::ScrambleDirection::kScramble ? qb::ScrambleDirection::kUnscramble
                                                              : qb::ScrambleDirection::kScramble;
    benchmark::DoNotOptimize(qb::Scramble(kKey, direction, text, progress).ok());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ScrambleWithGauge)->Arg(qb::EditorMaxLength(kWords))->Arg(qb::RecordLength(qb::kMaxWords) - 2);

// ---- A generated diary ----

class BenchDiary {
 public:
  BenchDiary() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quillbook-bench-XXXXXX").string();
    // mkdtemp fills in the X's in place, so the directory's name can be taken from pattern only
    // after this call.
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    path_ = dir_ + "/BENCH.QBJ";
    Write();
  }
  ~BenchDiary() {
    // The error_code overload reports a failed removal without throwing, which a destructor must
    // not do.
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  const std::string& path() const { return path_; }
  // Worked out from the record length, with the header counted as one more record: 9,999 entries
  // make 10,000 records.
  uint64_t bytes() const { return static_cast<uint64_t>(kEntries + 1) * qb::RecordLength(kWords); }

 private:
  void Write() {
    const int length = qb::RecordLength(kWords);
    // A fixed seed again: the entry lengths, and so the work of a pass, are the same in every run.
    std::mt19937 gen(250);
    // Mostly short entries, now and then one near the capacity.
    std::uniform_int_distribution<int> short_len(20, 600);
    std::uniform_int_distribution<int> long_len(600, qb::EditorMaxLength(kWords));
    std::bernoulli_distribution is_long(0.1);
    std::unique_ptr<qb::WritableFile> out;
    if (!qb::Env::Default()->NewWritable(path_, &out).ok()) std::abort();
    std::string stored;
    auto append = [&](const std::string& content) {
      if (!qb::EncodeRecord(kKey, content, length, &stored).ok()) std::abort();
      // The length goes first, low byte before high byte: 300 is stored as 44, then 1.
      std::string record = {static_cast<char>(stored.size() & 0xFF), static_cast<char>(stored.size() >> 8)};
      record += stored;
      if (!out->Append(record).ok()) std::abort();
    };
    // The header must be appended first, since a record's place in the file is its number. It
    // already states the full count of entries that the loop below adds.
    append(qb::DiaryHeader::Fresh(kEntries, "", kWords).Encode());
    const std::string words = PrintableText(static_cast<size_t>(qb::EditorMaxLength(kWords)));
    for (int i = 0; i < kEntries; ++i) {
      const int n = is_long(gen) ? long_len(gen) : short_len(gen);
      // Each entry is the date followed by the first n characters of the same text, less any
      // spaces the cut leaves at the end.
      append("03-15-1996" + qb::TrimRightSpaces(words.substr(0, static_cast<size_t>(n))));
    }
    if (!out->Close().ok()) std::abort();
  }

  std::string dir_, path_;
};

// Built on the first call, so a run filtered to the scrambling benchmarks writes no diary. The
// reading benchmarks call it before their timed loops, which keeps the building out of the
// figures.
const BenchDiary& Diary() {
  static const BenchDiary diary;
  return diary;
}

std::unique_ptr<qb::RandomFile> OpenDiary() {
  std::unique_ptr<qb::RandomFile> f;
  if (!qb::Env::Default()->OpenRandom(Diary().path(), qb::OpenMode::kReadOnly, &f).ok()) std::abort();
  return f;
}

// Every record through one open file and a 1 MiB buffer, as search and
// export read a diary.
void BM_RecordReaderSequential(benchmark::State& state) {
  auto file = OpenDiary();
  std::string out;
  for (auto _ : state) {
    qb::RecordReader reader(*file, qb::RecordLength(kWords));
    bool end = false;
    int records = 0;
    while (reader.Next(&out, &end).ok() && !end) ++records;
    // A failed read ends the loop just as the end of the file does. Only the count tells them
    // apart: a full pass gives 10,000, header included.
    if (records != kEntries + 1) state.SkipWithError("short read");
    benchmark::DoNotOptimize(records);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Diary().bytes()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (kEntries + 1));
}
BENCHMARK(BM_RecordReaderSequential)->Unit(benchmark::kMillisecond);

// The same pass with every entry unscrambled, which is what a search does.
void BM_RecordReaderSequentialDecoded(benchmark::State& state) {
  auto file = OpenDiary();
  std::string out, content;
  for (auto _ : state) {
    qb::RecordReader reader(*file, qb::RecordLength(kWords));
    bool end = false;
    size_t chars = 0;
    while (reader.Next(&out, &end).ok() && !end) {
      const qb::Result<std::string> content = qb::DecodeRecord(kKey, out);
      if (!content.ok()) state.SkipWithError("decode");
      // The sum passed to DoNotOptimize makes the decoded text count as used. A record that fails
      // to decode adds 0.
      chars += content.value_or({}).size();
    }
    benchmark::DoNotOptimize(chars);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Diary().bytes()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (kEntries + 1));
}
BENCHMARK(BM_RecordReaderSequentialDecoded)->Unit(benchmark::kMillisecond);

// For comparison: one positioned read per record.
void BM_ReadStringPerRecord(benchmark::State& state) {
  std::unique_ptr<qb::DiaryFile> file;
  if (!qb::DiaryFile::Open(*qb::Env::Default(), Diary().path(), qb::RecordLength(kWords),
                           qb::OpenMode::kReadOnly, &file)
           .ok())
    std::abort();
  std::string out;
  for (auto _ : state) {
    // Records are numbered from 1 and the header is record 1, so the last entry is record kEntries
    // + 1.
    for (int n = 1; n <= kEntries + 1; ++n) benchmark::DoNotOptimize(file->ReadString(n, &out).ok());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Diary().bytes()));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * (kEntries + 1));
}
BENCHMARK(BM_ReadStringPerRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
