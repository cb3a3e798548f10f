// The wizard's name rules on their own: tidying the owner's name, the file
// name offered, the file-name rule and the words setting.
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "admin/diary_names.h"
#include "support/table_rows.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

// The label serves as the test's name, so keep it unique and made of letters, digits and
// underscores, as GoogleTest requires. The offered text must match exactly, spaces and capitals
// included.
struct NameRow {
  const char* label;
  const char* typed;
  const char* offered;
};

class AdjustOwnerNameTest : public ::testing::TestWithParam<NameRow> {};

TEST_P(AdjustOwnerNameTest, OffersTheTidiedName) {
  EXPECT_EQ(AdjustOwnerName(GetParam().typed), GetParam().offered);
}

// A period followed by a letter gains a space, so "j.r." becomes "J. R.". Only ii, iii and iv go
// to full capitals; viii is treated as an ordinary word. Mc and Van raise the letter right after
// them, which turns "vance" into "VanCe", but "van dyke" has a space there and "Jim Mc" has
// nothing, so both keep their shape. A hyphen or an apostrophe does not start a new word.
INSTANTIATE_TEST_SUITE_P(
    Names, AdjustOwnerNameTest,
    ::testing::Values(
        NameRow{"words", "john smith", "John Smith"},
        NameRow{"capitals_and_double_space", "JOHN  SMITH", "John Smith"},
        NameRow{"initials", "j.r. ewing", "J. R. Ewing"},
        NameRow{"suffix_iii", "john smith iii", "John Smith III"},
        NameRow{"suffix_ii", "john smith ii", "John Smith II"},
        NameRow{"suffix_iv", "mary ann iv", "Mary Ann IV"},
        NameRow{"viii_is_a_word", "henry viii", "Henry Viii"}, NameRow{"mc", "mcdonald", "McDonald"},
        NameRow{"van", "vanburen", "VanBuren"}, NameRow{"van_within_a_word", "vance", "VanCe"},
        NameRow{"van_as_a_word", "van dyke", "Van Dyke"}, NameRow{"apostrophe", "o'brien", "O'brien"},
        NameRow{"hyphen", "mary-jane", "Mary-jane"}, NameRow{"three_letters", "abc", "Abc"},
        NameRow{"already_tidy", "John Smith", "John Smith"}, NameRow{"digits_pass", "agent 007", "Agent 007"},
        NameRow{"mc_at_the_end_stays", "Jim Mc", "Jim Mc"},
        NameRow{"accents_pass_unchanged", "\xE9mile zola", "\xE9mile Zola"}),
    ::qb::test::RowName());

// Feeds a result back in. Capitals are lowered on the way ("JOHN" gives "John"), so the inner
// capitals of "McDonald" and "VanCe" and the suffix "III" have to come out the same on a second
// pass, and "J. R." must not gain further spaces.
TEST(AdjustOwnerName, IsStableOnItsOwnResult) {
  for (const char* typed : {"john smith iii", "mcdonald", "vance", "j.r. ewing", "mary ann iv"}) {
    const std::string once = AdjustOwnerName(typed);
    EXPECT_EQ(AdjustOwnerName(once), once) << typed;
  }
}

struct ProposalRow {
  const char* label;
  const char* name;
  std::vector<std::string> registered;
  const char* proposed;  // "" = no usable characters
};

class ProposeFileNameTest : public ::testing::TestWithParam<ProposalRow> {};

// The loop compares letter for letter, so for "johnsmit" registered in lower case it would pass
// even with JOHNSMIT proposed. In that row the exact comparison is what proves that case is
// ignored.
TEST_P(ProposeFileNameTest, ProposesAFreeName) {
  const ProposalRow& row = GetParam();
  const std::string proposal = ProposeFileName(row.name, row.registered);
  EXPECT_EQ(proposal, row.proposed);
  for (const std::string& taken : row.registered) EXPECT_NE(proposal, taken);
}

// A clash with row n puts the digit n - 1 in the last place. JOHNSMIT in row 1 gives JOHNSMI0; if
// row 2 holds that, it becomes JOHNSMI1. The leading digit goes before the cut to eight: "3rd
// Person" yields RDPERSON, where cutting first would leave only RDPERSO. Just one digit is
// dropped, so "12A" still starts with 2 and yields nothing.
INSTANTIATE_TEST_SUITE_P(
    Proposals, ProposeFileNameTest,
    ::testing::Values(
        ProposalRow{"first_eight_letters", "John Smith", {}, "JOHNSMIT"},
        ProposalRow{"taken_by_row_1", "John Smith", {"JOHNSMIT"}, "JOHNSMI0"},
        ProposalRow{"taken_by_rows_1_and_2", "John Smith", {"JOHNSMIT", "JOHNSMI0"}, "JOHNSMI1"},
        ProposalRow{"taken_by_row_3", "John Smith", {"ABC", "DEF", "JOHNSMIT"}, "JOHNSMI2"},
        ProposalRow{"leading_digit_dropped", "3rd Person", {}, "RDPERSON"},
        ProposalRow{"digit_then_letter", "1A2", {}, "A2"}, ProposalRow{"digits_only", "123", {}, ""},
        ProposalRow{"punctuation_only", "...", {}, ""}, ProposalRow{"two_left_after_a_digit", "12A", {}, ""},
        ProposalRow{"short_name", "Al!", {}, "AL"},
        // Row 1's A1 becomes A0, row 2's A0 becomes A1 again: the circle
        // ends with the first free digit in the last place.
        ProposalRow{"cycle_a1_a0", "A1", {"A1", "A0"}, "A2"},
        ProposalRow{"cycle_a0_a1", "A1", {"A0", "A1"}, "A2"},
        ProposalRow{"all_ten_digits_taken",
                    "A1",
                    {"A1", "A0", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "A9"},
                    "A00"},
        ProposalRow{"registered_in_lower_case", "John Smith", {"johnsmit"}, "JOHNSMI0"}),
    ::qb::test::RowName());

