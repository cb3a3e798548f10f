// One comparison of a typed password with a stored code, for the prompt,
// reinstating and the tool alike.
#include <gtest/gtest.h>

#include "data/password.h"
#include "support/table_rows.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

struct Typed {
  const char* name;
  const char* typed;  // Windows-1252 bytes
  const char* code;
  bool matches;
};

class PasswordMatchesTest : public ::testing::TestWithParam<Typed> {};

// The typed text goes first and the stored code second. Both are folded, as the row with a
// lower-case stored code shows.
TEST_P(PasswordMatchesTest, IgnoresLetterCaseAndSpacesAtTheEnds) {
  EXPECT_EQ(PasswordMatches(GetParam().typed, GetParam().code), GetParam().matches);
}

// Spaces are dropped at the ends only; inside, each one counts, so two between words do not match
// one. An empty code matches nothing but empty or blank text. In the accented row the t ends the
// hex escape, and 0xE9 folds to 0xC9.
const Typed kTyped[] = {
    {"SameLetters", "LILAC", "LILAC", true},
    {"LowerCase", "lilac", "LILAC", true},
    {"SpacesAtBothEnds", "  lilac ", "LILAC", true},
    {"SpaceInside", "li lac", "LILAC", false},
    {"InnerSpacesCount", "open  sesame", "OPEN SESAME", false},
    {"OneLetterShort", "lila", "LILAC", false},
    {"AccentedLettersFold", "\xe9t\xe9", "\xc9T\xc9", true},
    {"NoCodeWantsNothing", "", "", true},
    {"NoCodeTakesSpaces", "   ", "", true},
    {"NoCodeRefusesAWord", "x", "", false},
    {"ACodeRefusesNothing", "", "LILAC", false},
    {"APrefixIsNotThePassword", "LIL", "LILAC", false},
    {"AStoredCodeInSmallLettersStillMatches", "LILAC", "lilac", true},
};

INSTANTIATE_TEST_SUITE_P(Password, PasswordMatchesTest, ::testing::ValuesIn(kTyped), ::qb::test::RowName());

// Blank text gives the empty code, the same value that stands for no password in the rows above.
TEST(PasswordCode, IsTheUpperCaseTextWithoutSpacesAtItsEnds) {
  EXPECT_EQ(PasswordCode("  open sesame "), "OPEN SESAME");
  EXPECT_EQ(PasswordCode("\xe9t\xe9"), "\xc9T\xc9");
  EXPECT_EQ(PasswordCode("   "), "");
}

}  // namespace
}  // namespace qb
