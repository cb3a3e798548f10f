// Which message a window shows for each way a data operation can fail, and
// in what order when the operation went past failures on its way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/messages.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

// A status and the messages expected for it, in the order they are shown. An empty list means that
// nothing is reported.
struct OutcomeCase {
  const char* name;
  Status status;
  std::vector<Message> shown;
};

class OutcomeMessage : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(OutcomeMessage, IsTheCataloguesOne) {
  // Whole lists are compared, so a missing, extra or misplaced message fails the case.
  EXPECT_EQ(data::msg::Reported(GetParam().status), GetParam().shown);
}

// The outcome picks the message and the code only fills in its number: kDiskFull gives three
// different messages under three outcomes, and none without one. In the last case the After calls
// are nested. The registry failure is the earliest and comes first, the full disk follows, and the
// Ok adds no message of its own, which makes two.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, OutcomeMessage,
    ::testing::Values(
        OutcomeCase{"Ok", Status::Ok(), {}},
        // A plain failure's message is the window's own.
        OutcomeCase{"PlainFailure", Status::Error(err::kDiskFull), {}},
        OutcomeCase{"DiaryFileFailed",
                    Status::Error(Outcome::kDiaryFileFailed, err::kInputPastEnd),
                    {data::msg::DataFileFailure(err::kInputPastEnd)}},
        // The same 61 reads by the file it hit.
        OutcomeCase{"EntryDiskFull",
                    Status::Error(Outcome::kEntryDiskFull, err::kDiskFull),
                    {data::msg::EntryDiskFull()}},
        OutcomeCase{"RegistryNotWrittenOnAFullDisk",
                    Status::Error(Outcome::kRegistryNotWritten, err::kDiskFull),
                    {data::msg::RegistryNotWritable(err::kDiskFull)}},
        OutcomeCase{"RegistryDiskFull",
                    Status::Error(Outcome::kRegistryDiskFull, err::kDiskFull),
                    {data::msg::RegistryDiskFull()}},
        OutcomeCase{"RegistryUnreadable",
                    Status::Error(Outcome::kRegistryUnreadable, err::kPathNotFound),
                    {data::msg::RegistryUnreadable(err::kPathNotFound)}},
        OutcomeCase{"PasswordCodeMismatch",
                    Status::Error(Outcome::kPasswordCodeMismatch, err::kRefused),
                    {data::msg::PasswordCodeMismatch()}},
        OutcomeCase{"DiaryFull", Status::Error(Outcome::kDiaryFull, err::kRefused), {data::msg::DiaryFull()}},
        OutcomeCase{"EntryTooLong",
                    Status::Error(Outcome::kEntryTooLong, err::kRefused),
                    {data::msg::EntryTooLong()}},
        OutcomeCase{"RegistryIncomplete",
                    Status::Error(Outcome::kRegistryIncomplete, err::kRefused),
                    {data::msg::RegistryIncomplete()}},
        // What an operation went past is told first, in order, then its own.
        OutcomeCase{"GonePastThenOwn",
                    Status::Error(Outcome::kDiaryFileFailed, err::kDeviceIO)
                        .After(Status::Error(Outcome::kRegistryNotWritten, err::kPermissionDenied)),
                    {data::msg::RegistryNotWritable(err::kPermissionDenied),
                     data::msg::DataFileFailure(err::kDeviceIO)}},
        OutcomeCase{
            "GonePastOnAnOk",
            Status::Ok().After(Status::Error(Outcome::kEntryDiskFull, err::kDiskFull)
                                   .After(Status::Error(Outcome::kRegistryNotWritten, err::kDeviceIO))),
            {data::msg::RegistryNotWritable(err::kDeviceIO), data::msg::EntryDiskFull()}}),
    RowName());

TEST(StatusOutcome, MarksOnlyAFailureAndKeepsWhatWasGonePast) {
  EXPECT_TRUE(Status::Ok().As(Outcome::kDiaryFileFailed).ok()) << "an Ok stays an Ok";
  // As leaves an Ok untouched, and the outcome of an Ok reads as kFailed. So outcome() cannot tell
  // success by itself; ok() has to be asked first.
  EXPECT_EQ(Status::Ok().As(Outcome::kDiaryFileFailed).outcome(), Outcome::kFailed);

  const Status passed = Status::Error(Outcome::kRegistryNotWritten, err::kDiskFull);
  // As comes after After here to show that it marks the failure itself. The code, the detail and
  // the earlier failure with its own outcome come through unchanged.
  const Status marked = Status::Error(err::kDeviceIO, "read").After(passed).As(Outcome::kDiaryFileFailed);
  EXPECT_TRUE(marked.is(Outcome::kDiaryFileFailed));
  EXPECT_EQ(marked.code(), err::kDeviceIO);
  EXPECT_EQ(marked.detail(), "read");
  // The earlier failure is kept in a list beside the status, not merged into it, which lets both
  // be reported.
  ASSERT_EQ(marked.earlier().size(), 1u);
  EXPECT_TRUE(marked.earlier()[0].is(Outcome::kRegistryNotWritten));

  // Going past an Ok adds nothing; an Ok that went past a failure is not clean.
  EXPECT_TRUE(Status::Ok().After(Status::Ok()).clean());
  const Status done = Status::Ok().After(passed);
  EXPECT_TRUE(done.ok());
  // ok() speaks for the operation's own result, while clean() also takes in what it went past. A
  // caller that checks ok() alone would miss the failed registry write.
  EXPECT_FALSE(done.clean());
  EXPECT_FALSE(done.is(Outcome::kRegistryNotWritten)) << "the outcome is the failure's, not the Ok's";
}

}  // namespace
}  // namespace qb::test
