// Damaged files: check names each problem on its own line, and no command
// crashes, hangs or reads without bound, whatever the bytes.

#include <sys/stat.h>

#include <filesystem>
#include <random>

#include "support/table_rows.h"
#include "tool/tool_fixture.h"
#include "tool_messages.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

namespace msg = tool::msg;
namespace problem = tool::msg::problem;
using indep::Diary;
using indep::Entry;
using indep::Registry;
using indep::Row;

// At 100 words each diary record takes 816 bytes: a two-byte length field and up to 814 bytes of
// content. Record n starts at L * (n - 1) and record 1 is the header, so L + 2 is the first
// content byte of the first entry. The offsets in the cases below are built from that.
constexpr int L = indep::RecordLength(100);  // 816

// With one row the registry has 32 lines: 27 of key, settings and the like, four for the row (file
// name, owner, password code, words) and a closing line of spaces. The line numbers expected below
// hang on this layout.
Registry BaseRegistry() {
  return Registry{.key = kMixedKey, .rows = {Row{"BASE.QBJ", "Base", "", 100}}};
}

// Three entries in ascending order make four records, header included, or 4 * 816 = 3264 bytes.
// The words value has to agree with the registry row, or check would report more than the damage
// under test.
Diary BaseDiary() {
  return Diary{.words = 100,
               .entries = {Entry{"01-05-1996", "first entry text"}, Entry{"02-29-1996", "second entry"},
                           Entry{"12-31-1999", "third"}}};
}

enum class Kind { kBytes, kMissing, kDirectory, kFifo };

// Starts out as a sound pair of files, which a case then damages in place. With a kind other than
// kBytes the matching bytes are not written at all.
struct Files {
  std::string registry = indep::RegistryBytes(BaseRegistry());
  std::string diary = indep::DiaryBytes(kMixedKey, BaseDiary());
  Kind registry_kind = Kind::kBytes;
  Kind diary_kind = Kind::kBytes;
};

// Keeps the first n lines of registry bytes.
void KeepLines(std::string& bytes, int n) {
  // `at` ends up just past the nth line end, so that CRLF is kept and n = 0 leaves nothing. The
  // text must hold at least n CRLF pairs: a find that fails gives npos, and npos + 2 wraps round
  // to 1.
  size_t at = 0;
  for (int i = 0; i < n; ++i) at = bytes.find("\r\n", at) + 2;
  bytes.resize(at);
}

// Replaces line n (from 1) of registry bytes.
void ReplaceLine(std::string& bytes, int n, const std::string& text) {
  size_t start = 0;
  for (int i = 1; i < n; ++i) start = bytes.find("\r\n", start) + 2;
  // Only the text in front of the line end is exchanged. The CRLF stays, so later lines keep their
  // numbers however long the new text is, as long as it holds no line break itself.
  bytes.replace(start, bytes.find("\r\n", start) - start, text);
}

std::string RandomBytes(size_t n, unsigned seed) {
  // The C++ standard fixes what mt19937 yields for a seed, so the same n and seed give the same
  // bytes on every platform.
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (char& c : s) c = static_cast<char>(gen() & 0xFF);
  return s;
}

Diary WithEntries(std::vector<Entry> entries) {
  Diary d = BaseDiary();
  d.entries = std::move(entries);
  return d;
}

std::string DiaryWith(const Diary& d) {
  return indep::DiaryBytes(kMixedKey, d);
}
// The change is a plain function pointer, so a lambda passed here must not capture anything. It
// edits the registry before the bytes are made, which keeps the scrambling and the line layout
// consistent around the bad value.
std::string RegistryWith(void (*change)(Registry&)) {
  Registry r = BaseRegistry();
  change(r);
  return indep::RegistryBytes(r);
}

// The base diary with header positions from..to replaced by `value`, padded
// to the field's width; a negative `length` stores only that much of it.
std::string DiaryWithHeader(int from, int to, const std::string& value, int length = -1) {
  const Diary d = BaseDiary();
  std::string content = indep::HeaderContent(d);
  std::string field = value;
  // The resize works both ways: it pads a short value with spaces and cuts one that is longer than
  // the field.
  field.resize(static_cast<size_t>(to - from + 1), ' ');
  // Positions count from 1, include both ends and leave out the length field. For 65 to 69 the
  // field is five characters from index 64, and "10pt" goes in as "10pt " with one space.
  content.replace(static_cast<size_t>(from - 1), field.size(), field);
  if (length >= 0) content.resize(static_cast<size_t>(length));
  std::string bytes = DiaryWith(d);
  // The header is scrambled again as a whole record and takes the place of the first L bytes, so
  // the entries behind it keep their offsets.
  bytes.replace(0, L, indep::Record(kMixedKey, content, L));
  return bytes;
}

