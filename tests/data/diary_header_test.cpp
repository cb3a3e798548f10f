// The diary header as one value: what it reads from a content, that it gives
// every byte back as it was read, that the fields it writes land where the
// readers look, and that setting one field leaves every other byte alone.

#include "data/diary_header.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/table_rows.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Cuts as well as pads: a text longer than width loses its end. The tests below rely on both,
// taking the front of a content and filling what a short one lacks with spaces.
std::string Pad(std::string_view text, size_t width) {
  std::string out(text);
  out.resize(width, ' ');
  return out;
}

// Positions 1-99 field by field, as a header stores them.
std::string Fixed(std::string_view count, std::string_view code, std::string_view words,
                  std::string_view font, std::string_view size, std::string_view flags,
                  std::string_view colour) {
  return Pad(count, 5) + Pad(code, 15) + Pad(words, 4) + Pad(font, 40) + Pad(size, 5) + Pad(flags, 20) +
         Pad(colour, 10);
}

// The record number is right-aligned in 5 places and must not be longer, or the unsigned 5 - size
// would wrap round.
std::string Mark(std::string_view name, std::string_view record) {
  return Pad(name, 20) + std::string(5 - record.size(), ' ') + std::string(record);
}

// One content with the values it must decode to. Rows not marked as written by this program hold
// other spellings of the values, such as "+12" where the setters write " 12  ", or are cut short.
struct HeaderRow {
  const char* label;
  std::string content;
  bool as_this_program_writes_it;  // so the setters make the same bytes from the values
  int entry_count;
  std::string code;
  int words;
  EditorFont font;
  std::vector<Bookmark> bookmarks;
};

// Both fonts must stay above kRows, which copies them: objects in one file are initialised from
// top to bottom. kNoFont is what an absent font reads as, unlike EditorFont{}, which matches a new
// diary's MS Sans Serif.
const EditorFont kArial{"Arial", "12", true, false, false, true, 255};
const EditorFont kNoFont{"", "", false, false, false, false, 0};

const HeaderRow kRows[] = {
    {"NewDiary",
     Fixed(" 0", "", "250", "MS Sans Serif", "10", "FalseFalseFalseFalse", "1"),
     true,
     0,
     "",
     250,
     EditorFont{},
     {}},
    {"FontAndBookmarks",
     Fixed(" 9999", "LILAC", "1875", "Arial", "12", "True FalseFalseTrue ", "255") + Mark("First", "2") +
         Mark("Twenty characters ab", "10001"),
     true,
     9999,
     "LILAC",
     1875,
     kArial,
     {{"First", "2"}, {"Twenty characters ab", "10001"}}},
    {"FlagsAsNumbersAndASignedCount",
     Fixed("+12", "LILAC", "300", " Arial", "12", "-1   0    0    -1   ", "  255"),
     false,
     12,
     "LILAC",
     300,
     kArial,
     {}},
    {"TheLastBookmarkCutShort",
     Fixed(" 3", "", "100", "Arial", "12", "True FalseFalseTrue ", "255") + Mark("One", "2") +
         "Two          ",
     false,
     3,
     "",
     100,
     kArial,
     {{"One", "2"}, {"Two", ""}}},
    {"AGuardSpaceAfterTheBookmarks",
     Fixed(" 3", "", "100", "Arial", "12", "True FalseFalseTrue ", "255") + Mark("One", "2") + " ",
     false,
     3,
     "",
     100,
     kArial,
     {{"One", "2"}}},
    {"CutBeforeTheFont",
     Pad(" 7", 5) + Pad("PW", 15) + "250 Ari",
     false,
     7,
     "PW",
     250,
     EditorFont{"Ari", "", false, false, false, false, 0},
     {}},
    {"Empty", "", false, 0, "", 0, kNoFont, {}},
};

class DiaryHeaderTest : public ::testing::TestWithParam<HeaderRow> {};

