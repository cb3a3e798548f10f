// The one number reader, in its lenient and its strict form.
#include <gtest/gtest.h>

#include "platform/numbers.h"

namespace qb {
namespace {

TEST(WholeNumber, IsTheWholeTextOrNothing) {
  struct Row {
    const char* text;
    std::optional<long long> value;
  };
  // Spaces around the number are accepted, spaces inside it are not. Twelve digits still pass and
  // thirteen do not.
  const Row rows[] = {
      {"250", 250},
      {" 12", 12},
      {"-3", -3},
      {"+7 ", 7},
      {"", std::nullopt},
      {" ", std::nullopt},
      {"1 2", std::nullopt},
      {"12a", std::nullopt},
      {"1.5", std::nullopt},
      {"-", std::nullopt},
      {"123456789012", 123456789012LL},
      {"1234567890123", std::nullopt},
  };
  for (const Row& r : rows) EXPECT_EQ(WholeNumber(r.text), r.value) << '"' << r.text << '"';
}

// Reads the number at the start and ignores the rest, so "2.9x" gives 2; with no number there it
// gives 0. Larger values are held at 2147483647 on either side of zero, so the lowest result is
// -2147483647, one above the smallest int.
TEST(LeadingWholeNumber, TruncatesAndStaysWithinInt) {
  EXPECT_EQ(LeadingWholeNumber("09"), 9);
  EXPECT_EQ(LeadingWholeNumber("1996"), 1996);
  EXPECT_EQ(LeadingWholeNumber("2.9x"), 2);
  EXPECT_EQ(LeadingWholeNumber("x"), 0);
  EXPECT_EQ(LeadingWholeNumber("99999999999999"), 2147483647);
  EXPECT_EQ(LeadingWholeNumber("-99999999999999"), -2147483647);
}

}  // namespace
}  // namespace qb
