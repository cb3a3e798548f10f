// A table of damaged installations, made systematically from one sound one:
// every header field and registry line damaged and cut, the diary cut at and
// inside every record, length fields beyond their record, counts beyond the
// file. Each goes through the program's own readers (the registry at
// start-up, opening the diary and showing every entry) and through
// `quillbook-tool check`. Each must fail clearly, with its number where the
// program has one, and no file may change.

#include <filesystem>
#include <map>

#include "data/diary_header.h"
#include "data/entries.h"
#include "data/merge.h"
#include "data/messages.h"
#include "data/registry.h"
#include "data/replacement.h"
#include "data/transfer_file.h"
#include "platform/clock.h"
#include "platform/gauge.h"
#include "platform/message_service.h"
#include "support/table_rows.h"
#include "tool/tool_fixture.h"
#include "tool_messages.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;
namespace problem = tool::msg::problem;

constexpr int kWords = 100;
constexpr int L = indep::RecordLength(kWords);  // 816
constexpr int kEntries = 3;
constexpr const char* kPassword = "OPEN";
// The day of the last entry, so that opening the diary reads that entry whole.
const DateTime kToday{{1999, 12, 31}, 9, 0, 0};
const std::string kDiaryWhere = "BASE.QBJ (row 1)";

indep::Registry SoundRegistry() {
  return indep::Registry{.key = kMixedKey, .rows = {indep::Row{"BASE.QBJ", "Base", kPassword, kWords}}};
}

indep::Diary SoundDiary() {
  return indep::Diary{
      .words = kWords,
      .password_code = kPassword,
      .entries = {{"01-05-1996", "first entry"}, {"02-29-1996", "second\r\nentry"}, {"12-31-1999", "third"}},
      .bookmarks = {{"first", 2}, {"last", 4}}};
}

// What the program must make of a damaged installation.
enum class Program {
  kFails,             // a stop box "Error  N" with the row's number
  kPasswordMismatch,  // "Incorrect Password/Corrupted File": the diary is refused
  // Nothing it needs to reach every entry is damaged: it opens the diary and
  // shows every entry as stored (a damaged date is shown as it is; refusing
  // it would close the diary on every entry after it). Check names it.
  kReads,
};

struct DamagedFile {
  std::string name;
  std::string registry = indep::RegistryBytes(SoundRegistry());
  std::string diary = indep::DiaryBytes(kMixedKey, SoundDiary());
  Program program = Program::kFails;
  int code = 0;         // the number in the title, for kFails
  std::string where{};  // what check's report must name: "GenInfo.qbg: line 5", "record 1", ...
};

// ---- damage helpers

std::vector<std::string> RegistryLines(const std::string& bytes) {
  std::vector<std::string> lines;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\r\n";
  return out;
}

// The sound header content with positions from..to replaced by `text`
// (padded with spaces to the field's width), stored again.
std::string DiaryWithHeaderField(int from, int to, const std::string& text) {
  const indep::Diary d = SoundDiary();
  std::string content = indep::HeaderContent(d);
  std::string field = text;
  field.resize(static_cast<size_t>(to - from + 1), ' ');
  content.replace(static_cast<size_t>(from - 1), field.size(), field);
  std::string bytes = indep::DiaryBytes(kMixedKey, d);
  bytes.replace(0, static_cast<size_t>(L), indep::Record(kMixedKey, content, L));
  return bytes;
}

struct HeaderField {
  const char* name;
  int from, to;
  // A value of the field's own kind that no writer makes, and what it does.
  const char* bad_value;
  Program program;
  int code;
};

