// Writes an installation with one diary for measuring the long passes
// (search, export, import, reconfiguring, opening, the back-up):
//
//   make_diary DIR [ENTRIES [WORDS]] [options]
//     --entries N       entries, 0..9999 (default 9999, as many as a header counts)
//     --words W         words setting, 100..1875 (default 250)
//     --fill PERCENT    median entry length as a share of what a record holds (default 25)
//     --word TEXT       a search word, put into a share of the entries
//     --share PERCENT   that share, 0..100, fractions allowed (default 1)
//     --gaps            days without an entry now and then (default: every day)
//     --first DATE      date of the first entry, mm-dd-yyyy (default 01-01-1990)
//     --last DATE       date of the last entry instead, or "today"; dates count back from it
//     --text FILE       also write the entries as plain text, one line per entry:
//                       the date, a space, the text with each line break as a space
//     --seed N          seed of the texts and gaps (default 42)
//     --skip N          start at entry N + 1 of the sequence: with --last, a short
//                       diary holds the same last entries as a long one
//     --rows N          the registry lists N diaries, 1..20 (default 1): row 1 is
//                       BENCH.QBJ, rows 2..N BENCH2.QBJ... hard links to it
//
// DIR is created when missing; its GenInfo.qbg and BENCH.QBJ are replaced.
// The registry lists the one diary (no password) as the open one, so the
// program reopens it at start.
//
// Every entry draws from its own generator, seeded by the seed and its index,
// so the first N entries of a longer diary are those of an N-entry diary with
// the same options (with --first): an import can restore what an export took.
// The word goes into evenly spread entries (entry i carries it when
// floor((i + 1) * share) passes a whole number), at a random place and in
// changing case, so a search has to fold case to find every one.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/registry.h"
#include "platform/date.h"
#include "platform/env.h"

namespace {

using qb::Status;

constexpr unsigned long long kKeySeed = 1996;
constexpr const char* kDiaryName = "BENCH.QBJ";
// Entries stay below this share of the record, so that a diary can be
// rewritten a few words smaller (1875 to 1874) without a text that no longer fits.
constexpr double kMaxFill = 0.95;

struct Options {
  std::string dir;
  int entries = qb::kMaxEntries;
  int words = qb::kDefaultWords;
  double fill_percent = 25;
  std::string word;
  double share_percent = 1;
  bool gaps = false;
  qb::Date first{1990, 1, 1};
  std::optional<qb::Date> last;
  std::string text_path;
  unsigned long long seed = 42;
  int skip = 0;
  int rows = 1;
};

// Days since 03-01-0000 and back (proleptic Gregorian), for counting days.
long DayNumber(const qb::Date& d) {
  const int y = d.month <= 2 ? d.year - 1 : d.year;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (d.month + (d.month > 2 ? -3 : 9)) + 2) / 5 + d.day - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return static_cast<long>(era) * 146097 + doe;
}

qb::Date FromDayNumber(long z) {
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return qb::Date{year, month, day};
}