// Expected lines of check.
const std::string kDiaryName = "BASE.QBJ (row 1)";
// D, DR, RG and R build the expected lines with the tool's own message functions. The cases
// therefore pin which problem is found, where and in what order, and leave the wording free to
// change.
std::string D(const std::string& what) {
  return problem::Line(kDiaryName, what);
}
std::string DR(int record, const std::string& what) {
  return problem::Line(kDiaryName + ": " + problem::AtRecord(record), what);
}
std::string RG(const std::string& what) {
  return problem::Line("GenInfo.qbg", what);
}
std::string R(int line, const std::string& what) {
  return problem::Line("GenInfo.qbg: " + problem::AtLine(line), what);
}

// A case with this value leaves the text of the output open, for damage whose exact list of
// problems is not worth spelling out. Its exit code is still compared.
constexpr const char* kAnyOutput = "*";

// Both members are function pointers, so the lambdas in the table cannot capture. The expected
// text is put together when a test runs, not during static initialisation.
struct Corruption {
  const char* name;
  void (*damage)(Files&);
  int check_exit;
  std::string (*check_out)();  // exact standard output of check, or kAnyOutput
};

// Three entries need four records, so in a file cut to three whole records the count of 3 already
// points past the end. A length field of L - 1 is one more than fits behind its own two bytes.
// Incrementing a stored byte moves the plain character up by one: '-' becomes '.', and month 01
// becomes 11, which leaves the untouched 02-29-1996 behind it out of order. The \xFF lands in the
// text, two bytes past the ten of the date, and still spoils the whole record.
const Corruption kCorruptions[] = {
    // --- the diary file's size
    {"DiaryEmpty", [](Files& f) { indep::ShrinkTo(f.diary, 0); }, 1, [] { return D(problem::EmptyFile()); }},
    {"DiaryCutInsideTheFirstLengthField", [](Files& f) { indep::ShrinkTo(f.diary, 1); }, 1,
     [] { return D(problem::SizeNotMultiple(1, L)) + DR(1, problem::RecordCut()); }},
    {"DiaryCutInTheMiddleOfRecord3", [](Files& f) { indep::ShrinkTo(f.diary, 2 * L + 400); }, 1,
     [] { return D(problem::SizeNotMultiple(2 * L + 400, L)) + DR(1, problem::CountBeyondFile(3, 2)); }},
    {"DiaryCutAtARecordBoundary", [](Files& f) { indep::ShrinkTo(f.diary, 3 * L); }, 1,
     [] { return DR(1, problem::CountBeyondFile(3, 3)); }},
    {"DiaryWithAByteTooMany", [](Files& f) { f.diary += 'x'; }, 1,
     [] { return D(problem::SizeNotMultiple(4 * L + 1, L)); }},
    // --- length fields
    {"HeaderLengthFieldBeyondTheRecord", [](Files& f) { indep::SetLengthField(f.diary, L, 1, L - 1); }, 1,
     [] { return DR(1, problem::LengthFieldTooLong(L - 1, L)); }},
    {"HeaderLengthFieldAtItsLargest", [](Files& f) { indep::SetLengthField(f.diary, L, 1, 0xFFFF); }, 1,
     [] { return DR(1, problem::LengthFieldTooLong(0xFFFF, L)); }},
    {"EntryLengthFieldBeyondTheRecord", [](Files& f) { indep::SetLengthField(f.diary, L, 3, L - 1); }, 1,
     [] { return DR(3, problem::LengthFieldTooLong(L - 1, L)); }},
    {"EntryLengthFieldZero", [](Files& f) { indep::SetLengthField(f.diary, L, 2, 0); }, 1,
     [] { return DR(2, problem::BadDate("")); }},
    {"EntryLengthFieldShorterThanTheDate", [](Files& f) { indep::SetLengthField(f.diary, L, 2, 5); }, 1,
     [] { return DR(2, problem::BadDate("01-05")); }},
    // --- single bytes
    {"IncrementByteOfADateSeparator", [](Files& f) { indep::IncrementByte(f.diary, L + 2 + 2); }, 1,
     [] { return DR(2, problem::BadDate("01.05-1996")); }},
    {"IncrementByteOfAMonth", [](Files& f) { indep::IncrementByte(f.diary, L + 2 + 0); }, 1,
     [] { return DR(3, problem::DateNotAscending("02-29-1996", "11-05-1996")); }},
    {"IncrementByteOfTheHeaderPassword", [](Files& f) { indep::IncrementByte(f.diary, 2 + 5); }, 1,
     [] { return DR(1, problem::HeaderPasswordMismatch()); }},
    {"IncrementByteOfTheEntryCount", [](Files& f) { indep::IncrementByte(f.diary, 2 + 1); }, 1,
     [] { return DR(1, problem::CountBeyondFile(4, 4)); }},
    {"AByteThatDoesNotUnscramble", [](Files& f) { f.diary[L + 2 + 12] = '\xFF'; }, 1,
     [] { return DR(2, problem::RecordDoesNotUnscramble()); }},
    // --- header fields
    {"EntryCount99999",
     [](Files& f) {
       Diary d = BaseDiary();
       // count_field replaces the number in the header while the three entries stay. 99999 is
       // wrong twice, above the header's limit and beyond the four records of the file, and check
       // gives each its own line.
       d.count_field = "99999";
       f.diary = DiaryWith(d);
     },
     1,
     [] { return DR(1, problem::HeaderCountTooLarge(99999)) + DR(1, problem::CountBeyondFile(99999, 4)); }},
    {"EntryCountNotANumber",
     [](Files& f) {
       Diary d = BaseDiary();
       // Text that is not a number cannot be compared with the size of the file, so one line is
       // expected here and no complaint about the count going beyond the file.
       d.count_field = "abc";
       f.diary = DiaryWith(d);
     },
     1, [] { return DR(1, problem::HeaderCountDamaged("abc")); }},
    {"EntryCountNegative",
     [](Files& f) {
       Diary d = BaseDiary();
       d.count_field = "-2";
       f.diary = DiaryWith(d);
     },
     1, [] { return DR(1, problem::HeaderCountNegative(-2)); }},
    {"HeaderWordsDiffer",
     [](Files& f) {
       Diary d = BaseDiary();
       // The record length follows from the registry's 100 words, so the entries are still found
       // where they lie and only the header's own figure is reported.
       d.header_words = 250;
       f.diary = DiaryWith(d);
     },
     1, [] { return DR(1, problem::HeaderWordsMismatch("250", 100)); }},
    {"TooManyBookmarks",
     [](Files& f) {
       Diary d = BaseDiary();
       // The marks all point at record 2, a real entry, so their number is the one thing left to
       // report.
       for (int i = 0; i < 28; ++i) d.bookmarks.push_back({"mark " + std::to_string(i), 2});
       f.diary = DiaryWith(d);
     },
     1, [] { return DR(1, problem::TooManyBookmarks(28)); }},
    // --- the font and bookmark fields, which the program reads as looks only
    {"HeaderShorterThanItsFields", [](Files& f) { f.diary = DiaryWithHeader(1, 1, " ", 60); }, 1,
     [] { return DR(1, problem::HeaderTooShort(60)); }},
    {"FontSizeNotASize", [](Files& f) { f.diary = DiaryWithHeader(65, 69, "10pt"); }, 1,
     [] { return DR(1, problem::HeaderFieldNotOfItsForm("font size", "10pt", "a size")); }},
    {"FractionalFontSizeIsSound", [](Files& f) { f.diary = DiaryWithHeader(65, 69, "10.5"); }, 0,
     [] { return std::string(); }},
    {"ItalicNeitherTrueNorFalse", [](Files& f) { f.diary = DiaryWithHeader(75, 79, "-1"); }, 1,
     [] { return DR(1, problem::HeaderFieldNotOfItsForm("italic setting", "-1", "True or False")); }},
    {"ColourBeyondWhite", [](Files& f) { f.diary = DiaryWithHeader(90, 99, "16777216"); }, 1,
     [] { return DR(1, problem::HeaderFieldNotOfItsForm("text colour", "16777216", "a colour")); }},
    {"BookmarkCut",
     [](Files& f) {
       Diary d = BaseDiary();
       d.bookmarks = {{"one", 2}, {"two", 3}};
       std::string content = indep::HeaderContent(d);
       // A bookmark takes 25 characters, 20 of name and 5 of record number. Two take 50, and the
       // cut leaves 40: one whole bookmark and 15 characters of the next.
       content.resize(content.size() - 10);
       f.diary = DiaryWith(d).replace(0, L, indep::Record(kMixedKey, content, L));
     },
     1, [] { return DR(1, problem::BookmarksCut(40)); }},
    // Bookmarks that name no entry are warned of, and the file still passes:
    // entries that move leave bookmarks as they were.
    {"BookmarkAtTheHeader",
     [](Files& f) {
       Diary d = BaseDiary();
       // Record 1 is the header, so a bookmark on it names no entry. The warning gives the
       // bookmark's place in the list, 2 for "top".
       d.bookmarks = {{"first", 2}, {"top", 1}};
       f.diary = DiaryWith(d);
     },
     0, [] { return DR(1, problem::BookmarkNotAnEntry(2, "top", 1)); }},
    {"BookmarkPastTheLastEntry",
     [](Files& f) {
       Diary d = BaseDiary();
       // Entries lie in records 2 to 4. The sound bookmark on 4 beside the one on 5 pins the limit
       // exactly.
       d.bookmarks = {{"far", 5}, {"last", 4}};
       f.diary = DiaryWith(d);
     },
     0, [] { return DR(1, problem::BookmarkPastLastEntry(1, "far", 5, 4)); }},
    {"BookmarksOnTheLastEntryAndTheCurrentDayPass",
     [](Files& f) {
       Diary d = BaseDiary();
       // Record number 0 names no record but stands for the current day, so it must not be taken
       // for a bookmark that points outside the entries.
       d.bookmarks = {{"last", 4}, {"today", 0}};
       f.diary = DiaryWith(d);
     },
     0, [] { return std::string(); }},
    {"BookmarkRecordNotANumber",
     [](Files& f) {
       Diary d = BaseDiary();
       d.bookmarks = {{"one", 2}};
       std::string content = indep::HeaderContent(d);
       // The colour field ends at position 99, so the first bookmark starts at index 99. Its name
       // fills 20 characters, which puts the record number in the five from index 119. The two
       // spaces after "two" keep that width.
       content.replace(119, 5, "two  ");
       f.diary = DiaryWith(d).replace(0, L, indep::Record(kMixedKey, content, L));
     },
     1,
     [] {
       return DR(1, problem::HeaderFieldNotOfItsForm("record number of bookmark 1", "two", "a whole number"));
     }},
    // --- entries
    {"DatesOutOfOrder",
     [](Files& f) {
       // The problem is named at the record that breaks the order, with its own date first and the
       // one before it second. Record 4 is later than record 3, so no second line follows.
       f.diary = DiaryWith(WithEntries({{"02-29-1996", "b"}, {"01-05-1996", "a"}, {"12-31-1999", "c"}}));
     },
     1, [] { return DR(3, problem::DateNotAscending("01-05-1996", "02-29-1996")); }},
    {"TwoEntriesOfOneDay",
     [](Files& f) {
       // Dates must rise strictly: a day may have one entry, and an equal date counts as out of
       // order.
       f.diary = DiaryWith(WithEntries({{"01-05-1996", "a"}, {"01-05-1996", "b"}, {"12-31-1999", "c"}}));
     },
     1, [] { return DR(3, problem::DateNotAscending("01-05-1996", "01-05-1996")); }},
    {"AnImpossibleDate",
     [](Files& f) {
       // 1996 is a leap year, and the base diary's 02-29-1996 passes. The day after it in the same
       // month does not exist.
       f.diary = DiaryWith(WithEntries({{"02-30-1996", "a"}}));
     },
     1, [] { return DR(2, problem::BadDate("02-30-1996")); }},
    {"ADiaryOfRandomBytes", [](Files& f) { f.diary = RandomBytes(5 * L, 7); }, 1,
     [] { return std::string(kAnyOutput); }},
    {"ADiaryWrittenWithAnotherKey", [](Files& f) { f.diary = indep::DiaryBytes(kRisingKey, BaseDiary()); }, 1,
     [] { return std::string(kAnyOutput); }},
    {"DiaryMissing", [](Files& f) { f.diary_kind = Kind::kMissing; }, 1,
     [] { return D(problem::DiaryUnreadable(msg::Reason(53))); }},
    {"DiaryIsADirectory", [](Files& f) { f.diary_kind = Kind::kDirectory; }, 1,
     [] { return D(problem::DiaryUnreadable(msg::ReasonNotRegular())); }},
    {"DiaryIsAFifo", [](Files& f) { f.diary_kind = Kind::kFifo; }, 1,
     [] { return D(problem::DiaryUnreadable(msg::ReasonNotRegular())); }},
    // --- the registry
    {"RegistryEmpty", [](Files& f) { indep::ShrinkTo(f.registry, 0); }, 1,
     [] { return RG(problem::RegistryEnds(0, 27)); }},
    {"RegistryCutInTheKey", [](Files& f) { KeepLines(f.registry, 12); }, 1,
     [] { return RG(problem::RegistryEnds(12, 27)); }},
    {"RegistryCutAfterTheSettings", [](Files& f) { KeepLines(f.registry, 25); }, 1,
     [] { return RG(problem::RegistryEnds(25, 27)); }},
    // Cut inside the closing line of spaces: every value is there, but the
    // file is not whole.
    {"RegistryCutTo200Bytes", [](Files& f) { indep::ShrinkTo(f.registry, 200); }, 1,
     [] { return R(32, problem::ClosingLineCut()); }},
    {"RegistryCutInTheMiddleOfARow", [](Files& f) { KeepLines(f.registry, 29); }, 1,
     [] { return RG(problem::RegistryEnds(29, 31)); }},
    {"HugeDiaryCount",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.diary_count = 99999; }); }, 1,
     [] {
       // The count is held at its limit of 10 when the needed lines are worked out: 27 + 10 * 4 =
       // 67, against the 32 lines there are. A count taken at its word would ask for hundreds of
       // thousands.
       return R(22, problem::OutOfRange("the diary count", 99999, "0..10")) +
              RG(problem::RegistryEnds(32, 67));
     }},
    {"NegativeDiaryCount",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.diary_count = -1; }); }, 1,
     [] { return R(22, problem::OutOfRange("the diary count", -1, "0..10")); }},
    {"KeyValueNotAMultipleOfTheFactor", [](Files& f) { ReplaceLine(f.registry, 1, " 31"); }, 1,
     [] {
       // One bad value makes the whole key unusable. Nothing scrambled can be read without it, so
       // the output ends here and says nothing of the rows or the diary.
       return R(1, problem::BadKeyValue(" 31", indep::KeyStorageFactor())) + RG(problem::KeyUnusable());
     }},
    {"KeyValueZero", [](Files& f) { ReplaceLine(f.registry, 5, " 0"); }, 1,
     [] { return R(5, problem::BadKeyValue(" 0", indep::KeyStorageFactor())) + RG(problem::KeyUnusable()); }},
    {"KeyValueEleven",
     [](Files& f) { ReplaceLine(f.registry, 20, indep::Signed(11 * indep::KeyStorageFactor())); }, 1,
     [] {
       // Zero and eleven times the factor are both whole multiples of it. These two cases show
       // that the value behind the factor has bounds of its own, besides being divisible.
       return R(20, problem::BadKeyValue(indep::Signed(11 * indep::KeyStorageFactor()),
                                         indep::KeyStorageFactor())) +
              RG(problem::KeyUnusable());
     }},
    {"KeyLineNotANumber", [](Files& f) { ReplaceLine(f.registry, 2, "abc"); }, 1,
     [] {
       return R(2, problem::BadKeyValue("abc", indep::KeyStorageFactor())) + RG(problem::KeyUnusable());
     }},
    {"ARegistryLineThatDoesNotUnscramble", [](Files& f) { ReplaceLine(f.registry, 29, "\xFF\xFF"); }, 1,
     [] { return R(29, problem::DoesNotUnscramble()); }},
    {"WordsSettingOutOfRange",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.rows[0].words = 99; }); }, 1,
     [] {
       // The length of a record depends on the words setting. With a setting out of range check
       // cannot tell where records begin, so it says that the diary was not checked instead of
       // listing problems that follow from the wrong length.
       return R(31, problem::OutOfRange("row 1: the words setting", 99, "100..1875")) +
              D(problem::DiaryNotChecked(problem::RegistryWordsDamaged()));
     }},
    {"PasswordCodeInLowerCase",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.rows[0].password_code = "abc"; }); }, 1,
     [] { return R(30, problem::RowPasswordNotUpper(1)) + DR(1, problem::HeaderPasswordMismatch()); }},
    {"PasswordCodeTooLong",
     [](Files& f) {
       // The code is all capitals, so its length is the only fault of the row. The diary's header
       // was written without a password and now disagrees with the registry, which gives the
       // second line.
       f.registry = RegistryWith([](Registry& r) { r.rows[0].password_code = "ABCDEFGHIJKLMNOP"; });
     },
     1, [] { return R(30, problem::RowPasswordTooLong(1, 16)) + DR(1, problem::HeaderPasswordMismatch()); }},
    {"FileNameLeavesTheDirectory",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.rows[0].file_name = "../BASE.QBJ"; }); }, 1,
     [] {
       // This line is put together by hand because D would name BASE.QBJ, and check names the
       // diary as the row does. The reason given is the name itself, not a file that could not be
       // found.
       return R(28, problem::RowFileNameNotPlain(1, "../BASE.QBJ")) +
              problem::Line("../BASE.QBJ (row 1)", problem::DiaryUnreadable(msg::ReasonNotPlainName()));
     }},
    {"EmptyOwnerName",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.rows[0].owner_name = ""; }); }, 1,
     [] { return R(29, problem::RowOwnerEmpty(1)); }},
    {"CurrentDiaryBeyondTheRows",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.current_diary = 5; }); }, 1,
     [] { return R(23, problem::OutOfRange("the current diary", 5, "0..1")); }},
    {"BackupFlagSeven",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.backup_on_exit = 7; }); }, 1,
     [] { return R(21, problem::OutOfRange("the back-up setting", 7, "0..1")); }},
    {"ARegistryOfRandomBytes", [](Files& f) { f.registry = RandomBytes(4096, 11); }, 1,
     [] { return std::string(kAnyOutput); }},
    {"LoneLineFeedsStillEndLines",
     [](Files& f) {
       std::string lf;
       for (size_t i = 0; i < f.registry.size(); ++i) {
         // Drops a CR only where an LF follows, so a lone CR would be kept. At the last byte
         // compare sees a single character, which never equals the pair.
         if (f.registry.compare(i, 2, "\r\n") != 0) lf += f.registry[i];
       }
       f.registry = lf;
     },
     0, [] { return std::string(); }},
    {"RegistryIsADirectory", [](Files& f) { f.registry_kind = Kind::kDirectory; }, 2,
     [] { return std::string(); }},
    {"RegistryIsAFifo", [](Files& f) { f.registry_kind = Kind::kFifo; }, 2, [] { return std::string(); }},
    {"RegistryFarTooLarge", [](Files& f) { f.registry += std::string(2 << 20, ' '); }, 1,
     [] { return RG(problem::RegistryOversized()); }},
    {"DiaryCountTooSmall",
     [](Files& f) { f.registry = RegistryWith([](Registry& r) { r.diary_count = 0; }); }, 1,
     [] { return R(28, problem::ClosingLineNotSpaces()); }},
    {"ClosingLineMissing", [](Files& f) { KeepLines(f.registry, 31); }, 1,
     [] { return RG(problem::ClosingLineMissing()); }},
};

