// Drafts of today's entry: their bytes, their names, what damage and failed
// writes do to them, and what a found draft may become.

#include <sys/stat.h>

#include <algorithm>

#include "data/draft_file.h"
#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Sorted because a directory listing has no fixed order. Comparing the whole list, not just
// looking for one name, also reveals a temporary file left behind.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  EXPECT_TRUE(Env::Default()->ListDirectory(dir, &names).ok());
  std::sort(names.begin(), names.end());
  return names;
}

// Builds binary strings from numbers, so that zero bytes stay in and no literal has to be split
// around hex escapes.
std::string Bytes(std::initializer_list<int> values) {
  std::string s;
  for (int v : values) s += static_cast<char>(v);
  return s;
}

TEST(DraftBytes, TheDocumentedExample) {
  // Key 3, 1, 4, 1, 5, ...: "05-17-1996Hi" scrambles as a record's content does;
  // its CRC-32 is 0x565675FB.
  const ScrambleKeyValues key = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};
  // The layout is an 8-byte mark, the content length in 4 bytes with the low byte first, the
  // scrambled date and text, and the checksum in 4 bytes, also low byte first: 28 bytes here.
  // Scrambling lowers each character by the key value at its place: '0' is 0x30 and less 3 gives
  // 0x2D, and 'H' in place 11 is 0x48 and less 5 gives 0x43.
  const std::string bytes = EncodeDraft(key, Draft{"05-17-1996", "Hi"});
  EXPECT_EQ(bytes, "QBDRAFT1" + Bytes({12, 0, 0, 0}) +
                       Bytes({0x2D, 0x34, 0x29, 0x30, 0x32, 0x24, 0x2F, 0x33, 0x34, 0x33, 0x43, 0x61}) +
                       Bytes({0xFB, 0x75, 0x56, 0x56}));
}

struct RoundTrip {
  const char* name;
  Draft draft;
};

class DraftRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Checks the file as well as the text: the draft must be readable and writable by its owner alone,
// and writing it must leave nothing else in the directory.
TEST_P(DraftRoundTrip, ReadsBackWhatWasWritten) {
  DiaryFixture fx;
  const std::string path = fx.dir.file("TESTDIAR.drf");
  ASSERT_TRUE(WriteDraft(fx.env, path, kTestKey, GetParam().draft).ok());
  const Result<Draft> read = ReadDraft(fx.env, path, kTestKey);
  ASSERT_TRUE(read.ok());
  const Draft& back = *read;
  EXPECT_EQ(back, GetParam().draft);
  struct stat st {};
  ASSERT_EQ(stat(path.c_str(), &st), 0);
  // The mask drops the file type bits that stat returns along with the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(Names(fx.dir.path()), std::vector<std::string>{"TESTDIAR.drf"});
}

// A line break and the codes 32 to 255, 226 bytes in all. The counter is an int because an 8-bit
// one could never pass 255 and the loop would not end.
std::string AllStorableBytes() {
  std::string s = "\r\n";
  for (int c = 32; c <= 255; ++c) s += static_cast<char>(c);
  return s;
}

// An empty text leaves only the ten characters of the date as content. The spaces at the end of
// "third line" must come back too: a draft stores its exact length and, unlike a diary record, has
// no padding to trim.
INSTANTIATE_TEST_SUITE_P(
    Drafts, DraftRoundTrip,
    ::testing::Values(RoundTrip{"EmptyText", {"03-01-1996", ""}},
                      RoundTrip{"Lines", {"12-31-1999", "first line\r\n\r\nthird line   "}},
                      RoundTrip{"EveryStorableByte", {"02-29-2000", AllStorableBytes()}},
                      RoundTrip{"TheLongestEntry",
                                {"01-01-2024", std::string(EditorMaxLength(kMaxWords), 'w')}}),
    ::qb::test::RowName());