// Positions as the header lays them out; bookmark 1 is "first" -> record 2.
const HeaderField kHeaderFields[] = {
    {"Count", 1, 5, "x3", Program::kFails, err::kInputPastEnd},
    {"Password", 6, 20, "CLOSED", Program::kPasswordMismatch, 0},
    // Read only when a diary is taken back into the registry.
    {"Words", 21, 24, "x", Program::kReads, 0},
    // The font is looks only: an odd value shows another font, never loses text.
    {"FontName", 25, 64, "", Program::kReads, 0},
    {"FontSize", 65, 69, "big", Program::kReads, 0},
    {"Bold", 70, 74, "Maybe", Program::kReads, 0},
    {"Italic", 75, 79, "Tru", Program::kReads, 0},
    {"Underline", 80, 84, "-", Program::kReads, 0},
    {"Strikethrough", 85, 89, "FALSE", Program::kReads, 0},
    {"Colour", 90, 99, "red", Program::kReads, 0},
    {"BookmarkName", 100, 119, "", Program::kReads, 0},
    {"BookmarkRecord", 120, 124, "x", Program::kReads, 0},
};

std::vector<DamagedFile> DiaryHeaderRows() {
  std::vector<DamagedFile> rows;
  for (const HeaderField& f : kHeaderFields) {
    // A stored byte of the field that no key value can unscramble.
    DamagedFile flipped{.name = std::string("Header") + f.name + "ByteDoesNotUnscramble"};
    flipped.diary[static_cast<size_t>(2 + f.from - 1)] = '\xFF';
    flipped.code = err::kIllegalShift;
    flipped.where = problem::AtRecord(1);
    rows.push_back(flipped);

    if (*f.bad_value != '\0') {
      DamagedFile odd{.name = std::string("Header") + f.name + "NotOfItsKind",
                      .diary = DiaryWithHeaderField(f.from, f.to, f.bad_value),
                      .program = f.program,
                      .code = f.code,
                      .where = problem::AtRecord(1)};
      rows.push_back(odd);
    }

    // The header string ends after the field's first character.
    DamagedFile cut{.name = std::string("Header") + f.name + "Cut"};
    indep::SetLengthField(cut.diary, L, 1, static_cast<unsigned>(f.from));
    cut.code = err::kInputPastEnd;
    cut.where = problem::AtRecord(1);
    if (f.from > 99) {
      // Bookmark counts are rounded from the header's length, as they always
      // have been: a cut bookmark is lost, the entries are not.
      cut.program = Program::kReads;
    }
    rows.push_back(cut);
  }
  return rows;
}

std::vector<DamagedFile> DiaryCutRows() {
  std::vector<DamagedFile> rows;
  const int records = kEntries + 1;
  for (int n = 0; n < records; ++n) {
    const std::string at = "Record" + std::to_string(n + 1);
    const size_t start = static_cast<size_t>(n) * L;
    struct Cut {
      std::string name;
      size_t size;
    };
    const std::vector<Cut> cuts = {{"CutBefore" + at, start},
                                   {"CutInsideTheLengthFieldOf" + at, start + 1},
                                   {"CutInsideTheDateOf" + at, start + 2 + 5},
                                   {"CutOneByteShortOf" + at, start + L - 1}};
    for (const Cut& c : cuts) {
      DamagedFile row{.name = c.name};
      indep::ShrinkTo(row.diary, c.size);
      row.code = err::kInputPastEnd;
      row.where = kDiaryWhere;
      // An empty file reads as a diary without entries and without a
      // password, which this row's password refuses.
      if (c.size == 0) row.program = Program::kPasswordMismatch;
      rows.push_back(row);
    }
  }
  return rows;
}