class Corrupted : public ToolTest, public ::testing::WithParamInterface<Corruption> {
 protected:
  void SetUp() override {
    // Every case starts from new, sound files, so damage does not carry over from one case to the
    // next.
    Files files;
    GetParam().damage(files);
    Place(RegistryPath(), files.registry_kind, files.registry);
    // The file is placed under the base registry's name for it, even when a case changes the name
    // in the row. Such a case tests the name, not a file that is absent.
    Place(dir_.file("BASE.QBJ"), files.diary_kind, files.diary);
  }

  // Has to return void, because ASSERT_EQ leaves the function with a plain return.
  static void Place(const std::string& path, Kind kind, const std::string& bytes) {
    switch (kind) {
      case Kind::kBytes:
        WriteFile(path, bytes);
        break;
      case Kind::kMissing:
        break;
      case Kind::kDirectory:
        std::filesystem::create_directory(path);
        break;
      case Kind::kFifo:
        // A plain open of a FIFO for reading waits until someone opens it for writing, and nobody
        // does here. A command that opens the path before asking what kind of file it is would
        // hang until the time limit.
        ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
        break;
    }
  }
};

TEST_P(Corrupted, CheckNamesEachProblem) {
  const ToolRun run = Tool({"check"}, {.timeout_ms = 10000});
  // A run that hung or died from a signal ends the test at once, since its exit code and output
  // would tell nothing about the checks below.
  ASSERT_FALSE(run.timed_out);
  ASSERT_EQ(run.signal, 0);
  EXPECT_EQ(run.exit_code, GetParam().check_exit) << Describe(run) << run.out;
  const std::string expected = GetParam().check_out();
  if (expected != kAnyOutput) {
    EXPECT_EQ(run.out, expected);
  }
  if (run.exit_code == 2) {
    EXPECT_EQ(run.out, "");
    // Status 2 means that the registry could not be read at all, unlike status 1 for one that was
    // read and found damaged. The message is built with an empty reason and compared over its
    // first 40 characters, so the reason itself is left open.
    EXPECT_TRUE(run.err.starts_with(msg::RegistryUnreadable(RegistryPath(), "").substr(0, 40))) << run.err;
  } else {
    EXPECT_EQ(run.err, "");
    // Status 1 must come with at least one named problem. For the cases that accept any output
    // this is the only demand on the text.
    EXPECT_FALSE(run.out.empty() && run.exit_code == 1);
  }
}