qb::Date Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return qb::Date{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

// Common English words, most frequent first; a few carry the accented letters
// and symbols of the character set. None contains the benchmark's search words.
const std::vector<std::string>& Vocabulary() {
  static const std::vector<std::string> words = [] {
    const std::string list =
        "the and to I a of was in it we that my for with on had at she he but is were not all so me "
        "this went then her they after day out up very time home today some about from back there "
        "would good little morning evening long told again work house walked wrote letter rain garden "
        "river quietly tired dinner friends mother father school church town market weather cold warm "
        "window bread coffee tea supper night slept early late thought could should never always "
        "together nothing everyone children kitchen afternoon sunday monday telephone station train "
        "office meeting doctor caf\xE9 na\xEFve r\xE9sum\xE9 \x80"
        "20 \xAB"
        "home\xBB fa\xE7"
        "ade se\xF1or "
        "\xFC"
        "ber birthday holiday journey remember wonderful happy worried laughed silence neighbours "
        "postman bicycle library Christmas autumn spring summer winter snow sunshine cousin uncle aunt "
        "grandmother visit hospital promise finally perhaps although because without between another "
        "quarter o'clock yesterday tomorrow";
    std::vector<std::string> out;
    for (size_t from = 0; from < list.size();) {
      const size_t to = std::min(list.find(' ', from), list.size());
      out.push_back(list.substr(from, to - from));
      from = to + 1;
    }
    return out;
  }();
  return words;
}

// Zipf-like frequencies over the vocabulary, as in running English text.
std::discrete_distribution<size_t>& WordChoice() {
  static std::discrete_distribution<size_t> choice = [] {
    std::vector<double> weights;
    for (size_t rank = 0; rank < Vocabulary().size(); ++rank)
      weights.push_back(1.0 / (static_cast<double>(rank) + 2.7));
    return std::discrete_distribution<size_t>(weights.begin(), weights.end());
  }();
  return choice;
}

// Sentences of a handful of words, a paragraph break (CR LF, now and then a
// blank line) after some of them, until the text reaches `target` bytes.
std::string EnglishText(std::mt19937_64& gen, size_t target) {
  std::uniform_int_distribution<int> sentence_words(3, 18);
  std::uniform_int_distribution<int> percent(0, 99);
  std::string text;
  while (text.size() < target) {
    const int n = sentence_words(gen);
    for (int w = 0; w < n; ++w) {
      std::string word = Vocabulary()[WordChoice()(gen)];
      if (w == 0 && word[0] >= 'a' && word[0] <= 'z') word[0] = static_cast<char>(word[0] - 'a' + 'A');
      if (w > 0) text += percent(gen) < 9 ? ", " : " ";
      text += word;
    }
    const int end = percent(gen);
    text += end < 85 ? "." : end < 93 ? "!" : "?";
    const int gap = percent(gen);
    text += gap < 18 ? "\r\n" : gap < 22 ? "\r\n\r\n" : " ";
  }
  // Whole words only: cut back to the last space or line break before the target.
  if (text.size() > target) {
    size_t cut = text.find_last_of(" \n", target);
    text.resize(cut == std::string::npos || cut == 0 ? target : cut);
  }
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r' || text.back() == '\n')) text.pop_back();
  return text;
}

// Puts `word` between two words of `text`, in lower, capitalised or upper
// case by turns.
void InsertWord(std::mt19937_64& gen, int turn, const std::string& word, std::string& text) {
  std::string cased = word;
  for (size_t i = 0; i < cased.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(cased[i]);
    const bool upper = turn % 3 == 2 || (turn % 3 == 1 && i == 0);
    if (upper && c >= 'a' && c <= 'z') cased[i] = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') cased[i] = static_cast<char>(c - 'A' + 'a');
  }
  std::vector<size_t> spaces;
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == ' ') spaces.push_back(i);
  if (spaces.empty()) {
    text = text.empty() ? cased : cased + " " + text;
    return;
  }
  const size_t at = spaces[std::uniform_int_distribution<size_t>(0, spaces.size() - 1)(gen)];
  text.insert(at, " " + cased);
}

// Whole days between this entry and the one before.
int GapDays(std::mt19937_64& gen, bool gaps) {
  if (!gaps) return 1;
  const int p = std::uniform_int_distribution<int>(0, 99)(gen);
  if (p < 65) return 1;
  if (p < 85) return 2;
  if (p < 93) return 3;
  if (p < 98) return std::uniform_int_distribution<int>(4, 7)(gen);
  return std::uniform_int_distribution<int>(8, 40)(gen);
}

bool CarriesWord(int i, double share_percent) {
  const auto before = static_cast<long long>(std::floor(i * share_percent / 100.0 + 1e-9));
  const auto after = static_cast<long long>(std::floor((i + 1) * share_percent / 100.0 + 1e-9));
  return after > before;
}

struct Entry {
  std::string text;
  bool has_word = false;
};

std::mt19937_64 EntryGenerator(const Options& o, int i) {
  std::seed_seq seq{static_cast<unsigned>(o.seed), static_cast<unsigned>(o.seed >> 32),
                    static_cast<unsigned>(i)};
  return std::mt19937_64(seq);
}

// The gap is the first thing an entry's generator draws, so the dates can be
// laid out before the texts are made.
int EntryGap(const Options& o, int i) {
  std::mt19937_64 gen = EntryGenerator(o, i);
  return GapDays(gen, o.gaps);
}

Entry MakeEntry(const Options& o, int i) {
  std::mt19937_64 gen = EntryGenerator(o, i);
  Entry e;
  GapDays(gen, o.gaps);  // drawn first, as EntryGap does
  const double capacity = qb::EditorMaxLength(o.words);
  std::lognormal_distribution<double> length(std::log(capacity * o.fill_percent / 100.0), 0.6);
  const size_t reserve = o.word.empty() ? 0 : o.word.size() + 1;
  const double most = capacity * kMaxFill - static_cast<double>(reserve);
  const auto target = static_cast<size_t>(std::clamp(length(gen), 20.0, std::max(20.0, most)));
  e.text = EnglishText(gen, target);
  e.has_word = !o.word.empty() && CarriesWord(i, o.share_percent);
  if (e.has_word) {
    const auto turn = static_cast<int>(std::floor(i * o.share_percent / 100.0 + 1e-9));
    InsertWord(gen, turn, o.word, e.text);
  }
  return e;
}