// The second write must replace the file's whole content, not add to it, and must leave a single
// file under the same name.
TEST(DraftFiles, ANewDraftReplacesTheOldOne) {
  DiaryFixture fx;
  const std::string path = fx.dir.file("TESTDIAR.drf");
  ASSERT_TRUE(WriteDraft(fx.env, path, kTestKey, Draft{"03-01-1996", "first"}).ok());
  ASSERT_TRUE(WriteDraft(fx.env, path, kTestKey, Draft{"03-01-1996", "first and more"}).ok());
  const Result<Draft> read = ReadDraft(fx.env, path, kTestKey);
  ASSERT_TRUE(read.ok());
  const Draft& back = *read;
  EXPECT_EQ(back.text, "first and more");
  EXPECT_EQ(Names(fx.dir.path()), std::vector<std::string>{"TESTDIAR.drf"});
}

// A missing draft gives its own code on reading, so callers can tell "no draft" from a damaged
// one. Removing succeeds either way, so no check is needed beforehand.
TEST(DraftFiles, MissingIsNotFoundAndRemovingItSucceeds) {
  DiaryFixture fx;
  const std::string path = fx.dir.file("TESTDIAR.drf");
  EXPECT_EQ(ReadDraft(fx.env, path, kTestKey).code(), err::kFileNotFound);
  EXPECT_TRUE(RemoveDraft(fx.env, path).ok());
  ASSERT_TRUE(WriteDraft(fx.env, path, kTestKey, Draft{"03-01-1996", "x"}).ok());
  EXPECT_TRUE(RemoveDraft(fx.env, path).ok());
  EXPECT_FALSE(Exists(path));
}

TEST(DraftFiles, ATextTheKeyCannotShiftWritesNothing) {
  DiaryFixture fx;
  const std::string path = fx.dir.file("TESTDIAR.drf");
  ASSERT_TRUE(WriteDraft(fx.env, path, kTestKey, Draft{"03-01-1996", "kept"}).ok());
  // The text has to be refused before the old file is touched; otherwise a single bad character
  // would cost the user the last good draft.
  EXPECT_EQ(WriteDraft(fx.env, path, kTestKey, Draft{"03-01-1996", std::string("bell\x01", 5)}).code(),
            err::kIllegalShift);
  const Result<Draft> read = ReadDraft(fx.env, path, kTestKey);
  ASSERT_TRUE(read.ok());
  const Draft& back = *read;
  EXPECT_EQ(back.text, "kept");
}

// The points at which a write is made to fail. Syncing belongs before the rename: the other way
// round, a crash could leave the draft's name on a file whose bytes never reached the disk.
enum class Step { kWrite, kSync, kRename };

struct FailedWrite {
  const char* name;
  Step step;
  int code;
};

class DraftWriteFailure : public ::testing::TestWithParam<FailedWrite> {};

// A draft that cannot be written completely never takes the old one's place,
// and leaves no temporary file behind.
TEST_P(DraftWriteFailure, KeepsTheOldDraftWhole) {
  DiaryFixture fx;
  const std::string path = fx.dir.file("TESTDIAR.drf");
  ASSERT_TRUE(WriteDraft(fx.env, path, kTestKey, Draft{"03-01-1996", "old draft"}).ok());
  // The fault is set only after the old draft is in place, so it strikes the second WriteDraft and
  // not the one that prepares the test.
  switch (GetParam().step) {
    case Step::kWrite:
      fx.env.FailNthWrite(1, GetParam().code);
      break;
    case Step::kSync:
      fx.env.FailNthSync(1, GetParam().code);
      break;
    case Step::kRename:
      fx.env.FailNthRename(1, GetParam().code);
      break;
  }
  // The code of the failed step must reach the caller unchanged, not as a general write error.
  EXPECT_EQ(WriteDraft(fx.env, path, kTestKey, Draft{"03-01-1996", "new draft"}).code(), GetParam().code);
  const Result<Draft> read = ReadDraft(fx.env, path, kTestKey);
  ASSERT_TRUE(read.ok());
  const Draft& back = *read;
  EXPECT_EQ(back.text, "old draft");
  EXPECT_EQ(Names(fx.dir.path()), std::vector<std::string>{"TESTDIAR.drf"});
}