TEST_P(Corrupted, ListAndDumpEndCleanly) {
  // The table gives expected output for check alone, so these two commands are held to rules that
  // fit every case: they end in time, without a signal, with a known status and a well-formed
  // message.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"list"}, {"dump", "1"}}) {
    const ToolRun run = Tool(args, {.timeout_ms = 10000});
    ASSERT_FALSE(run.timed_out) << args[0];
    ASSERT_EQ(run.signal, 0) << args[0];
    // A damaged password code makes dump refuse every password (status 3).
    const bool refused = args[0] == "dump" && run.exit_code == 3;
    EXPECT_TRUE(run.exit_code == 0 || run.exit_code == 2 || refused) << args[0] << ": " << Describe(run);
    // Whatever went wrong is said in a sentence, one per line.
    EXPECT_TRUE(run.err.empty() || (run.err.starts_with("quillbook-tool: ") && run.err.ends_with(".\n")))
        << run.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, Corrupted, ::testing::ValuesIn(kCorruptions), ::qb::test::RowName());

// A diary damaged throughout: the first 50 problems are listed, the rest counted.
// Records past the entry count are what an erased last entry, or a stop
// between a new record and the header that counts it, leave: check accepts
// them. Part of a record at the end is named as such.
TEST_F(ToolTest, CheckAcceptsWholeRecordsPastTheCountAndNamesAPartialOneAtTheEnd) {
  // Dated after the last entry, so it would be a sound fourth entry if the header counted it. The
  // count alone makes it a leftover.
  const std::string stray = indep::Record(kMixedKey, "03-09-2000never counted", L);
  struct Row {
    const char* name;
    std::string tail;
    int exit_code;
    std::string out;
  } rows[] = {
      {"one whole record past the count", stray, 0, ""},
      {"two whole records past the count", stray + stray, 0, ""},
      {"a record of spaces past the count", indep::Record(kMixedKey, "", L), 0, ""},
      {"part of a record at the end", stray.substr(0, 700), 1, D(problem::SizeNotMultiple(4 * L + 700, L))},
      {"a whole record and part of another", stray + stray.substr(0, 2), 1,
       D(problem::SizeNotMultiple(5 * L + 2, L))},
  };
  WriteRegistry(BaseRegistry());
  for (const Row& r : rows) {
    // The tail starts at 4 * L, behind the header and three entries. With 700 bytes of it the file
    // has 3264 + 700 = 3964 bytes.
    WriteFile(dir_.file("BASE.QBJ"), DiaryWith(BaseDiary()) + r.tail);
    const ToolRun run = Tool({"check"});
    EXPECT_EQ(run.exit_code, r.exit_code) << r.name << Describe(run);
    EXPECT_EQ(run.out, r.out) << r.name;
  }
  // The expectations above come from the same function the tool uses, so a mistake inside it would
  // agree with itself. This pins its words and its sum: 3964 = 4 * 816 + 700.
  EXPECT_NE(
      problem::SizeNotMultiple(4 * L + 700, L).find("partial record of 700 bytes after 4 whole records"),
      std::string::npos);
}