Status AppendRecord(qb::AtomicFileWriter& out, const std::string& stored) {
  std::string record;
  record.reserve(stored.size() + 2);
  record += static_cast<char>(stored.size() & 0xFF);
  record += static_cast<char>((stored.size() >> 8) & 0xFF);
  record += stored;
  return out.Append(record);
}

struct Summary {
  int with_word = 0;
  qb::Date first, last;
  unsigned long long text_bytes = 0;
};

Status WriteDiary(const Options& o, const qb::OpenDiaryState& s, Summary* sum) {
  // The dates first: with --last they are counted back from the last entry.
  std::vector<int> offsets(static_cast<size_t>(o.entries));
  int day = 0;
  for (int i = 0; i < o.entries; ++i) {
    if (i > 0) day += EntryGap(o, o.skip + i);
    offsets[static_cast<size_t>(i)] = day;
  }
  const long first_day = o.last ? DayNumber(*o.last) - day : DayNumber(o.first);

  std::unique_ptr<std::FILE, int (*)(std::FILE*)> text(nullptr, std::fclose);
  if (!o.text_path.empty()) {
    text.reset(std::fopen(o.text_path.c_str(), "wb"));
    if (!text) return Status::Error(qb::err::kPathFileAccess, o.text_path + ": cannot be written");
  }

  const int length = qb::RecordLength(o.words);
  qb::AtomicFileWriter out(*qb::Env::Default(), s.DiaryPath(1));
  Status st = out.Open();
  std::string stored;
  if (st.ok())
    st = qb::EncodeRecord(s.ScrambleKey, qb::DiaryHeader::Fresh(o.entries, "", o.words).Encode(), length,
                          &stored);
  if (st.ok()) st = AppendRecord(out, stored);
  for (int i = 0; st.ok() && i < o.entries; ++i) {
    const Entry e = MakeEntry(o, o.skip + i);
    const qb::Date date = FromDayNumber(first_day + offsets[static_cast<size_t>(i)]);
    if (i == 0) sum->first = date;
    sum->last = date;
    sum->with_word += e.has_word ? 1 : 0;
    const std::string diary_date = qb::FormatDiaryDate(date);
    st = qb::EncodeRecord(s.ScrambleKey, diary_date + e.text, length, &stored);
    if (st.ok()) st = AppendRecord(out, stored);
    if (st.ok() && text) {
      std::string line = diary_date + " ";
      for (size_t c = 0; c < e.text.size(); ++c) {
        if (e.text[c] == '\r' && c + 1 < e.text.size() && e.text[c + 1] == '\n') {
          line += ' ';
          ++c;
        } else {
          line += e.text[c];
        }
      }
      line += '\n';
      sum->text_bytes += line.size();
      if (std::fwrite(line.data(), 1, line.size(), text.get()) != line.size())
        st = Status::Error(qb::err::kDeviceIO, o.text_path + ": short write");
    }
  }
  if (st.ok() && text && std::fclose(text.release()) != 0)
    st = Status::Error(qb::err::kDeviceIO, o.text_path + ": cannot be closed");
  return st.ok() ? out.Commit() : st;
}

int Fail(const std::string& what, const Status& s) {
  std::fprintf(stderr, "make_diary: %s failed with error %d %s\n", what.c_str(), s.code(),
               s.detail().c_str());
  return 1;
}

int Usage(const char* problem) {
  if (problem) std::fprintf(stderr, "make_diary: %s\n", problem);
  std::fputs(
      "usage: make_diary DIR [ENTRIES [WORDS]] [--entries N] [--words W] [--fill PERCENT]\n"
      "                  [--word TEXT] [--share PERCENT] [--gaps] [--first DATE | --last DATE|today]\n"
      "                  [--text FILE] [--seed N] [--skip N]\n",
      stderr);
  return 2;
}

bool ParseNumber(const char* text, double* out) {
  char* end = nullptr;
  *out = std::strtod(text, &end);
  return end != text && *end == '\0' && std::isfinite(*out);
}