std::vector<DamagedFile> DiaryLengthAndCountRows() {
  std::vector<DamagedFile> rows;
  for (int n = 1; n <= kEntries + 1; ++n) {
    for (unsigned m : {static_cast<unsigned>(L - 1), 0xFFFFu}) {
      DamagedFile row{.name = "LengthField" + std::to_string(m) + "OfRecord" + std::to_string(n)};
      indep::SetLengthField(row.diary, L, n, m);
      row.code = err::kBadRecordLength;
      row.where = problem::AtRecord(n);
      rows.push_back(row);
    }
  }
  for (int n = 2; n <= kEntries + 1; ++n) {
    // An entry string that ends inside its date: shown with what is left.
    DamagedFile cut{.name = "EntryStringEndsInsideTheDateOfRecord" + std::to_string(n)};
    indep::SetLengthField(cut.diary, L, n, 5);
    cut.program = Program::kReads;
    cut.where = problem::AtRecord(n);
    rows.push_back(cut);
    // A date that no calendar has.
    indep::Diary d = SoundDiary();
    d.entries[static_cast<size_t>(n - 2)].date = "13-45-1996";
    rows.push_back(DamagedFile{.name = "ImpossibleDateInRecord" + std::to_string(n),
                               .diary = indep::DiaryBytes(kMixedKey, d),
                               .program = Program::kReads,
                               .where = problem::AtRecord(n)});
  }
  for (const char* count : {" 4", " 9999", "99999", "-1", "+5"}) {
    indep::Diary d = SoundDiary();
    d.count_field = count;
    std::string name = "Count";
    for (const char* c = count; *c != '\0'; ++c) {
      if (*c == '-') name += "Minus";
      if (*c == '+') name += "Plus";
      if (*c >= '0' && *c <= '9') name += *c;
    }
    rows.push_back(DamagedFile{.name = name + "BeyondTheFile",
                               .diary = indep::DiaryBytes(kMixedKey, d),
                               .code = err::kInputPastEnd,
                               .where = problem::AtRecord(1)});
  }
  return rows;
}

std::vector<DamagedFile> RegistryRows() {
  std::vector<DamagedFile> rows;
  const std::vector<std::string> lines = RegistryLines(indep::RegistryBytes(SoundRegistry()));
  const int needed = 27 + 4;  // the final line of spaces is never read
  for (int k = 1; k <= needed; ++k) {
    const std::string at = problem::AtLine(k);
    const std::string line = "Line" + std::to_string(k);
    std::vector<std::string> flipped = lines;
    // A key line that is no number; a scrambled line that does not unscramble.
    flipped[static_cast<size_t>(k - 1)] = k <= 20 ? "x" : "\xFF" + flipped[static_cast<size_t>(k - 1)];
    rows.push_back(DamagedFile{.name = line + (k <= 20 ? "NotANumber" : "DoesNotUnscramble"),
                               .registry = JoinLines(flipped),
                               .code = err::kIllegalShift,
                               .where = "GenInfo.qbg: " + at});

    std::vector<std::string> kept(lines.begin(), lines.begin() + k - 1);
    rows.push_back(DamagedFile{.name = "RegistryEndsBefore" + line,
                               .registry = JoinLines(kept),
                               .code = err::kInputPastEnd,
                               .where = "GenInfo.qbg"});
    if (!lines[static_cast<size_t>(k - 1)].empty()) {
      std::string half = JoinLines(kept) + lines[static_cast<size_t>(k - 1)].substr(0, 1);
      rows.push_back(DamagedFile{.name = "RegistryEndsInside" + line,
                                 .registry = half,
                                 .code = err::kInputPastEnd,
                                 .where = "GenInfo.qbg"});
    }
  }
  // Counts and settings the rest of the file cannot back.
  for (long long count : {2LL, 10LL, 11LL, 99999LL}) {
    indep::Registry r = SoundRegistry();
    r.diary_count = count;
    rows.push_back(DamagedFile{.name = "DiaryCount" + std::to_string(count) + "WithOneRow",
                               .registry = indep::RegistryBytes(r),
                               .code = err::kInputPastEnd,
                               .where = "GenInfo.qbg"});
  }
  for (int words : {0, 99, 1876}) {
    indep::Registry r = SoundRegistry();
    r.rows[0].words = words;
    // The registry reads; the diary has no record length to be opened with.
    rows.push_back(DamagedFile{.name = "WordsSetting" + std::to_string(words),
                               .registry = indep::RegistryBytes(r),
                               .code = err::kBadRecordLength,
                               .where = "GenInfo.qbg: " + problem::AtLine(31)});
  }
  rows.push_back(
      DamagedFile{.name = "RegistryEndsBeforeTheFinalLine",
                  .registry = JoinLines(std::vector<std::string>(lines.begin(), lines.begin() + needed)),
                  .program = Program::kReads,
                  .where = "GenInfo.qbg"});
  return rows;
}