TEST_F(ToolTest, CheckListsAtMost50ProblemsPerFile) {
  WriteRegistry(BaseRegistry());
  Diary d = BaseDiary();
  d.entries.clear();
  // Month 13 makes each entry one problem and no more: dates that are not valid are not compared
  // for order, although all sixty are equal.
  for (int i = 0; i < 60; ++i) d.entries.push_back({"13-01-2000", "no such month"});
  WriteDiary("BASE.QBJ", kMixedKey, d);
  std::string expected;
  // The entries lie in records 2 to 61. The first 50 problems are those of records 2 to 51, and 60
  // - 50 = 10 are only counted.
  for (int n = 2; n < 52; ++n) expected += DR(n, problem::BadDate("13-01-2000"));
  expected += D(problem::MoreProblems(10));
  const ToolRun run = Tool({"check"});
  EXPECT_EQ(run.exit_code, 1) << Describe(run);
  EXPECT_EQ(run.out, expected);
}

// --- dump goes on past a damaged record, and says what it left out

class DamagedDump : public ToolTest {
 protected:
  void SetUp() override { WriteRegistry(BaseRegistry()); }
  void Write(const std::string& diary) { WriteFile(dir_.file("BASE.QBJ"), diary); }
};

TEST_F(DamagedDump, StopsWhereTheFileEnds) {
  std::string diary = DiaryWith(BaseDiary());
  // The cut falls on a record boundary, so the header still counts three entries while the third,
  // in record 4, is gone.
  indep::ShrinkTo(diary, 3 * L);
  Write(diary);
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  // What could be read is written all the same. Status 2 and the message on the error stream tell
  // that the output is not the whole diary.
  EXPECT_EQ(run.out, "01-05-1996\tfirst entry text\n02-29-1996\tsecond entry\n");
  EXPECT_EQ(run.err, msg::DiaryEndsEarly("BASE.QBJ", 3, 3));
}

