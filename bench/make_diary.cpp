// Writes an installation with one large diary for measuring the long passes
// (search, export, the tool's dump and check):
//
//   make_diary DIR [ENTRIES [WORDS]]
//
// DIR is created when missing; its GenInfo.qbg and BENCH.QBJ are replaced.
// ENTRIES defaults to 9999 (as many as a diary header can count), WORDS to
// 250. The key and the texts come from fixed seeds, so two runs write the
// same bytes. The diary has no password.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "data/diary_file.h"
#include "data/registry.h"
#include "platform/date.h"
#include "platform/env.h"

namespace {

using qb::Status;

constexpr unsigned long long kKeySeed = 1996;
constexpr const char* kDiaryName = "BENCH.QBJ";

qb::Date NextDay(qb::Date d) {
  if (++d.day > qb::DaysInMonth(d.year, d.month)) {
    d.day = 1;
    if (++d.month > 12) {
      d.month = 1;
      ++d.year;
    }
  }
  return d;
}

// An entry of a few lines of words, some with the accented letters and
// symbols of the character set, of a length that varies the way real
// entries do: mostly short, now and then near the record's capacity.
std::string EntryText(std::mt19937& gen, int words_setting) {
  static const char* kWords[] = {"the",
                                 "garden",
                                 "letter",
                                 "rain",
                                 "caf\xE9",
                                 "walked",
                                 "quietly",
                                 "na\xEFve",
                                 "\x80"
                                 "20",
                                 "river",
                                 "and",
                                 "wrote",
                                 "\xAB"
                                 "home\xBB",
                                 "today"};
  const int capacity = qb::EditorMaxLength(words_setting);
  std::uniform_int_distribution<int> word(0, static_cast<int>(std::size(kWords)) - 1);
  std::uniform_int_distribution<int> percent(0, 99);
  const int target = percent(gen) < 90 ? capacity * (5 + percent(gen) / 4) / 100 : capacity * 9 / 10;
  std::string text;
  while (static_cast<int>(text.size()) < target) {
    if (!text.empty()) text += percent(gen) < 8 ? "\r\n" : " ";
    text += kWords[word(gen)];
  }
  if (static_cast<int>(text.size()) > capacity) text.resize(static_cast<size_t>(capacity));
  return qb::TrimRightSpaces(text);
}

Status AppendRecord(qb::AtomicFileWriter& out, const std::string& stored) {
  std::string record;
  record.reserve(stored.size() + 2);
  record += static_cast<char>(stored.size() & 0xFF);
  record += static_cast<char>((stored.size() >> 8) & 0xFF);
  record += stored;
  return out.Append(record);
}

Status WriteDiary(const qb::OpenDiaryState& s, const std::string& path, int entries, int words) {
  const int length = qb::RecordLength(words);
  qb::AtomicFileWriter out(*qb::Env::Default(), path);
  Status st = out.Open();
  std::string stored;
  if (st.ok())
    st = qb::EncodeRecord(s.ScrambleKey, qb::NewHeaderContent(entries, "", words), length, &stored);
  if (st.ok()) st = AppendRecord(out, stored);
  std::mt19937 gen(42);
  qb::Date date{1990, 1, 1};
  for (int i = 0; st.ok() && i < entries; ++i, date = NextDay(date)) {
    st = qb::EncodeRecord(s.ScrambleKey, qb::FormatDiaryDate(date) + EntryText(gen, words), length, &stored);
    if (st.ok()) st = AppendRecord(out, stored);
  }
  return st.ok() ? out.Commit() : st;
}

int Fail(const std::string& what, const Status& s) {
  fprintf(stderr, "make_diary: %s failed with error %d %s\n", what.c_str(), s.code(), s.detail().c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    fputs("usage: make_diary DIR [ENTRIES [WORDS]]\n", stderr);
    return 2;
  }
  const std::string dir = argv[1];
  const int entries = argc > 2 ? std::atoi(argv[2]) : qb::kMaxEntries;
  const int words = argc > 3 ? std::atoi(argv[3]) : qb::kDefaultWords;
  if (entries < 0 || entries > qb::kMaxEntries || words < qb::kMinWords || words > qb::kMaxWords) {
    fputs("make_diary: ENTRIES must be 0..9999 and WORDS 100..1875\n", stderr);
    return 2;
  }
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);

  qb::OpenDiaryState s;
  s.AppPath = dir + "/";
  s.ScrambleKey = qb::NewScrambleKey(kKeySeed);
  s.Reserved1 = std::string(qb::kReserved1Initial);
  s.Reserved2 = std::string(qb::kReserved2Initial);
  s.DiaryCount = 1;
  s.Row(1) = qb::RegistryRow{kDiaryName, "Bench Diary", "", words};

  std::string registry;
  Status st = qb::EncodeRegistry(s, qb::RewrittenFinalSpaces(s.DiaryCount), &registry);
  if (st.ok()) st = qb::WriteFileAtomically(*qb::Env::Default(), s.RegistryPath(), registry);
  if (!st.ok()) return Fail("writing the registry", st);
  st = WriteDiary(s, s.DiaryPath(1), entries, words);
  if (!st.ok()) return Fail("writing the diary", st);
  printf("%s: %d entries, words setting %d\n", s.DiaryPath(1).c_str(), entries, words);
  return 0;
}