std::vector<DamagedFile> AllRows() {
  std::vector<DamagedFile> rows;
  for (auto part : {DiaryHeaderRows, DiaryCutRows, DiaryLengthAndCountRows, RegistryRows}) {
    for (DamagedFile& r : part()) rows.push_back(std::move(r));
  }
  return rows;
}

// ---- the program's readers

struct ProgramRun {
  std::vector<Message> shown;
  int entries_read = 0;
};

// Start-up's registry read, then opening row 1 and showing every entry.
ProgramRun RunProgram(const std::string& dir) {
  OpenDiaryState s;
  s.AppPath = dir + "/";
  FixedClock clock(kToday);
  MemoryGauge entryGauge, searchGauge;
  Services svc;
  svc.clock = &clock;
  GaugeProgress progress(entryGauge, searchGauge);
  svc.progress = &progress;
  ProgramRun run;
  // What the program's windows would show of each step's outcome.
  const auto report = [&run](const Status& st) {
    for (Message& m : data::msg::Reported(st)) run.shown.push_back(std::move(m));
    return st.ok();
  };
  const RegistryRead read = ReadRegistry(s, svc);
  report(read.status);
  if (read == RegistryLoad::kRead && s.DiaryCount >= 1) {
    s.CurrentDiary = 1;
    s.RecordNumber = 0;
    s.BookmarkCount = 0;
    if (report(ReadCurrentEntry(s, svc))) {
      const int count = s.EntryCount;
      for (int n = 2; n <= count + 1; ++n) {
        s.RecordNumber = n;
        if (!report(ReadCurrentEntry(s, svc))) break;
        ++run.entries_read;
      }
    }
  }
  return run;
}

std::map<std::string, std::string> Snapshot(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    files[e.path().filename()] = ReadFile(e.path());
  return files;
}

class DamagedInstallation : public ToolTest, public ::testing::WithParamInterface<DamagedFile> {
 protected:
  void SetUp() override {
    WriteFile(RegistryPath(), GetParam().registry);
    WriteFile(dir_.file("BASE.QBJ"), GetParam().diary);
    before_ = Snapshot(dir_.path());
  }
  std::map<std::string, std::string> before_;
};

TEST_P(DamagedInstallation, TheProgramFailsClearlyAndChangesNothing) {
  const DamagedFile& row = GetParam();
  const ProgramRun run = RunProgram(dir_.path());
  switch (row.program) {
    case Program::kFails:
      ASSERT_EQ(run.shown.size(), 1u) << "read " << run.entries_read << " entries without a word";
      EXPECT_EQ(run.shown[0].title, ErrorTitle(row.code)) << run.shown[0].text;
      EXPECT_EQ(run.shown[0].icon, Icon::Stop);
      break;
    case Program::kPasswordMismatch:
      ASSERT_EQ(run.shown.size(), 1u);
      EXPECT_EQ(run.shown[0], data::msg::PasswordCodeMismatch());
      break;
    case Program::kReads:
      EXPECT_TRUE(run.shown.empty()) << run.shown[0].title << ": " << run.shown[0].text;
      EXPECT_EQ(run.entries_read, kEntries);
      break;
  }
  EXPECT_EQ(Snapshot(dir_.path()), before_) << "a reader changed or made a file";
}

TEST_P(DamagedInstallation, CheckNamesTheDamageAndChangesNothing) {
  const DamagedFile& row = GetParam();
  const ToolRun run = Tool({"check"}, {.timeout_ms = 10000});
  ASSERT_FALSE(run.timed_out);
  ASSERT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_code, 1) << Describe(run) << run.out;
  EXPECT_EQ(run.err, "");
  EXPECT_FALSE(run.out.empty());
  EXPECT_NE(run.out.find(row.where), std::string::npos) << run.out;
  EXPECT_EQ(Snapshot(dir_.path()), before_) << "check changed or made a file";
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedInstallation, ::testing::ValuesIn(AllRows()), ::qb::test::RowName());

