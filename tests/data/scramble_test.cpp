#include "data/scramble.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

std::string AllCodesFrom10() {
  std::string text;
  for (int c = 10; c <= 255; ++c) text.push_back(static_cast<char>(c));
  return text;
}

class ScrambleTextKeys : public ::testing::TestWithParam<ScrambleKeyValues> {};

TEST_P(ScrambleTextKeys, RoundTripsEveryCodeFrom10To255AtEveryKeyPosition) {
  // Rotating the text puts every code under every key position.
  const std::string original = AllCodesFrom10();
  for (size_t shift = 0; shift < kKeyLength; ++shift) {
    std::string text = original.substr(shift) + original.substr(0, shift);
    const std::string input = text;
    ASSERT_TRUE(ScrambleText(GetParam(), true, text).ok());
    EXPECT_NE(text, input);
    ASSERT_TRUE(ScrambleText(GetParam(), false, text).ok());
    EXPECT_EQ(text, input) << "rotation " << shift;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, ScrambleTextKeys,
                         ::testing::Values(kTestKey, ScrambleKeyValues{1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                                       1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
                                           ScrambleKeyValues{10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                                                             10, 10, 10, 10, 10, 10, 10, 10, 10, 10}));

TEST(ScrambleText, CharacterIMovesByKeyValueOfItsPositionAndThe21stStartsOver) {
  std::string text(41, 'a');
  ASSERT_TRUE(ScrambleText(kTestKey, true, text).ok());
  for (size_t i = 0; i < text.size(); ++i)
    EXPECT_EQ(static_cast<unsigned char>(text[i]), 'a' - kTestKey[i % 20]) << "character " << i + 1;
  EXPECT_EQ(text[20], text[0]) << "the 21st character uses key value 1";
  EXPECT_EQ(text[40], text[0]);
}

TEST(ScrambleText, AnyPrefixUnscramblesOnItsOwn) {
  std::string whole = Scrambled("03-15-1996Dear diary, today it rained.");
  std::string date = whole.substr(0, 10);
  ASSERT_TRUE(ScrambleText(kTestKey, false, date).ok());
  EXPECT_EQ(date, "03-15-1996");
}

struct ShiftFailure {
  const char* name;
  bool scramble;
  std::string text;
};

class ScrambleTextFailure : public ::testing::TestWithParam<ShiftFailure> {};

TEST_P(ScrambleTextFailure, FailsWith5AndLeavesTheTextAlone) {
  std::string text = GetParam().text;
  const Status s = ScrambleText(kTestKey, GetParam().scramble, text);
  EXPECT_EQ(s.code(), err::kIllegalShift);
  EXPECT_EQ(text, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, ScrambleTextFailure,
    ::testing::Values(ShiftFailure{"ScramblingCodeBelowItsKeyValue", true, "a\x02"},
                      ShiftFailure{"ScramblingNulAtFirstPosition", true, std::string(1, '\0')},
                      ShiftFailure{"UnscramblingAbove255", false, "a\xFA"}),  // 250 + key value 7
    ::qb::test::RowName());

// ---- Scramble and its gauges ----

class ScrambleGauges : public ::testing::Test {
 protected:
  ScrambleGauges() {
    fx.s.ScrambleMode = 1;
    fx.gauge1.setVisible(true);
    fx.gauge1.setMax(300);
  }
  Status Run(std::string text) {
    fx.s.WorkBuffer = std::move(text);
    return Scramble(fx.s, fx.svc);
  }
  DiaryFixture fx;
};

TEST_F(ScrambleGauges, TransformsWorkBufferInTheCallersMode) {
  ASSERT_TRUE(Run("Hello, diary").ok());
  EXPECT_EQ(fx.s.WorkBuffer, Scrambled("Hello, diary"));
  fx.s.ScrambleMode = 0;
  ASSERT_TRUE(Scramble(fx.s, fx.svc).ok());
  EXPECT_EQ(fx.s.WorkBuffer, "Hello, diary");
  EXPECT_EQ(fx.s.ScrambleMode, 0) << "the call does not reset the mode";
}

TEST_F(ScrambleGauges, EmptyTextLeavesTheGaugeValuesUntouched) {
  fx.gauge1.setValue(500);
  fx.gauge4.setVisible(true);
  fx.gauge1.value_sets = fx.gauge4.value_sets = 0;
  ASSERT_TRUE(Run("").ok());
  EXPECT_EQ(fx.s.WorkBuffer, "");
  EXPECT_EQ(fx.gauge1.value(), 500);
  EXPECT_EQ(fx.gauge1.value_sets, 0);
  EXPECT_EQ(fx.gauge4.value_sets, 0);
  EXPECT_TRUE(fx.gauge1.painted_values.empty());
}

TEST_F(ScrambleGauges, ValueZeroLeavesTheMaximumAsTheCallerSetIt) {
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  EXPECT_EQ(fx.gauge1.max(), 300);
  EXPECT_EQ(fx.gauge1.first_value, 1);
  EXPECT_EQ(fx.gauge1.value(), 300);
}

TEST_F(ScrambleGauges, ARunningGaugeIsExtendedByTheText) {
  fx.gauge1.setValue(500);
  fx.gauge1.value_sets = 0;
  fx.gauge1.first_value = -1;
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  EXPECT_EQ(fx.gauge1.max(), 800);
  EXPECT_EQ(fx.gauge1.first_value, 501);
  EXPECT_EQ(fx.gauge1.value(), 800);
  EXPECT_EQ(fx.gauge1.value_sets, 300);
}

TEST_F(ScrambleGauges, SuppressMainGaugeKeepsTheValueButStillExtendsTheMaximum) {
  fx.gauge1.setValue(500);
  fx.gauge1.value_sets = 0;
  fx.s.SuppressMainGauge = 1;
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  EXPECT_EQ(fx.gauge1.value(), 500);
  EXPECT_EQ(fx.gauge1.value_sets, 0);
  EXPECT_EQ(fx.gauge1.max(), 800);
  EXPECT_TRUE(fx.gauge1.painted_values.empty());
}

TEST_F(ScrambleGauges, BothGaugesAreRepaintedOncePerTwentyCharacters) {
  fx.gauge1.setValue(500);
  fx.gauge4.setVisible(true);
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  std::vector<long> main_expected, search_expected;
  for (long i = 21; i <= 300; i += 20) {
    main_expected.push_back(500 + i);
    search_expected.push_back(i);
  }
  EXPECT_EQ(fx.gauge1.painted_values, main_expected);
  EXPECT_EQ(fx.gauge4.painted_values, search_expected);
  EXPECT_EQ(fx.gauge4.value(), 300);
}

TEST_F(ScrambleGauges, HiddenGaugesAreNeitherMovedNorExtended) {
  fx.gauge1.setVisible(false);
  fx.gauge1.setValue(500);
  fx.gauge1.value_sets = 0;
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  EXPECT_EQ(fx.gauge1.max(), 300);
  EXPECT_EQ(fx.gauge1.value_sets, 0);
  EXPECT_EQ(fx.gauge4.value_sets, 0);
}

TEST_F(ScrambleGauges, AFailedShiftLeavesWorkBufferAsItWas) {
  const std::string text = std::string(31, 'x') + '\x01';  // key value 2 at position 32
  EXPECT_EQ(Run(text).code(), err::kIllegalShift);
  EXPECT_EQ(fx.s.WorkBuffer, text);
}

TEST(Scramble, WorksWithoutAnyGauge) {
  OpenDiaryState s;
  s.ScrambleKey = kTestKey;
  s.ScrambleMode = 1;
  s.WorkBuffer = "plain";
  Services svc;
  ASSERT_TRUE(Scramble(s, svc).ok());
  EXPECT_EQ(s.WorkBuffer, Scrambled("plain"));
}

}  // namespace
}  // namespace qb::test
