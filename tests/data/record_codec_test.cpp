// The record framing every reader shares, and the block reader's threads.
#include "data/record_codec.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <system_error>

#include "data/block_reader.h"
#include "data_fixture.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

// Checks record framing on byte strings first, then on walks through a file held in memory, and
// last on blocks read with replaced thread starters. Records here are a two-byte length, the
// string, and filling up to the same 816 bytes, so a string has room for 814 characters. The walks
// and block tests read through BytesFile, so file ends and thread failures come from the test
// alone and not from a disk.
constexpr int kL = RecordLength(kMinWords);  // 816

// The bytes stay as constructed, because writes are refused, so reader threads can call ReadAt at
// once without a lock.
class BytesFile : public RandomFile {
 public:
  explicit BytesFile(std::string bytes) : bytes_(std::move(bytes)) {}
  Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
    // A read across the end comes back short and one past it empty, both with Ok, so judging
    // missing bytes is left to the framing. The offset test is needed because substr throws when
    // the offset lies beyond the size.
    out->assign(offset < bytes_.size() ? bytes_.substr(offset, n) : std::string());
    return Status::Ok();
  }
  Status WriteAt(uint64_t, std::string_view) override { return Status::Error(err::kPermissionDenied); }
  Status Sync() override { return Status::Ok(); }
  Status Size(uint64_t* size) override {
    *size = bytes_.size();
    return Status::Ok();
  }

 private:
  std::string bytes_;
};

// On success only `stored` is compared, on failure only `code` and `detail`.
struct FrameCase {
  const char* name;
  std::string bytes;
  size_t max_chars;
  int code;  // 0: framed
  std::string stored;
  std::string detail;
};

class Frame : public ::testing::TestWithParam<FrameCase> {};

TEST_P(Frame, GivesTheStoredStringOrTheFailureWithItsNumber) {
  const FrameCase& c = GetParam();
  const Result<std::string_view> framed = record::Frame(7, kL, c.bytes, c.max_chars);
  if (c.code == 0) {
    ASSERT_TRUE(framed.ok()) << framed.status().detail();
    EXPECT_EQ(*framed, c.stored);
  } else {
    EXPECT_EQ(framed.code(), c.code);
    EXPECT_EQ(framed.status().detail(), c.detail);
  }
}

// The limits are tested from both sides: 814 characters just fit, while a claimed 815 is refused
// even though all 816 bytes are there. A character limit lowers what must be present: five bytes
// hold the length 6 and "abc", enough for a limit of 3. Without a limit, four bytes with a stored
// length of 3 lack one character and fail. No bytes at all is an empty string, not an error, but a
// single byte is half a length field and fails.
INSTANTIATE_TEST_SUITE_P(
    Record, Frame,
    ::testing::Values(FrameCase{"PastTheEndReadsEmpty", "", std::string_view::npos, 0, "", ""},
                      FrameCase{"WholeRecord", RawRecord(kL, "abc"), std::string_view::npos, 0, "abc", ""},
                      FrameCase{"LongestString", RawRecord(kL, std::string(kL - 2, 'x')),
                                std::string_view::npos, 0, std::string(kL - 2, 'x'), ""},
                      FrameCase{"PrefixNeedsOnlyItsCharacters", RawRecord(kL, "abcdef").substr(0, 5), 3, 0,
                                "abc", ""},
                      FrameCase{"PrefixOfAShortString", RawRecord(kL, "ab").substr(0, 4), 10, 0, "ab", ""},
                      FrameCase{"OneByteIsCutShort", std::string(1, '\x03'), std::string_view::npos,
                                err::kInputPastEnd, "", "record 7 is cut short by the end of the file"},
                      FrameCase{"StringCutShort", RawRecord(kL, "abc").substr(0, 4), std::string_view::npos,
                                err::kInputPastEnd, "", "record 7 is cut short by the end of the file"},
                      FrameCase{"LengthBeyondTheRecord", RawRecord(kL, "abc", kL - 1), std::string_view::npos,
                                err::kBadRecordLength, "", "record 7 claims 815 bytes in a record of 816"}),
    RowName());