TEST_F(DamagedDump, ARecordCutByTheEndOfTheFileEndsTheDiary) {
  std::string diary = DiaryWith(BaseDiary());
  // One byte of record 4 is left. It counts as no record, so the output and the message are those
  // of the cut at the boundary.
  indep::ShrinkTo(diary, 3 * L + 1);
  Write(diary);
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "01-05-1996\tfirst entry text\n02-29-1996\tsecond entry\n");
  EXPECT_EQ(run.err, msg::DiaryEndsEarly("BASE.QBJ", 3, 3));
}

TEST_F(DamagedDump, LeavesOutARecordWithABadLengthField) {
  std::string diary = DiaryWith(BaseDiary());
  // Records lie at fixed offsets, so a bad length field spoils record 3 alone, and reading goes on
  // at record 4.
  indep::SetLengthField(diary, L, 3, L - 1);
  Write(diary);
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "01-05-1996\tfirst entry text\n12-31-1999\tthird\n");
  EXPECT_EQ(run.err, msg::RecordUnreadable("BASE.QBJ", 3, msg::Reason(59)));
}

TEST_F(DamagedDump, LeavesOutARecordThatDoesNotUnscramble) {
  std::string diary = DiaryWith(BaseDiary());
  // The damaged byte is in the text, behind an intact date. The record is still left out whole,
  // not printed in part.
  diary[L + 2 + 12] = '\xFF';
  Write(diary);
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "02-29-1996\tsecond entry\n12-31-1999\tthird\n");
  EXPECT_EQ(run.err, msg::RecordUnreadable("BASE.QBJ", 2, msg::Reason(5)));
}