// ---- damaged transfer files, through the import's own reader

// A transfer record as export writes it, made here byte by byte: length
// field L - 2, the text in the clear, spaces to the record's end.
std::string TransferRecord(const std::string& text, int record_length = L) {
  std::string r;
  const unsigned m = static_cast<unsigned>(record_length - 2);
  r += static_cast<char>(m & 0xFF);
  r += static_cast<char>(m >> 8);
  r += text;
  r.resize(static_cast<size_t>(record_length), ' ');
  return r;
}

std::string TransferHeaderRecord(const std::string& count, const std::string& length) {
  std::string text = count;
  text.resize(5, ' ');
  return TransferRecord(text + length);
}

// Two entries the diary lacks, a day it has between them.
std::string SoundTransfer() {
  return TransferHeaderRecord("3", std::to_string(L)) + TransferRecord("01-01-1996new year") +
         TransferRecord("01-05-1996more of the first") + TransferRecord("03-01-1996spring");
}

struct DamagedTransfer {
  std::string name;
  std::string bytes;
  int code;
};

std::vector<DamagedTransfer> TransferRows() {
  const std::string sound = SoundTransfer();
  const std::string entries = sound.substr(static_cast<size_t>(L));
  std::vector<DamagedTransfer> rows = {
      {"RecordLength0", TransferHeaderRecord("3", "0") + entries, err::kBadRecordLength},
      {"RecordLength99999", TransferHeaderRecord("3", "99999") + entries, err::kBadRecordLength},
      {"RecordLengthNotAMultipleOf8", TransferHeaderRecord("3", "820") + entries, err::kBadRecordLength},
      {"RecordLengthLongerThanTheFileHolds", TransferHeaderRecord("3", "2016") + entries, err::kInputPastEnd},
      {"Count5InAFileOf3", TransferHeaderRecord("5", std::to_string(L)) + entries, err::kInputPastEnd},
      {"Count99999", TransferHeaderRecord("99999", std::to_string(L)) + entries, err::kInputPastEnd},
      {"CountMinus1", TransferHeaderRecord("-1", std::to_string(L)) + entries, err::kInputPastEnd},
      {"CountNotWhole", TransferHeaderRecord("2.5", std::to_string(L)) + entries, err::kInputPastEnd},
      {"DateThatIsNotADate",
       TransferHeaderRecord("3", std::to_string(L)) + TransferRecord("01-01-1996new year") +
           TransferRecord("13-45-1996no such day") + TransferRecord("03-01-1996spring"),
       err::kTypeMismatch},
      {"EntryWithoutADate",
       TransferHeaderRecord("3", std::to_string(L)) + TransferRecord("01-01-1996new year") +
           TransferRecord("just words") + TransferRecord("03-01-1996spring"),
       err::kTypeMismatch},
  };
  for (int n = 1; n <= 4; ++n) {
    // Every record's length field beyond its record.
    for (unsigned m : {static_cast<unsigned>(L - 1), 0xFFFFu}) {
      std::string bytes = sound;
      indep::SetLengthField(bytes, L, n, m);
      rows.push_back(
          {"LengthField" + std::to_string(m) + "OfRecord" + std::to_string(n), bytes, err::kBadRecordLength});
    }
  }
  for (int n = 2; n <= 4; ++n) {
    // Cut inside the length field, inside the date, one byte short.
    const size_t start = static_cast<size_t>(n - 1) * L;
    for (size_t inside : {size_t{1}, size_t{2 + 5}, static_cast<size_t>(L - 1)}) {
      std::string bytes = sound;
      indep::ShrinkTo(bytes, start + inside);
      rows.push_back(
          {"CutAtByte" + std::to_string(inside) + "OfRecord" + std::to_string(n), bytes, err::kInputPastEnd});
    }
  }
  return rows;
}