TEST(Record, FramedAndFullRecordsAreTheBytesOnDisk) {
  std::string framed;
  record::AppendFramed(framed, "hello");
  // The explicit size 7 keeps the zero high byte of the length, where a plain literal would end.
  EXPECT_EQ(framed, std::string("\x05\x00hello", 7));
  std::string full;
  record::AppendFull(full, "hello", kL);
  // The padding counts as part of the string: 5 characters and 809 spaces make the stored length
  // 814, not 5.
  EXPECT_EQ(full, RawRecord(kL, std::string("hello") + std::string(kL - 7, ' ')));
  // The length field is little-endian past one byte.
  EXPECT_EQ(full.substr(0, 2), std::string("\x2E\x03", 2));  // 814
}

TEST(ForEachRecord, VisitsInOrderAndACountedRecordPastTheEndFailsWith62) {
  BytesFile file(RawRecord(kL, "one") + RawRecord(kL, "two"));
  // Two records fill 1632 bytes, exactly where record 3 would start, so its read is empty. Framing
  // alone accepts that, so the walk itself must report the counted record as missing, after
  // visiting the first two.
  RecordReader reader(file, kL, 3 * kL);
  std::vector<std::string> seen;
  const Status s = ForEachRecord(reader, 1, 3, [&](int n, std::string_view stored) {
    seen.push_back(std::to_string(n) + std::string(stored));
    return Status::Ok();
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"1one", "2two"}));
  EXPECT_EQ(s.code(), err::kInputPastEnd);
  EXPECT_EQ(s.detail(), "record 3 is missing");
}

TEST(ForEachRecord, AVisitorsFailureEndsTheWalk) {
  BytesFile file(RawRecord(kL, "one") + RawRecord(kL, "two"));
  RecordReader reader(file, kL);
  int visits = 0;
  const Status s = ForEachRecord(reader, 1, 2, [&](int, std::string_view) {
    ++visits;
    // The visitor's own code must come back unchanged, with record 2 never visited.
    return Status::Error(err::kIllegalShift);
  });
  EXPECT_EQ(s.code(), err::kIllegalShift);
  EXPECT_EQ(visits, 1);
}

// ---- the block reader's threads ----

std::string ManyRecords(int n) {
  std::string bytes;
  for (int i = 1; i <= n; ++i) bytes += RawRecord(kL, "record " + std::to_string(i));
  return bytes;
}

TEST(ReadAhead, AThreadThatCannotStartLeavesNoThreadRunning) {
  BytesFile file(ManyRecords(40));
  blocks::BlockReader reader(file, kL, 1, 40, kL);
  std::atomic<int> started = 0;
  const blocks::StartThread second_fails = [&](std::function<void()> run) {
    // The first call gets a real thread and the second throws, so one thread is already running
    // when the start fails.
    if (started++ == 1)
      throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    return std::thread(std::move(run));
  };
  // Leaving a joinable thread behind would end the test program here.
  EXPECT_THROW(blocks::ReadAhead(reader, 4, {}, second_fails), std::system_error);
  // Two calls although four threads were asked for: no further start is tried after the failure.
  EXPECT_EQ(started, 2);
}

TEST(ReadAhead, WithoutThreadsTheCallingThreadReadsEveryBlockInOrder) {
  BytesFile file(ManyRecords(40));
  blocks::BlockReader reader(file, kL, 1, 40, 3 * kL);
  // The return type is spelled out because a body that only throws would otherwise give a lambda
  // returning void.
  const blocks::StartThread none = [](std::function<void()>) -> std::thread {
    throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
  };
  std::vector<int> firsts;
  // Unlike ReadAhead above, WithBlocks must get by when no thread starts. Each block is released
  // before the next is asked for.
  const Status s = blocks::WithBlocks(
      reader, 3,
      [&](auto next, auto release) {
        for (int index = 0; index < reader.blocks(); ++index) {
          blocks::Block* b = next(index);
          if (b == nullptr) return Status::Error(err::kDeviceIO, "a block went missing");
          firsts.push_back(b->first_record);
          release(index);
        }
        return Status::Ok();
      },
      nullptr, none);
  ASSERT_TRUE(s.ok()) << s.detail();
  std::vector<int> expected;
  // Three records to a block give first records 1, 4, 7 and so on to 40, which is 14 blocks, the
  // last holding one record.
  for (int first = 1; first <= 40; first += 3) expected.push_back(first);
  EXPECT_EQ(firsts, expected);
}

}  // namespace
}  // namespace qb::test