// Odd spellings and short contents must also come back unchanged, so Encode cannot rebuild the
// bytes from the decoded values.
TEST_P(DiaryHeaderTest, DecodesItsFieldsAndGivesEveryByteBack) {
  const HeaderRow& r = GetParam();
  const DiaryHeader h = DiaryHeader::Decode(r.content);
  EXPECT_EQ(h.Encode(), r.content);
  EXPECT_EQ(h.EntryCount(), r.entry_count);
  EXPECT_EQ(h.PasswordCode(), r.code);
  EXPECT_EQ(h.Words(), r.words);
  EXPECT_EQ(h.Font(), r.font);
  ASSERT_EQ(h.Bookmarks().size(), r.bookmarks.size());
  for (size_t i = 0; i < r.bookmarks.size(); ++i) {
    EXPECT_EQ(h.Bookmarks()[i].Name, r.bookmarks[i].Name) << i;
    EXPECT_EQ(h.Bookmarks()[i].RecordNumber, r.bookmarks[i].RecordNumber) << i;
  }
}

// Bytes are compared only for marked rows; for the others the values must survive the round trip,
// though their spelling may change.
TEST_P(DiaryHeaderTest, TheSettersWriteWhatTheDecoderReads) {
  const HeaderRow& r = GetParam();
  DiaryHeader made = DiaryHeader::Fresh(r.entry_count, r.code, r.words);
  made.SetFont(r.font);
  if (!r.bookmarks.empty()) made.SetBookmarks(r.bookmarks);
  if (r.as_this_program_writes_it) {
    EXPECT_EQ(made.Encode(), r.content);
  }
  const DiaryHeader back = DiaryHeader::Decode(made.Encode());
  EXPECT_EQ(back.EntryCount(), r.entry_count);
  EXPECT_EQ(back.PasswordCode(), r.code);
  EXPECT_EQ(back.Words(), r.words);
  EXPECT_EQ(back.Font(), r.font);
  EXPECT_EQ(back.Bookmarks().size(), r.bookmarks.size());
}

TEST_P(DiaryHeaderTest, SettingAFieldLeavesEveryOtherByteAsItWas) {
  const HeaderRow& r = GetParam();
  const std::string& c = r.content;
  // substr throws when the start lies past the end, which short contents would cause. Returning an
  // empty string also makes the comparisons strict: on the empty content, SetEntryCount may grow
  // it to 5 characters and no further.
  auto from = [](const std::string& s, size_t pos) { return pos < s.size() ? s.substr(pos) : std::string(); };

  const std::string counted = DiaryHeader::Decode(c).SetEntryCount(42).Encode();
  EXPECT_EQ(counted.substr(0, 5), " 42  ");
  EXPECT_EQ(from(counted, 5), from(c, 5));

  const std::string coded = DiaryHeader::Decode(c).SetPasswordCode("NEW").Encode();
  EXPECT_EQ(coded.substr(0, 5), Pad(c, 5).substr(0, 5));
  EXPECT_EQ(coded.substr(5, 15), Pad("NEW", 15));
  EXPECT_EQ(from(coded, 20), from(c, 20));

  const std::string worded = DiaryHeader::Decode(c).SetWords(120).Encode();
  EXPECT_EQ(worded.substr(0, 20), Pad(c, 20).substr(0, 20));
  EXPECT_EQ(worded.substr(20, 4), "120 ");
  EXPECT_EQ(from(worded, 24), from(c, 24));

  const DiaryHeader fonted = DiaryHeader::Decode(c).SetFont(kArial);
  EXPECT_EQ(fonted.Encode().substr(0, 24), Pad(c, 24).substr(0, 24));
  EXPECT_EQ(from(fonted.Encode(), 99), from(c, 99));
  EXPECT_EQ(fonted.Font(), kArial);

  // Setting bookmarks replaces all that follows position 99, old bookmarks and guard space
  // included, and a shorter content is first filled up to 99. The result is 99 + 25 = 124
  // characters for each row.
  const DiaryHeader marked = DiaryHeader::Decode(c).SetBookmarks({{"Only", "7"}});
  EXPECT_EQ(marked.Encode(), Pad(c.substr(0, std::min<size_t>(c.size(), 99)), 99) + Mark("Only", "7"));
}

INSTANTIATE_TEST_SUITE_P(Contents, DiaryHeaderTest, ::testing::ValuesIn(kRows), RowName());

}  // namespace
}  // namespace qb::test