std::map<std::string, std::string> SnapshotWithDrive(const std::string& dir) {
  std::map<std::string, std::string> files = Snapshot(dir);
  for (const auto& e : std::filesystem::directory_iterator(dir + "/A"))
    files["A/" + e.path().filename().string()] = ReadFile(e.path());
  return files;
}

class DamagedTransferFile : public ToolTest, public ::testing::WithParamInterface<DamagedTransfer> {
 protected:
  // The import as its window runs it: the header read and checked, then the
  // merge built beside the diary and put in its place.
  Status Import(const std::string& transfer_bytes) {
    WriteFile(RegistryPath(), indep::RegistryBytes(SoundRegistry()));
    WriteFile(dir_.file("BASE.QBJ"), indep::DiaryBytes(kMixedKey, SoundDiary()));
    const std::string drive = dir_.subdir("A");
    WriteFile(drive + "/TempFile.mrg", transfer_bytes);
    before_ = SnapshotWithDrive(dir_.path());
    Env& env = *Env::Default();
    TransferHeader header;
    const Result<TransferHeader> read_header = ReadTransferHeader(env, drive + "/TempFile.mrg");
    Status st = read_header.status();
    if (read_header.ok()) header = *read_header;
    const DiarySource diary{dir_.file("BASE.QBJ"), L, kEntries, kMixedKey};
    if (st.ok())
      st = MergeTransfer(env, diary, drive + "/TempFile.mrg", header, dir_.file("Merge.mrg"), &out_);
    return st;
  }
  std::map<std::string, std::string> before_;
  MergeOutcome out_;
};

TEST_P(DamagedTransferFile, TheImportFailsWithItsNumberAndChangesNothing) {
  const DamagedTransfer& row = GetParam();
  const Status st = Import(row.bytes);
  EXPECT_EQ(st.code(), row.code) << st.detail();
  EXPECT_FALSE(st.detail().empty());
  EXPECT_EQ(SnapshotWithDrive(dir_.path()), before_) << "a failed import changed or left a file";
}

INSTANTIATE_TEST_SUITE_P(Rows, DamagedTransferFile, ::testing::ValuesIn(TransferRows()),
                         ::qb::test::RowName());

// The sound transfer file the rows start from imports whole, so every
// failure above comes from its damage.
TEST_F(DamagedTransferFile, TheSoundTransferFileImports) {
  ASSERT_TRUE(Import(SoundTransfer()).ok());
  EXPECT_EQ(out_.entries, kEntries + 2);
  EXPECT_TRUE(out_.lost_dates.empty());
  OpenDiaryState s;
  s.AppPath = dir_.path() + "/";
  ScrambleKeyValues key = kMixedKey;
  std::string header;
  std::unique_ptr<DiaryFile> f;
  s.ScrambleKey = key;
  ASSERT_TRUE(DiaryFile::Open(*Env::Default(), dir_.file("BASE.QBJ"), L, OpenMode::kReadOnly, &f).ok());
  ASSERT_TRUE(ReadRecordContent(s, *f, 1, &header).ok());
  EXPECT_EQ(DiaryHeader::Decode(header).EntryCount(), kEntries + 2);
}

// The sound installation the rows start from reads whole, so every failure
// above comes from its damage.
TEST_F(ToolTest, TheSoundInstallationReadsWhole) {
  WriteFile(RegistryPath(), indep::RegistryBytes(SoundRegistry()));
  WriteFile(dir_.file("BASE.QBJ"), indep::DiaryBytes(kMixedKey, SoundDiary()));
  const ProgramRun run = RunProgram(dir_.path());
  EXPECT_TRUE(run.shown.empty());
  EXPECT_EQ(run.entries_read, kEntries);
  const ToolRun check = Tool({"check"});
  EXPECT_EQ(check.exit_code, 0) << check.out;
}

}  // namespace
}  // namespace qb::test