TEST_F(DamagedDump, RefusesAHeaderWithoutACount) {
  Diary d = BaseDiary();
  // Without a count dump cannot tell entries from records left behind them, so it writes nothing,
  // although all three entries are intact.
  d.count_field = "abc";
  Write(DiaryWith(d));
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, msg::BadEntryCount("BASE.QBJ", "abc"));
}

TEST_F(DamagedDump, RefusesAnEmptyFile) {
  Write("");
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 2) << Describe(run);
  EXPECT_EQ(run.err, msg::DiaryUnreadable("BASE.QBJ", msg::ReasonNoHeader()));
}

TEST_F(DamagedDump, EscapesControlBytesSoTheTerminalNeverActsOnThem) {
  // Bytes below 10 cannot be stored at all; these can.
  Write(DiaryWith(WithEntries({{"01-05-1996", "vt\x0B esc\x1B[2J del\x7F lone\rcr lone\nlf \x9D osc"}})));
  const ToolRun run = Tool({"dump", "1"});
  EXPECT_EQ(run.exit_code, 0) << Describe(run);
  // Each entry takes one line, with a tab between date and text. Lone line breaks are therefore
  // written as escapes too, and so is byte 9D, a control code in the 8-bit sets. The escapes are
  // two lower-case hex digits.
  EXPECT_EQ(run.out, "01-05-1996\tvt\\x0b esc\\x1b[2J del\\x7f lone\\x0dcr lone\\x0alf \\x9d osc\n");
}

