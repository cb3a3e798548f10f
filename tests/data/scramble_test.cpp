/*
 * Checks the text scrambling and the gauges that show its progress. Scrambling subtracts a key
 * value from a character code and unscrambling adds it back, with the twenty key values used in
 * turn from the start of the text; a result outside 0 to 255 is an error that leaves the text as
 * it was. ScrambleText is tested alone first, then Scramble, which also moves an entry gauge and a
 * search gauge. The last tests compare the gauge's run-at-once form with setting values one by
 * one.
 */
#include "data/scramble.h"

#include <gtest/gtest.h>

#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

// Starts at 10 because that is the largest key value used here: 10 - 10 is 0, so none of these 246
// codes falls below zero when scrambled.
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
  // The modulus is what the test is about: index 20 returns to the first key value and so does
  // index 40, which is why 41 characters are needed to see two restarts.
  for (size_t i = 0; i < text.size(); ++i)
    EXPECT_EQ(static_cast<unsigned char>(text[i]), 'a' - kTestKey[i % 20]) << "character " << i + 1;
  EXPECT_EQ(text[20], text[0]) << "the 21st character uses key value 1";
  EXPECT_EQ(text[40], text[0]);
}

TEST(ScrambleText, AnyPrefixUnscramblesOnItsOwn) {
  // The key position depends only on the distance from the start of the text. The ten characters
  // of the date can therefore be read without unscrambling the entry behind them, but a piece cut
  // from the middle could not.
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

// In two of the cases the first character can be shifted and the second cannot, so a shift that
// stored results as it went would leave a changed first character behind.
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

// Long texts go sixteen characters at a time: a character that cannot be
// shifted is found at its own position wherever it falls in a run of
// sixteen, and the rest of the text is shifted exactly as one at a time.
TEST(ScrambleText, AnUnshiftableCharacterIsNamedWhereverItFallsInALongText) {
  for (bool scramble : {true, false}) {
    // The places lie on both sides of the sixteen-character runs and of the twenty-value key
    // cycle. Index 299 falls in the twelve characters left over after eighteen full runs.
    for (size_t at : {0u, 1u, 15u, 16u, 17u, 19u, 20u, 31u, 32u, 99u, 100u, 255u, 256u, 299u}) {
      std::string text(300, 'm');
      // The filler 'm' shifts in both directions, while code 0 cannot be lowered and code 255
      // cannot be raised by a key value of at least 1, so exactly one character fails.
      text[at] = scramble ? '\0' : '\xFF';
      std::string copy = text;
      const Status st = ScrambleText(kTestKey, scramble, copy);
      EXPECT_EQ(st.code(), err::kIllegalShift) << at;
      // Positions in the message count from 1. The space after the number keeps "character 1" from
      // matching "character 16".
      EXPECT_NE(st.detail().find("character " + std::to_string(at + 1) + " "), std::string::npos)
          << st.detail();
      EXPECT_EQ(copy, text);
    }
  }
  std::string text;
  // Steps of 37 modulo 240 pass through the codes 10 to 249 in a mixed order, so neighbours differ
  // and a value shifted by the wrong key position shows up.
  for (int i = 0; i < 1000; ++i) text.push_back(static_cast<char>(10 + (i * 37) % 240));
  std::string vector = text;
  ASSERT_TRUE(ScrambleText(kTestKey, true, vector).ok());
  for (size_t i = 0; i < text.size(); ++i)
    ASSERT_EQ(static_cast<unsigned char>(vector[i]), static_cast<unsigned char>(text[i]) - kTestKey[i % 20])
        << i;
}

// ---- Scramble and its gauges ----

class ScrambleGauges : public ::testing::Test {
 protected:
  // The entry gauge starts visible with a maximum of 300, the length of most texts below. The
  // search gauge is left alone, and tests that need it show it themselves.
  ScrambleGauges() {
    fx.entryGauge.setVisible(true);
    fx.entryGauge.setMax(300);
  }
  // Keeps the text in the fixture so that a test can look at it after the call, whether the call
  // succeeded or not.
  Status Run(std::string t, EntryGauge entry = EntryGauge::kMoves) {
    text = std::move(t);
    return Scramble(kTestKey, ScrambleDirection::kScramble, text, fx.progress, entry);
  }
  DiaryFixture fx;
  std::string text;
};

TEST_F(ScrambleGauges, TransformsTheTextInTheCallersDirection) {
  ASSERT_TRUE(Run("Hello, diary").ok());
  EXPECT_EQ(text, Scrambled("Hello, diary"));
  ASSERT_TRUE(Scramble(kTestKey, ScrambleDirection::kUnscramble, text, fx.progress).ok());
  EXPECT_EQ(text, "Hello, diary");
}

TEST_F(ScrambleGauges, EmptyTextLeavesTheGaugeValuesUntouched) {
  fx.entryGauge.setValue(500);
  fx.searchGauge.setVisible(true);
  // Clears the counters after the set-up calls, so that what is counted afterwards comes from
  // Scramble.
  fx.entryGauge.value_sets = fx.searchGauge.value_sets = 0;
  ASSERT_TRUE(Run("").ok());
  EXPECT_EQ(text, "");
  EXPECT_EQ(fx.entryGauge.value(), 500);
  EXPECT_EQ(fx.entryGauge.value_sets, 0);
  EXPECT_EQ(fx.searchGauge.value_sets, 0);
  EXPECT_TRUE(fx.entryGauge.painted_values.empty());
}

// With the gauge at 0 the values run from 1 to 300 against the maximum already set. The test after
// this one shows the other case, where a gauge that has already moved gets a new maximum.
TEST_F(ScrambleGauges, ValueZeroLeavesTheMaximumAsTheCallerSetIt) {
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  EXPECT_EQ(fx.entryGauge.max(), 300);
  EXPECT_EQ(fx.entryGauge.first_value, 1);
  EXPECT_EQ(fx.entryGauge.value(), 300);
}

TEST_F(ScrambleGauges, ARunningGaugeIsExtendedByTheText) {
  fx.entryGauge.setValue(500);
  fx.entryGauge.value_sets = 0;
  fx.entryGauge.first_value = -1;
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  // The new maximum is the value at the start plus the length of the text, 500 + 300, and the
  // characters take the values 501 to 800.
  EXPECT_EQ(fx.entryGauge.max(), 800);
  EXPECT_EQ(fx.entryGauge.first_value, 501);
  EXPECT_EQ(fx.entryGauge.value(), 800);
  EXPECT_EQ(fx.entryGauge.value_sets, 300);
}

// Holding the gauge suppresses value changes and repaints, but the maximum still grows to 800 to
// make room for the text.
TEST_F(ScrambleGauges, AHeldEntryGaugeKeepsItsValueButStillExtendsTheMaximum) {
  fx.entryGauge.setValue(500);
  fx.entryGauge.value_sets = 0;
  ASSERT_TRUE(Run(std::string(300, 'x'), EntryGauge::kHeld).ok());
  EXPECT_EQ(fx.entryGauge.value(), 500);
  EXPECT_EQ(fx.entryGauge.value_sets, 0);
  EXPECT_EQ(fx.entryGauge.max(), 800);
  EXPECT_TRUE(fx.entryGauge.painted_values.empty());
}

TEST_F(ScrambleGauges, BothGaugesAreRepaintedOncePerTwentyCharacters) {
  fx.entryGauge.setValue(500);
  fx.searchGauge.setVisible(true);
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  std::vector<long> main_expected, search_expected;
  // Repaints come at characters 21, 41 and so on up to 281, fourteen in all. The entry gauge shows
  // them on top of its base, 521 to 781, while the search gauge counts from the start of the text.
  for (long i = 21; i <= 300; i += 20) {
    main_expected.push_back(500 + i);
    search_expected.push_back(i);
  }
  EXPECT_EQ(fx.entryGauge.painted_values, main_expected);
  EXPECT_EQ(fx.searchGauge.painted_values, search_expected);
  EXPECT_EQ(fx.searchGauge.value(), 300);
}

TEST_F(ScrambleGauges, HiddenGaugesAreNeitherMovedNorExtended) {
  fx.entryGauge.setVisible(false);
  fx.entryGauge.setValue(500);
  fx.entryGauge.value_sets = 0;
  ASSERT_TRUE(Run(std::string(300, 'x')).ok());
  EXPECT_EQ(fx.entryGauge.max(), 300);
  EXPECT_EQ(fx.entryGauge.value_sets, 0);
  EXPECT_EQ(fx.searchGauge.value_sets, 0);
}

TEST_F(ScrambleGauges, AFailedShiftLeavesTheTextAsItWas) {
  // Position 32 is index 31, and 31 modulo 20 is key index 11. Code 1 minus 2 is below zero, so
  // the 31 characters before it must stay unscrambled too.
  const std::string given = std::string(31, 'x') + '\x01';  // key value 2 at position 32
  EXPECT_EQ(Run(given).code(), err::kIllegalShift);
  EXPECT_EQ(text, given);
}

TEST_F(ScrambleGauges, AFailedShiftHasSetTheValuesUpToTheFailingCharacter) {
  // Past the first block of characters, so the failure falls inside a later one.
  fx.searchGauge.setVisible(true);
  EXPECT_EQ(Run(std::string(3005, 'x') + '\0' + std::string(500, 'x')).code(), err::kIllegalShift);
  // The gauge counts the failing character as well: 3005 good ones and the zero byte make 3006.
  // The last repaint before it falls on 3001, which is 1 + 150 * 20.
  EXPECT_EQ(fx.entryGauge.value(), 3006);
  EXPECT_EQ(fx.entryGauge.value_sets, 3006);
  EXPECT_EQ(fx.searchGauge.value(), 3006);
  EXPECT_EQ(fx.entryGauge.painted_values.back(), 3001);
}

// A gauge that shows only its last value, as the window's does: it takes each
// run as one call and notes what the per-value form would have done with it.
class RunGauge : public MemoryGauge {
 public:
  void setValueRun(long first, long last, long origin, long every) override {
    ++runs;
    MemoryGauge reference;
    // The qualified call bypasses the override and runs the base class's value-by-value form on a
    // fresh gauge. Whether that gauge painted anything is the answer RunReachesRepaint has to
    // match for this run.
    reference.Gauge::setValueRun(first, last, origin, every);
    reference_repaints += static_cast<long>(reference.painted_values.size());
    if (RunReachesRepaint(first, last, origin, every)) ++checks;
    if (RunReachesRepaint(first, last, origin, every) != !reference.painted_values.empty()) ++disagreements;
    setValue(last);
  }
  // Counts of calls, of runs that reach a repaint point, of repaints the value-by-value form would
  // make, and of runs where the two answers differ.
  long runs = 0, checks = 0, reference_repaints = 0, disagreements = 0;
};

TEST(ScrambleGaugeCost, ALongTextIsOneRunPerBlockWithTheSameLastValue) {
  RunGauge main, search;
  GaugeProgress progress(main, search);
  main.setVisible(true);
  search.setVisible(true);
  main.setMax(1);
  main.setValue(7);  // a running gauge: values continue from 7
  std::string text(15014, 'x');
  ASSERT_TRUE(Scramble(kTestKey, ScrambleDirection::kScramble, text, progress).ok());
  EXPECT_EQ(main.value(), 7 + 15014);
  EXPECT_EQ(search.value(), 15014);
  EXPECT_LE(main.runs, 12) << "one call per block of characters, not one per character";
  EXPECT_EQ(main.disagreements, 0);
  EXPECT_EQ(search.disagreements, 0);
  // For 15014 characters this is 15013 / 20, or 750 repaints summed over the blocks. Starting the
  // gauge at 7 must not change the number, as the points are counted from the start of the text.
  EXPECT_EQ(main.reference_repaints, (15014 - 1) / 20) << "the per-value form repaints after 21, 41, ...";
  // The blocks are long enough that each one holds a repaint point, so each run asks for a check.
  EXPECT_EQ(main.checks, main.runs);
}

// A run covers the values first to last. Repaint points lie at origin plus whole multiples of
// every, not counting the origin itself: with 1 and 20 they are 21, 41, 61.
struct RunCase {
  const char* name;
  long first, last, origin, every;
};

class RepaintPoints : public ::testing::TestWithParam<RunCase> {};

TEST_P(RepaintPoints, TheOneCheckAgreesWithTheValueByValueForm) {
  const RunCase& c = GetParam();
  RunGauge g;
  g.setValueRun(c.first, c.last, c.origin, c.every);
  EXPECT_EQ(g.disagreements, 0);
}

// The cases carry no expected answer, as the value-by-value form supplies it. The pair with base
// 501 ends one short of the first point, 521, and then exactly on it; the empty run has its last
// value below its first.
INSTANTIATE_TEST_SUITE_P(Runs, RepaintPoints,
                         ::testing::Values(RunCase{"OriginItselfIsNoRepaintPoint", 1, 20, 1, 20},
                                           RunCase{"EndsOnTheFirstPoint", 1, 21, 1, 20},
                                           RunCase{"StartsOnAPoint", 41, 41, 1, 20},
                                           RunCase{"BetweenTwoPoints", 22, 40, 1, 20},
                                           RunCase{"SpansSeveralPoints", 5, 300, 1, 20},
                                           RunCase{"ShiftedByABase", 501, 520, 501, 20},
                                           RunCase{"ShiftedPastThePoint", 501, 521, 501, 20},
                                           RunCase{"StartsBeforeTheOrigin", -30, 0, 1, 20},
                                           RunCase{"EmptyRun", 30, 29, 1, 20},
                                           RunCase{"EveryValue", 3, 3, 1, 1}),
                         ::qb::test::RowName());

TEST(Scramble, WorksWithoutAnyGauge) {
  std::string text = "plain";
  ASSERT_TRUE(Scramble(kTestKey, ScrambleDirection::kScramble, text, NoProgress()).ok());
  EXPECT_EQ(text, Scrambled("plain"));
}

}  // namespace
}  // namespace qb::test
