// A window's report of a data operation: the boxes it shows, in order, and
// the editor font and paint of a current day read through it.

#include <gtest/gtest.h>

#include "data/messages.h"
#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"
#include "ui/report.h"

namespace qb::test {
namespace {

TEST(Report, ShowsWhatWasGonePastThenItsOwnOutcomeAndSaysWhetherItWasOk) {
  WindowFixture f;
  const Status st = Status::Error(Outcome::kDiaryFileFailed, err::kInputPastEnd)
                        .After(Status::Error(Outcome::kRegistryNotWritten, err::kDiskFull));
  f.messages.expect(data::msg::RegistryNotWritable(err::kDiskFull))
      .expect(data::msg::DataFileFailure(err::kInputPastEnd));
  EXPECT_FALSE(Report(f.ctx, st));
  f.messages.verify();

  // An Ok that went past a failure still tells it, and is Ok.
  f.messages.expect(data::msg::RegistryNotWritable(err::kDeviceIO));
  EXPECT_TRUE(Report(f.ctx, Status::Ok().After(Status::Error(Outcome::kRegistryNotWritten, err::kDeviceIO))));
  f.messages.verify();

  // A plain failure is the window's to word: no box here.
  const size_t shown = f.messages.shown().size();
  EXPECT_FALSE(Report(f.ctx, Status::Error(err::kDiskFull)));
  EXPECT_EQ(f.messages.shown().size(), shown);
}

TEST(Report, ADataFileFailureMetByAWindowClosesTheDiary) {
  WindowFixture f;
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "kept"}});
  f.state.CurrentDiary = 1;
  f.state.BackupOnExit = 1;
  f.messages.expect(data::msg::DataFileFailure(err::kDeviceIO));
  ReportDataFileFailure(f.ctx, err::kDeviceIO);
  f.messages.verify();
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.state.BackupOnExit, 0);
}

TEST(Report, TheCurrentDayReadForAWindowPutsTheHeadersFontOnItsEditor) {
  WindowFixture f;
  FakeMainWindow main;
  f.ctx.main = &main;
  f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "yesterday"}, {"03-15-1996", "today"}});
  f.state.CurrentDiary = 1;

  struct Case {
    const char* label;
    int record;
    size_t fonts;  // fonts put on the editor by the read
    int repaints;  // a stored entry is painted once read
  };
  for (const Case& c : {Case{"CurrentDay", 0, 1, 1}, Case{"AnEarlierRecord", 2, 0, 1}}) {
    SCOPED_TRACE(c.label);
    main.fonts.clear();
    main.repaints = 0;
    f.state.RecordNumber = c.record;
    ASSERT_TRUE(ReadCurrentEntry(f.ctx).ok());
    EXPECT_EQ(main.fonts.size(), c.fonts);
    if (c.fonts > 0) {
      EXPECT_EQ(main.fonts[0], f.state.Font);
    }
    EXPECT_EQ(main.repaints, c.repaints);
  }

  // Refused: nothing of the diary is put on the editor, and the box is shown.
  f.state.Row(1).PasswordCode = "OTHER";
  f.state.RecordNumber = 0;
  main.fonts.clear();
  f.messages.expect(data::msg::PasswordCodeMismatch());
  EXPECT_FALSE(ReadCurrentEntry(f.ctx).ok());
  f.messages.verify();
  EXPECT_TRUE(main.fonts.empty());
  EXPECT_EQ(f.state.CurrentDiary, 0);
}

}  // namespace
}  // namespace qb::test