// --- whatever the bytes: random damage, seeded so that a failure can be replayed

class RandomDamage : public ToolTest {};

TEST_F(RandomDamage, NoCommandCrashesOrHangs) {
  const std::string registry = indep::RegistryBytes(BaseRegistry());
  const std::string diary = DiaryWith(BaseDiary());
  for (unsigned seed = 1; seed <= 60; ++seed) {
    std::mt19937 gen(seed);
    // Both files are copied anew for each seed, so damage never adds up, and a seed from a failure
    // message replays on its own.
    std::string r = registry, d = diary;
    // About one seed in three damages the registry and the others the diary. The file not chosen
    // stays sound, so the commands get past it to the damaged one.
    std::string& target = gen() % 3 == 0 ? r : d;
    const int changes = 1 + static_cast<int>(gen() % 4);
    // The cut below can leave nothing, and gen() % target.size() would then divide by zero, so the
    // loop also stops at an empty target.
    for (int i = 0; i < changes && !target.empty(); ++i) {
      switch (gen() % 4) {
        case 0:
          // The right side of an assignment is evaluated first since C++17, so the order of the
          // two draws is fixed and a seed means the same damage everywhere.
          target[gen() % target.size()] = static_cast<char>(gen());
          break;
        case 1:
          indep::IncrementByte(target, gen() % target.size());
          break;
        case 2:
          // The remainder is smaller than the size, so this always shortens the file, at times to
          // nothing.
          target.resize(gen() % target.size());
          break;
        case 3:
          // Adds 0 to 1999 bytes, enough for two whole records and part of a third.
          target += RandomBytes(gen() % 2000, seed);
          break;
      }
    }
    WriteFile(RegistryPath(), r);
    WriteFile(dir_.file("BASE.QBJ"), d);
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"check"}, {"list"}, {"dump", "1"}}) {
      const ToolRun run = Tool(args, {.timeout_ms = 10000});
      ASSERT_FALSE(run.timed_out) << "seed " << seed << " " << args[0];
      ASSERT_EQ(run.signal, 0) << "seed " << seed << " " << args[0];
      ASSERT_GE(run.exit_code, 0) << "seed " << seed;
      // Statuses run from 0 to 3, and 3 is a refused password, which damage to the row's password
      // code can bring about in dump.
      ASSERT_LE(run.exit_code, 3) << "seed " << seed << " " << args[0] << ": " << run.err;
    }
  }
}

}  // namespace
}  // namespace qb::test