INSTANTIATE_TEST_SUITE_P(Steps, DraftWriteFailure,
                         ::testing::Values(FailedWrite{"DiskFullWriting", Step::kWrite, err::kDiskFull},
                                           FailedWrite{"IOErrorSyncing", Step::kSync, err::kDeviceIO},
                                           FailedWrite{"RenameRefused", Step::kRename,
                                                       err::kPermissionDenied}),
                         ::qb::test::RowName());

// The damage is a plain function pointer, which a lambda without captures converts to; each one
// changes the encoded bytes in place.
struct Damage {
  const char* name;
  void (*damage)(std::string& bytes);
  int code;
};

class DamagedDraft : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedDraft, IsRefusedWithItsNumber) {
  // The content is 10 + 12 = 22 characters, so the draft has 8 + 4 + 22 + 4 = 38 bytes and the
  // content starts at byte 12.
  std::string bytes = EncodeDraft(kTestKey, Draft{"03-01-1996", "a day's text"});
  GetParam().damage(bytes);
  EXPECT_EQ(DecodeDraft(kTestKey, bytes).code(), GetParam().code);
}

// The mark and the exact size give one error, a wrong checksum another. Setting byte 9, the second
// byte of the length, to 1 raises it from 22 to 278, far past the end. Byte 20 lies in the date:
// adding 1 still unscrambles but fails the checksum, while 0xFF cannot be raised by the key within
// a byte. That this gives the shift error shows that unscrambling comes before the checksum is
// compared.
INSTANTIATE_TEST_SUITE_P(
    Damages, DamagedDraft,
    ::testing::Values(Damage{"Empty", [](std::string& b) { b.clear(); }, err::kInputPastEnd},
                      Damage{"CutShort", [](std::string& b) { b.resize(b.size() - 1); }, err::kInputPastEnd},
                      Damage{"BytesAfterIt", [](std::string& b) { b += 'x'; }, err::kInputPastEnd},
                      Damage{"NotADraft", [](std::string& b) { b[0] = 'X'; }, err::kInputPastEnd},
                      Damage{"LengthPastTheEnd", [](std::string& b) { b[9] = 1; }, err::kInputPastEnd},
                      Damage{"AChangedTextByte", [](std::string& b) { ++b[20]; }, err::kDeviceIO},
                      Damage{"AChangedChecksum", [](std::string& b) { ++b.back(); }, err::kDeviceIO},
                      Damage{"DoesNotUnscramble", [](std::string& b) { b[20] = '\xFF'; },
                             err::kIllegalShift}),
    ::qb::test::RowName());

// One changed key value still unscrambles to something, only to the wrong text. This is noticed
// because the checksum covers the plain content; one over the scrambled bytes would match under
// any key.
TEST(DamagedDraft, AnotherInstallationsKeyIsNoticed) {
  ScrambleKeyValues other = kTestKey;
  // Picks a value that is sure to differ from the old one.
  other[0] = other[0] == 1 ? 2 : 1;
  EXPECT_EQ(DecodeDraft(other, EncodeDraft(kTestKey, Draft{"03-01-1996", "text"})).code(), err::kDeviceIO);
}

// The draft takes the diary's file name with the extension replaced, or added if there is none, so
// each diary has a draft of its own beside it. DraftPath puts AppPath directly in front, which is
// why the path here ends in a slash.
TEST(DraftNames, FollowTheDiaryFileName) {
  EXPECT_EQ(DraftFileName("JOHNSMIT.QBJ"), "JOHNSMIT.drf");
  EXPECT_EQ(DraftFileName("A.QBJ"), "A.drf");
  EXPECT_EQ(DraftFileName("NODOT"), "NODOT.drf");
  OpenDiaryState s;
  s.AppPath = "/home/jo/Quillbook/";
  s.Row(2).DiaryFileName = "SECOND.QBJ";
  EXPECT_EQ(DraftPath(s, 2), "/home/jo/Quillbook/SECOND.drf");
}

