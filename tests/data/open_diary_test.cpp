#include "data/open_diary.h"

#include <gtest/gtest.h>

#include "data/diary_header.h"
#include "data/registry.h"
#include "data_fixture.h"

namespace qb::test {
namespace {

// ---- Where a row's diary is ----

struct PlaceCase {
  const char* name;
  int words;
  int record_length;
};

class PlaceOfRowCases : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(PlaceOfRowCases, GivesTheRecordLengthOfItsWordsSetting) {
  const PlaceCase& c = GetParam();
  const DiaryPlace place = PlaceOfRow("/inst/", RegistryRow{"JOHNSMIT.QBJ", "John", "SESAME", c.words});
  EXPECT_EQ(place.path, "/inst/JOHNSMIT.QBJ");
  EXPECT_EQ(place.record_length, c.record_length);
  EXPECT_EQ(place.words, c.words);
  EXPECT_EQ(place.password_code, "SESAME");
}

INSTANTIATE_TEST_SUITE_P(
    Words, PlaceOfRowCases,
    ::testing::Values(PlaceCase{"Fewest", kMinWords, 816}, PlaceCase{"Usual", kDefaultWords, 2016},
                      PlaceCase{"Most", kMaxWords, 15016}, PlaceCase{"BelowTheFewest", kMinWords - 1, 0},
                      PlaceCase{"AboveTheMost", kMaxWords + 1, 0}, PlaceCase{"None", 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(OpenDiaryPlace, IsNoRecordLengthWithoutAnOpenRow) {
  DiaryFixture fx;
  EXPECT_EQ(OpenDiaryPlace(fx.s).record_length, fx.L());
  for (const int row : {0, -1, kMaxDiaries + 1}) {
    fx.s.CurrentDiary = row;
    EXPECT_EQ(OpenDiaryPlace(fx.s).record_length, 0) << "row " << row;
  }
}

// ---- Storing on the program's state ----

// A read back that fails after the entry is stored is a failure of the
// file: the diary closes with it, the entry stays stored, and the registry
// is not rewritten on the way.
TEST(StoreOnTheState, AFailedReadBackClosesTheDiaryAndLeavesTheRegistryAlone) {
  DiaryFixture fx;
  fx.CreateDiary();
  ASSERT_TRUE(WriteRegistry(fx.s, fx.svc).ok());
  const std::string registry = ReadFile(fx.s.RegistryPath());
  const int renames = fx.env.renames();
  fx.s.EntryCount = 1;
  fx.s.RecordNumber = 2;
  fx.s.EntryText = "Stored, then not read.";
  fx.env.FailNthOpen(2);  // the store's open succeeds, the read back's fails

  const Status st = WriteCurrentEntry(fx.s, fx.svc);
  EXPECT_TRUE(st.is(Outcome::kDiaryFileFailed));
  EXPECT_EQ(st.code(), err::kDeviceIO);
  EXPECT_EQ(fx.s.CurrentDiary, 0);
  EXPECT_EQ(fx.s.BackupOnExit, 0);
  EXPECT_EQ(fx.env.renames(), renames) << "no registry written";
  EXPECT_EQ(ReadFile(fx.s.RegistryPath()), registry);
  EXPECT_EQ(fx.Content(2), "03-15-1996Stored, then not read.") << "the entry itself is stored";
}

// ---- The object on its own: a place, a key, a file layer ----

// An OpenDiary without the program's state around it: what it needs comes
// in as arguments, so nothing but the place and the key decides the bytes.
class LoneDiary : public ::testing::Test {
 protected:
  TempDir dir;
  FaultEnv env;
  FixedClock clock;
  DiaryPlace place = PlaceOfRow(dir.slash(), RegistryRow{"LONE.QBJ", "Lone", "CODE", kDefaultWords});
  EntryAccess access() { return {.key = kTestKey, .env = env, .clock = clock, .progress = NoProgress()}; }
  std::string bytes() const { return ReadFile(place.path); }
  static DiaryHeader HeaderOf(DiaryFile& file) {
    std::string stored, content;
    EXPECT_TRUE(file.ReadString(1, &stored).ok());
    const Result<std::string> decoded = DecodeRecord(kTestKey, stored);
    EXPECT_TRUE(decoded.ok());
    if (decoded.ok()) content = *decoded;
    return DiaryHeader::Decode(content);
  }

  // A new diary as the wizard makes it, then today's entry stored.
  void MakeDiaryWithToday(OpenDiary& d, const std::string& text) {
    ASSERT_EQ(*d.StoreEntry(place, access(), HeaderWrite::kFresh), StoreOutcome::kStored);
    ASSERT_EQ(*d.ReadEntry(place, access()), ReadOutcome::kRead);
    d.EntryCount = 1;
    d.RecordNumber = 2;
    d.EntryText = text;
    ASSERT_EQ(*d.StoreEntry(place, access(), HeaderWrite::kKeepStored), StoreOutcome::kStored);
  }
};

TEST_F(LoneDiary, StoresAnEntryThatAnotherObjectReadsBack) {
  OpenDiary d;
  MakeDiaryWithToday(d, "A day on its own.");
  EXPECT_EQ(d.RecordNumber, 0) << "a store leaves the current day to be read back";
  EXPECT_EQ(bytes().size(), static_cast<size_t>(2 * place.record_length));

  OpenDiary other;
  ASSERT_EQ(*other.ReadEntry(place, access()), ReadOutcome::kRead);
  EXPECT_EQ(other.EntryCount, 1);
  EXPECT_EQ(other.RecordNumber, 2);
  EXPECT_EQ(other.EntryDate, "03-15-1996");
  EXPECT_EQ(other.EntryText, "A day on its own.");
  EXPECT_EQ(other.LastEntryDate, "03-15-1996");
}

// No file stays open between two operations: a diary moved in between is
// read, and written, where its place now says.
TEST_F(LoneDiary, FollowsItsFileToANewPlaceBetweenOperations) {
  OpenDiary d;
  MakeDiaryWithToday(d, "Before the move.");
  const DiaryPlace moved = PlaceOfRow(dir.slash(), RegistryRow{"MOVED.QBJ", "Lone", "CODE", kDefaultWords});
  ASSERT_TRUE(env.RenameFile(place.path, moved.path).ok());

  ASSERT_EQ(*d.ReadEntry(moved, access()), ReadOutcome::kRead);
  EXPECT_EQ(d.EntryText, "Before the move.");
  d.EntryText = "After the move.";
  ASSERT_EQ(*d.StoreEntry(moved, access(), HeaderWrite::kKeepStored), StoreOutcome::kStored);
  EXPECT_FALSE(env.FileExists(place.path)) << "nothing was made again at the old place";
  ASSERT_EQ(*d.ReadEntry(moved, access()), ReadOutcome::kRead);
  EXPECT_EQ(d.EntryText, "After the move.");
}

// The refusals write nothing and say why, with no message of their own.
TEST_F(LoneDiary, RefusesWhatTheFileCannotHoldWithoutWriting) {
  OpenDiary d;
  MakeDiaryWithToday(d, "Kept as it was.");
  ASSERT_EQ(*d.ReadEntry(place, access()), ReadOutcome::kRead);
  const std::string before = bytes();

  d.EntryText = std::string(static_cast<size_t>(place.record_length), 'x');
  EXPECT_EQ(*d.StoreEntry(place, access(), HeaderWrite::kKeepStored), StoreOutcome::kEntryTooLong);
  EXPECT_EQ(d.RecordNumber, 2) << "the entry stays where it was";
  EXPECT_EQ(bytes(), before);

  d.EntryCount = kMaxEntries + 1;
  EXPECT_EQ(*d.StoreEntry(place, access(), HeaderWrite::kKeepStored), StoreOutcome::kDiaryFull);
  EXPECT_EQ(d.EntryCount, kMaxEntries);
  EXPECT_EQ(d.RecordNumber, kMaxEntries + 2) << "back on the unstored new entry";
  EXPECT_EQ(bytes(), before);
}

// A header whose code is not the place's reads no entry: the caller, which
// knows about interrupted password changes, decides what it means.
TEST_F(LoneDiary, ReadsNoEntryUnderAnotherPasswordCode) {
  OpenDiary d;
  MakeDiaryWithToday(d, "Private.");
  DiaryPlace other_code = place;
  other_code.password_code = "OTHER";
  OpenDiary reader;
  EXPECT_EQ(*reader.ReadEntry(other_code, access()), ReadOutcome::kPasswordMismatch);
  EXPECT_EQ(reader.EntryCount, 1) << "the count is the header's";
  EXPECT_EQ(reader.EntryText, "");
  EXPECT_EQ(reader.RecordNumber, 0) << "the current day is still to be found";
}

// The header is written from the place: another row's password code or
// words setting goes into it, and everything from position 25 on stays.
TEST_F(LoneDiary, WritesTheHeaderFromThePlaceAndKeepsTheRest) {
  OpenDiary d;
  MakeDiaryWithToday(d, "Header test.");
  std::unique_ptr<DiaryFile> file;
  ASSERT_TRUE(DiaryFile::Open(env, place.path, place.record_length, OpenMode::kReadWrite, &file).ok());
  const DiaryHeader before = HeaderOf(*file);

  DiaryPlace recoded = place;
  recoded.password_code = "NEWCODE";
  ASSERT_TRUE(d.WriteHeader(*file, recoded, kTestKey, NoProgress(), HeaderWrite::kKeepStored).ok());
  const DiaryHeader after = HeaderOf(*file);
  EXPECT_EQ(after.PasswordCode(), "NEWCODE");
  EXPECT_EQ(after.EntryCount(), 1);
  EXPECT_EQ(after.Words(), kDefaultWords);
  EXPECT_EQ(after.Encode().substr(24), before.Encode().substr(24));
}

// The bookmarks' and the font's header writes: what the edit leaves alone
// stays, a refused edit writes nothing, and a vanished file is not made.
TEST_F(LoneDiary, EditsTheStoredHeaderInPlaceOrNotAtAll) {
  OpenDiary d;
  MakeDiaryWithToday(d, "Edited header.");
  const std::string before = bytes();

  const Status refused = OpenDiary::EditStoredHeader(place, kTestKey, env, [](DiaryHeader& h) {
    h.SetEntryCount(7);
    return Status::Error(err::kRefused, "changed the mind");
  });
  EXPECT_TRUE(refused.is(err::kRefused));
  EXPECT_EQ(bytes(), before);

  EditorFont font;
  font.Name = "Courier New";
  ASSERT_TRUE(OpenDiary::EditStoredHeader(place, kTestKey, env, [&](DiaryHeader& h) {
                h.SetFont(font);
                return Status::Ok();
              }).ok());
  EXPECT_EQ(bytes().substr(static_cast<size_t>(place.record_length)),
            before.substr(static_cast<size_t>(place.record_length)))
      << "the entry is not touched";
  std::unique_ptr<DiaryFile> file;
  ASSERT_TRUE(DiaryFile::Open(env, place.path, place.record_length, OpenMode::kReadOnly, &file).ok());
  EXPECT_EQ(HeaderOf(*file).Font().Name, "Courier New");
  EXPECT_EQ(HeaderOf(*file).EntryCount(), 1);

  DiaryPlace gone = place;
  gone.path = dir.slash() + "GONE.QBJ";
  EXPECT_TRUE(OpenDiary::EditStoredHeader(gone, kTestKey, env, [](DiaryHeader&) {
                return Status::Ok();
              }).is(err::kFileNotFound));
  EXPECT_FALSE(env.FileExists(gone.path));
}

}  // namespace
}  // namespace qb::test
