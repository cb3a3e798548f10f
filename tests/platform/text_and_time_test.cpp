/*
 * Checks the text, date, clock and error-title helpers against exact inputs and results. The
 * stored date form is held to be strict and the typed one lenient, and both give no value for a
 * refused text. In the clock tests the order of steps matters, since later checks rely on what
 * earlier settings left behind.
 */
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/date.h"
#include "platform/message_service.h"

namespace qb {
namespace {

TEST(Cp1252, EveryByteSurvivesARoundTripThroughUtf8) {
  std::string all;
  // An int counter can reach 256 and end the loop; an unsigned char would wrap from 255 to 0.
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  bool ok = false;
  EXPECT_EQ(cp1252::FromUtf8(cp1252::ToUtf8(all), &ok), all);
  EXPECT_TRUE(ok);
}

TEST(Cp1252, KnownCharacters) {
  EXPECT_EQ(cp1252::ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(cp1252::ToUtf8("\xE9"), "\xC3\xA9");      // e acute
  EXPECT_EQ(cp1252::ToUtf8("\x9F"), "\xC5\xB8");      // Y diaeresis
  bool ok = true;
  EXPECT_EQ(cp1252::FromUtf8("a\xE4\xB8\x80z", &ok), "a?z");  // a CJK character is not in the set
  EXPECT_FALSE(ok);
  EXPECT_EQ(cp1252::FromUtf8("\xC3", &ok), "?");  // cut sequence
  EXPECT_FALSE(ok);
}

TEST(Cp1252, UpperCase) {
  // Accented capitals mostly lie 0x20 below (0xE9 to 0xC9), but 0x9A goes to 0x8A and 0xFF to
  // 0x9F. 0xF7, 0xDF and 0xB5 have no capital in the set and stay as they are.
  struct Row {
    unsigned char in, out;
  } rows[] = {{'a', 'A'},   {'z', 'Z'},   {'A', 'A'},   {'1', '1'},   {0xE9, 0xC9},
              {0xFE, 0xDE}, {0xF7, 0xF7}, {0xDF, 0xDF}, {0x9A, 0x8A}, {0x9C, 0x8C},
              {0x9E, 0x8E}, {0xFF, 0x9F}, {0xB5, 0xB5}};
  for (const Row& r : rows) EXPECT_EQ(cp1252::ToUpper(r.in), r.out) << int(r.in);
  EXPECT_TRUE(cp1252::EqualsIgnoreCase("S\xE9same", "s\xC9SAME"));
  EXPECT_FALSE(cp1252::EqualsIgnoreCase("abc", "abcd"));
}

TEST(Dates, StoredFormIsStrict) {
  EXPECT_EQ(ParseDiaryDate("02-29-1996"), (Date{1996, 2, 29}));
  for (const char* bad : {"02-29-1995", "2-29-1996", "13-01-1996", "00-10-1996", "01-32-1996", "01/01/1996",
                          "01-01-96", "", "ab-cd-efgh"})
    EXPECT_FALSE(ParseDiaryDate(bad).has_value()) << bad;
  EXPECT_EQ(FormatDiaryDate({1996, 1, 5}), "01-05-1996");
}

TEST(Dates, WhatUsersTypeIsForgiving) {
  // Two-digit years land in two centuries: 96 is 1996, 05 is 2005. Both separators must match, and
  // a three-digit year is refused.
  struct Row {
    const char* text;
    std::optional<Date> date;
  } rows[] = {
      {"1-5-1996", Date{1996, 1, 5}}, {" 01/05/1996 ", Date{1996, 1, 5}}, {"12.31.1999", Date{1999, 12, 31}},
      {"1-5-96", Date{1996, 1, 5}},   {"1-5-05", Date{2005, 1, 5}},       {"2-30-1996", std::nullopt},
      {"1-5/1996", std::nullopt},     {"1996-01-05", std::nullopt},       {"tomorrow", std::nullopt},
      {"1-5-199", std::nullopt},      {"1-5-1996x", std::nullopt}};
  for (const Row& r : rows) EXPECT_EQ(ParseUserDate(r.text), r.date) << r.text;
}

TEST(Clock, TwelveHourTimes) {
  struct Row {
    const char* text;
    bool ok;
    int h, m;
  } rows[] = {{"12:00AM", true, 0, 0},    {"12:30PM", true, 12, 30}, {"01:05PM", true, 13, 5},
              {"11:59 pm", true, 23, 59}, {"13:00PM", false, 0, 0},  {"10:60AM", false, 0, 0},
              {"10:00", false, 0, 0},     {"x", false, 0, 0}};
  for (const Row& r : rows) {
    // Only accepted rows compare h and m; the zeros in refused rows are fillers.
    int h = -1, m = -1;
    EXPECT_EQ(ParseTwelveHourTime(r.text, &h, &m), r.ok) << r.text;
    if (r.ok) {
      EXPECT_EQ(std::pair(h, m), std::pair(r.h, r.m)) << r.text;
    }
  }
}

TEST(Clock, TheProgramClockMovesByAnOffsetOnly) {
  ProgramClock c;
  const DateTime before = c.Now();
  ASSERT_TRUE(c.SetDate("07-04-2030").ok());
  DateTime after = c.Now();
  EXPECT_EQ(after.date, (Date{2030, 7, 4}));
  EXPECT_NEAR(after.hour * 60 + after.minute, before.hour * 60 + before.minute, 2);
  ASSERT_TRUE(c.SetTime("03:15PM").ok());
  after = c.Now();
  EXPECT_EQ(after.date, (Date{2030, 7, 4}));
  EXPECT_EQ(after.hour, 15);
  EXPECT_EQ(after.minute, 15);
  // February has no 30th: the refused date must leave the earlier one in force.
  EXPECT_FALSE(c.SetDate("02-30-2030").ok());
  EXPECT_EQ(c.Now().date, (Date{2030, 7, 4}));
}

TEST(Clock, FixedClock) {
  FixedClock c({{1996, 3, 15}, 14, 5, 0});
  EXPECT_EQ(c.TodayText(), "03-15-1996");
  ASSERT_TRUE(c.SetDate("03-16-1996").ok());
  // 12:01AM is hour 0, minute 1, and must keep the date set just before.
  ASSERT_TRUE(c.SetTime("12:01AM").ok());
  EXPECT_EQ(c.Now(), (DateTime{{1996, 3, 16}, 0, 1, 0}));
}

TEST(Messages, ErrorTitlesHaveTheSignBlank) {
  // The second blank stands where a negative number has its minus.
  EXPECT_EQ(ErrorTitle(61), "Error  61");
  EXPECT_EQ(ErrorTitle(0), "Error  0");
  EXPECT_EQ(SignedNumber(-5), "-5");
}

}  // namespace
}  // namespace qb