// Returns an error text, or nullptr when the options are good.
const char* Parse(int argc, char** argv, Options* o) {
  if (argc < 2 || argv[1][0] == '-') return "an installation directory is needed";
  o->dir = argv[1];
  int positional = 0;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    const bool has_value = i + 1 < argc;
    double n = 0;
    if (a == "--gaps") {
      o->gaps = true;
    } else if (a.rfind("--", 0) == 0 && !has_value) {
      return "an option lacks its value";
    } else if (a == "--entries" || a == "--words" || a == "--fill" || a == "--share" || a == "--seed" ||
               a == "--skip" || a == "--rows") {
      if (!ParseNumber(argv[++i], &n)) return "a number was expected";
      if (a == "--entries") o->entries = static_cast<int>(n);
      if (a == "--words") o->words = static_cast<int>(n);
      if (a == "--fill") o->fill_percent = n;
      if (a == "--share") o->share_percent = n;
      if (a == "--seed") o->seed = static_cast<unsigned long long>(n);
      if (a == "--skip") o->skip = static_cast<int>(n);
      if (a == "--rows") o->rows = static_cast<int>(n);
    } else if (a == "--word") {
      o->word = argv[++i];
    } else if (a == "--text") {
      o->text_path = argv[++i];
    } else if (a == "--first" || a == "--last") {
      const std::string v = argv[++i];
      const std::optional<qb::Date> d =
          v == "today" ? std::optional<qb::Date>(Today()) : qb::ParseDiaryDate(v);
      if (!d) return "a date is written mm-dd-yyyy";
      if (a == "--first") o->first = *d;
      if (a == "--last") o->last = *d;
    } else if (a.rfind("--", 0) != 0 && positional < 2 && ParseNumber(argv[i], &n)) {
      (positional++ == 0 ? o->entries : o->words) = static_cast<int>(n);
    } else {
      return "unknown argument";
    }
  }
  if (o->entries < 0 || o->entries > qb::kMaxEntries) return "ENTRIES must be 0..9999";
  if (o->skip < 0 || o->skip > 1000000) return "--skip must be 0..1000000";
  if (o->rows < 1 || o->rows > qb::kMaxDiaries) return "--rows must be 1..20";
  if (o->words < qb::kMinWords || o->words > qb::kMaxWords) return "WORDS must be 100..1875";
  if (o->fill_percent <= 0 || o->fill_percent > 100) return "--fill must be above 0 and at most 100";
  if (o->share_percent < 0 || o->share_percent > 100) return "--share must be 0..100";
  for (char c : o->word)
    if (c == '\r' || c == '\n') return "--word must be one line";
  if (o->word.size() > 200) return "--word is too long";
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (const char* problem = Parse(argc, argv, &o)) return Usage(problem);
  std::error_code ec;
  std::filesystem::create_directories(o.dir, ec);

  qb::OpenDiaryState s;
  s.AppPath = o.dir + "/";
  s.ScrambleKey = qb::NewScrambleKey(kKeySeed);
  s.Reserved1 = std::string(qb::kReserved1Initial);
  s.Reserved2 = std::string(qb::kReserved2Initial);
  s.DiaryCount = o.rows;
  s.CurrentDiary = 1;
  s.Row(1) = qb::RegistryRow{kDiaryName, "Bench Diary", "", o.words};
  for (int r = 2; r <= o.rows; ++r)
    s.Row(r) = qb::RegistryRow{"BENCH" + std::to_string(r) + ".QBJ", "Bench Diary " + std::to_string(r), "",
                               o.words};

  std::string registry;
  const qb::Result<std::string> encoded = qb::EncodeRegistry(s, qb::RewrittenFinalSpaces(s.DiaryCount));
  qb::Status st = encoded.status();
  if (encoded.ok()) registry = *encoded;
  if (st.ok()) st = qb::WriteFileAtomically(*qb::Env::Default(), s.RegistryPath(), registry);
  if (!st.ok()) return Fail("writing the registry", st);
  Summary sum;
  st = WriteDiary(o, s, &sum);
  if (!st.ok()) return Fail("writing the diary", st);
  // The other rows' diaries are the same file under their own names: as
  // large as the first, without writing it again.
  for (int r = 2; r <= o.rows; ++r) {
    std::filesystem::remove(s.DiaryPath(r), ec);
    std::filesystem::create_hard_link(s.DiaryPath(1), s.DiaryPath(r), ec);
    if (ec)
      return Fail("linking the other rows' diaries", Status::Error(qb::err::kPathFileAccess, ec.message()));
  }
  std::printf("%s: %d entries, words setting %d", s.DiaryPath(1).c_str(), o.entries, o.words);
  if (o.entries > 0)
    std::printf(", %s to %s", qb::FormatDiaryDate(sum.first).c_str(), qb::FormatDiaryDate(sum.last).c_str());
  if (!o.word.empty()) std::printf(", %d with \"%s\"", sum.with_word, o.word.c_str());
  if (!o.text_path.empty()) std::printf(", plain text %llu bytes", sum.text_bytes);
  std::printf("\n");
  return 0;
}
