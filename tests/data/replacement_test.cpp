// The byte checks that passes copying stored bytes untouched rely on: they
// must agree with a byte-by-byte reading of the same text at every length and
// every place of a bad byte, since their vector loops cut the text in rows.
#include "data/replacement.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "data_fixture.h"

namespace qb {
namespace {

using test::kTestKey;

// What unscrambling byte by byte decides: every code plus its key value
// stays within 0..255.
bool ShiftsByteByByte(const ScrambleKeyValues& key, const std::string& stored) {
  for (size_t i = 0; i < stored.size(); ++i) {
    const int c = static_cast<unsigned char>(stored[i]) + key[i % kKeyLength];
    if (c > 255 || c < 0) return false;
  }
  return true;
}

TEST(CheckStoredText, AgreesWithTheByteByByteCheckAtEveryLengthAndPlace) {
  std::mt19937 gen(11);
  for (size_t n = 0; n <= 150; ++n) {
    std::string stored(n, ' ');
    for (char& c : stored) c = static_cast<char>(gen() % 246);  // shifts under any sound key
    ASSERT_TRUE(CheckStoredText(kTestKey, stored, 7).ok()) << n;
    for (size_t at = 0; at < n; ++at) {
      std::string edge = stored;
      // The highest code that still shifts, then the lowest that does not.
      edge[at] = static_cast<char>(255 - kTestKey[at % kKeyLength]);
      EXPECT_TRUE(CheckStoredText(kTestKey, edge, 7).ok()) << n << " at " << at;
      edge[at] = static_cast<char>(256 - kTestKey[at % kKeyLength]);
      const Status s = CheckStoredText(kTestKey, edge, 7);
      EXPECT_EQ(s.code(), err::kIllegalShift) << n << " at " << at;
      EXPECT_NE(s.detail().find("record 7"), std::string::npos) << s.detail();
    }
  }
}

TEST(CheckStoredText, AKeyOutsideItsUsualValuesIsCheckedAsItIs) {
  // A damaged registry can hand any key values; zero and 255-crossing sums
  // are still told apart exactly, negative values included.
  ScrambleKeyValues key = kTestKey;
  key[4] = -3;
  key[9] = 40;
  std::mt19937 gen(12);
  for (int round = 0; round < 2000; ++round) {
    std::string stored(gen() % 80, ' ');
    for (char& c : stored) c = static_cast<char>(gen() % 256);
    EXPECT_EQ(CheckStoredText(key, stored, 3).ok(), ShiftsByteByByte(key, stored)) << round;
  }
}

TEST(TrimmedView, DropsTheSpacesAroundTheTextAndNothingElse) {
  for (size_t lead = 0; lead <= 20; lead += 5) {
    for (size_t text = 0; text <= 70; ++text) {
      for (const size_t trail : {size_t{0}, size_t{1}, size_t{15}, size_t{64}, size_t{130}}) {
        std::string body(text, 'x');
        if (text > 2) body[text / 2] = ' ';  // a space inside stays
        const std::string s = std::string(lead, ' ') + body + std::string(trail, ' ');
        const std::string_view got = TrimmedView(s);
        const std::string expected = text == 0 ? "" : body;
        EXPECT_EQ(got, expected) << lead << "/" << text << "/" << trail;
      }
    }
  }
}

// Appends of every size land in the order they were made: small ones wait
// in the buffer, large ones are written at once, after what waits.
TEST(FileReplacement, AppendsLandInOrderWhateverTheirSizes) {
  const size_t sizes[][3] = {{15016, 150160, 10},      {100, 200000, 100}, {200000, 10, 200000},
                             {131072, 131071, 131072}, {1, 1, 1},          {250000, 20000, 5}};
  for (const auto& row : sizes) {
    test::TempDir dir;
    const std::string target = dir.file("out.bin");
    FileReplacement r(*Env::Default(), target, dir.file("out.part"));
    ASSERT_TRUE(r.Open().ok());
    std::string expected;
    char fill = 'a';
    for (size_t n : row) {
      const std::string part(n, fill++);
      ASSERT_TRUE(r.Append(part).ok());
      expected += part;
    }
    ASSERT_TRUE(r.Commit().ok());
    EXPECT_EQ(test::ReadFile(target) == expected, true) << row[0] << " " << row[1] << " " << row[2];
  }
}

}  // namespace
}  // namespace qb