// One found draft and the state of the diary it meets; the last field is the expected decision.
struct FateCase {
  const char* name;
  std::string draft_date;
  std::string draft_text;
  // With 0 entries there is no last entry to compare with, whatever the fields after it hold.
  int entry_count;
  std::string last_entry_date;
  std::string today_text;
  std::string last_entry_text;
  DraftFate fate;
};

class DraftFates : public ::testing::TestWithParam<FateCase> {};

// Today is March 10th, 1996.
TEST_P(DraftFates, DependOnItsDayAndWhatTheDiaryHolds) {
  // Today is fixed by Mar(10), so the result does not depend on the clock.
  const FateCase& c = GetParam();
  EXPECT_EQ(DecideDraftFate(Draft{c.draft_date, c.draft_text}, Mar(10), c.entry_count, c.last_entry_date,
                            c.today_text, c.last_entry_text),
            c.fate);
}

// A draft of today stays today's unless its text equals the stored one apart from outer spaces, as
// " typed  " equals "typed". An earlier day can still get its own entry only if it comes after the
// last one, or if the diary is empty: March 8th after March 5th. If the last entry is of the same
// day, an equal text is already stored and a different one goes into today's, as does a draft from
// before the last entry. A draft dated after today also goes into today's text.
INSTANTIATE_TEST_SUITE_P(Cases, DraftFates,
                         ::testing::Values(FateCase{"TodayNotStored", "03-10-1996", "typed", 2, "03-09-1996",
                                                    "", "yesterday", DraftFate::kToday},
                                           FateCase{"TodayChanged", "03-10-1996", "typed more", 3,
                                                    "03-10-1996", "typed", "typed", DraftFate::kToday},
                                           FateCase{"TodayStored", "03-10-1996", " typed  ", 3, "03-10-1996",
                                                    "typed", "typed", DraftFate::kAlreadyStored},
                                           FateCase{"TodayInANewDiary", "03-10-1996", "typed", 0,
                                                    "03-10-1996", "", "", DraftFate::kToday},
                                           FateCase{"EarlierDayAfterTheLast", "03-08-1996", "lost", 2,
                                                    "03-05-1996", "", "old", DraftFate::kEarlierDay},
                                           FateCase{"EarlierDayOfANewDiary", "03-08-1996", "lost", 0, "", "",
                                                    "", DraftFate::kEarlierDay},
                                           FateCase{"EarlierDayStored", "03-08-1996", "lost", 2, "03-08-1996",
                                                    "", "lost", DraftFate::kAlreadyStored},
                                           FateCase{"EarlierDayNowPermanent", "03-08-1996", "lost and more",
                                                    2, "03-08-1996", "", "lost", DraftFate::kIntoToday},
                                           FateCase{"EarlierDayBeforeTheLast", "03-08-1996", "lost", 2,
                                                    "03-09-1996", "", "later", DraftFate::kIntoToday},
                                           FateCase{"EarlierDayWhileTodayIsStored", "03-08-1996", "lost", 2,
                                                    "03-10-1996", "today", "today", DraftFate::kIntoToday},
                                           FateCase{"ALaterDay", "03-11-1996", "ahead", 1, "03-05-1996", "",
                                                    "old", DraftFate::kIntoToday}),
                         ::qb::test::RowName());

// A text of today made only of spaces and line breaks counts as empty and is dropped, so the draft
// does not start below blank lines. Otherwise the spaces at its end go, and two line breaks make
// the empty line.
TEST(DraftJoin, PutsTheDraftAfterTodaysTextWithAnEmptyLine) {
  EXPECT_EQ(JoinDraftToToday("", "draft"), "draft");
  EXPECT_EQ(JoinDraftToToday("  \r\n ", "draft"), "draft");
  EXPECT_EQ(JoinDraftToToday("today  ", "draft"), "today\r\n\r\ndraft");
}

}  // namespace
}  // namespace qb::test