struct FileNameRow {
  const char* text;
  bool valid;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FileNameRow. Without it a failing row would be printed as raw bytes.
void PrintTo(const FileNameRow& r, std::ostream* os) {
  *os << '"' << r.text << '"';
}

class FileNameRuleTest : public ::testing::TestWithParam<FileNameRow> {};

TEST_P(FileNameRuleTest, AppliesTheRule) {
  EXPECT_EQ(IsValidDiaryFileName(GetParam().text), GetParam().valid) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(FileNames, FileNameRuleTest,
                         ::testing::Values(FileNameRow{"A.QBJ", true}, FileNameRow{"ABCDEFGH.QBJ", true},
                                           FileNameRow{"A1B2.QBJ", true}, FileNameRow{"1ABC.QBJ", false},
                                           FileNameRow{".QBJ", false}, FileNameRow{"AB-C.QBJ", false},
                                           FileNameRow{"ABC.TXT", false}, FileNameRow{"abc.qbj", false},
                                           FileNameRow{"Abc.QBJ", false}, FileNameRow{"ABC.qbj", false},
                                           FileNameRow{"", false}, FileNameRow{"ABCDEFGHI.QBJ", false},
                                           FileNameRow{"AB C.QBJ", false}, FileNameRow{"ABC", false}));

// An empty optional stands for a refused text, so no number has to double as an error value.
struct WordsRow {
  const char* text;
  std::optional<int> words;
};
void PrintTo(const WordsRow& r, std::ostream* os) {
  *os << '"' << r.text << '"';
}

class WordsSettingTest : public ::testing::TestWithParam<WordsRow> {};

TEST_P(WordsSettingTest, AcceptsOnly100To1875) {
  EXPECT_EQ(ParseWordsSetting(GetParam().text), GetParam().words);
}

// Leading blanks are skipped and reading stops at the first character that cannot belong to the
// number, so "300x" gives 300. Halves round to the even neighbour: 100.5 to 100, 101.5 to 102. The
// range is judged before rounding, since 99.5 would otherwise round to 100 and be accepted.
INSTANTIATE_TEST_SUITE_P(Words, WordsSettingTest,
                         ::testing::Values(WordsRow{"99", std::nullopt}, WordsRow{"1876", std::nullopt},
                                           WordsRow{"abc", std::nullopt}, WordsRow{"", std::nullopt},
                                           WordsRow{"-250", std::nullopt}, WordsRow{"99.5", std::nullopt},
                                           WordsRow{"100", 100}, WordsRow{"1875", 1875}, WordsRow{"250", 250},
                                           WordsRow{" 300", 300}, WordsRow{"300x", 300},
                                           WordsRow{"100.5", 100}, WordsRow{"101.5", 102}));

}  // namespace
}  // namespace qb

namespace qb {
namespace {

// Rows are numbered from 1, and DiaryCount has to agree with the rows filled in. The second row
// holds single-byte accented letters, a capital in the file name and a small one in the owner's
// name.
OpenDiaryState TwoDiaries() {
  OpenDiaryState s;
  s.DiaryCount = 2;
  s.Row(1) = {"ANNLEE.QBJ", "Ann Lee", "", 250};
  s.Row(2) = {"C\xC9LINE.QBJ", "C\xE9line Roy", "", 250};
  return s;
}

// The lookups are compared by address: they return the row inside s itself, not a copy, and null
// when nothing matches. The whole name has to match, so "Ann" does not find "Ann Lee".
TEST(RegisteredRows, FindOwnersAndFilesInAnyLetterCase) {
  const OpenDiaryState s = TwoDiaries();
  EXPECT_EQ(RowWithOwner(s, "ann lee"), &s.Row(1));
  EXPECT_EQ(RowWithOwner(s, "C\xC9LINE ROY"), &s.Row(2));  // accented letters fold too
  EXPECT_EQ(RowWithOwner(s, "Ann"), nullptr);
  EXPECT_EQ(RowWithFile(s, "annlee.qbj"), &s.Row(1));
  EXPECT_EQ(RowWithFile(s, "BOB.QBJ"), nullptr);
}

// A count of 99 is cut to kMaxDiaries and -4 is raised to 0. Searching for an absent name makes
// the search run through to its limit. With -4, Ann Lee is still in row 1 but is no longer found,
// because no row counts as registered.
TEST(RegisteredRows, NeverReachPastTheTenRowsThereAre) {
  OpenDiaryState s = TwoDiaries();
  s.DiaryCount = 99;  // a damaged count
  EXPECT_EQ(RegisteredRows(s), kMaxDiaries);
  EXPECT_EQ(RowWithOwner(s, "Nobody"), nullptr);
  s.DiaryCount = -4;
  EXPECT_EQ(RegisteredRows(s), 0);
  EXPECT_EQ(RowWithOwner(s, "Ann Lee"), nullptr);
}

// Only the outer spaces are left out of the count. "  A B " passes because the space between the
// letters counts as the third character, while "  Al  " comes down to two.
TEST(OwnerName, NeedsThreeCharactersBesidesItsSpaces) {
  EXPECT_TRUE(IsOwnerNameLongEnough("Ann"));
  EXPECT_TRUE(IsOwnerNameLongEnough("  A B "));
  EXPECT_FALSE(IsOwnerNameLongEnough("  Al  "));
  EXPECT_FALSE(IsOwnerNameLongEnough("     "));
  EXPECT_FALSE(IsOwnerNameLongEnough(""));
}

}  // namespace
}  // namespace qb
