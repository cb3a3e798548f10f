// frmReconfigure and frmReconfiguring driven through the words box: the
// labels' exact spacing, every refusal, and the rewritten file, registry and
// header; a full disk or an unreadable diary changes nothing.
#include "transfer/reconfigure_dialog.h"

#include <QGroupBox>
#include <QProgressBar>

#include "data/diary_header.h"
#include "data/messages.h"
#include "platform/fault_env.h"
#include "transfer/transfer_messages.h"
#include "ui/transfer/transfer_fixture.h"

namespace qb::test {
namespace {

namespace tm = transfer::msg;

// Three entries and the header make four records. The longest is 700 characters plus a
// 10-character date, 710 stored, which needs under 100 words at 8 characters a word, so the
// smallest setting stays at its floor of 100.
const Entries kDiary = {
    {"03-01-1996", "First."}, {"03-05-1996", std::string(700, 'w')}, {"03-10-1996", "Third."}};

// The label's whole text fits in the room the window gives it.
bool ShownWhole(const QLabel& l) {
  const QRect room = l.contentsRect();
  const int wrap = l.wordWrap() ? Qt::TextWordWrap : 0;
  // The rectangle Qt returns may outgrow the room it was given: a wrapped text grows downwards and
  // an unwrapped one sideways. That is why both width and height are compared.
  const QRect needed = l.fontMetrics().boundingRect(room, wrap | Qt::AlignLeft | Qt::AlignTop, l.text());
  return needed.width() <= room.width() && needed.height() <= room.height();
}

// Fixture whose helpers type into the dialog and read the setting back from disk.
class ReconfigureWindow : public TransferWindowTest {
 protected:
  // Decodes the registry file into a fresh state instead of asking f.state, so a setting changed
  // in memory but not saved is noticed. Row 1 is the diary the test opened.
  int registryWords() {
    OpenDiaryState disk;
    EXPECT_TRUE(DecodeRegistry(ReadFile(f.state.RegistryPath()), &disk).ok());
    return disk.Row(1).WordsSetting;
  }
  // Opens frmReconfigure, types `keys` into the words box.
  void reconfigure(const std::string& keys, std::function<void(QDialog&)> then = {}) {
    // Keys go to the widget with the focus, so this relies on the dialog opening with the words
    // box focused. A "\r" at the end presses Enter. When the keys leave the dialog open, `then`
    // has to close it, as the refusal tests do with reject().
    ReconfigureDialog dlg(f.ctx);
    run(dlg, [&](QDialog& d) {
      type(keys);
      if (then) then(d);
    });
    EXPECT_FALSE(dlg.isVisible());
  }
};

TEST_F(ReconfigureWindow, ShowsTheSettingAndRangeWithTheirExactSpacing) {
  openDiary(kDiary);
  ReconfigureDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    EXPECT_EQ(d.windowTitle().toStdString(), "Reconfigure Diary File");
    EXPECT_EQ(text(d, "lblCurrent"),
              "Currently your diary is set up to allow you to enter 250 words, on average, per entry.");
    // The two spaces before 100 and the single one before 1875 are part of the expected text.
    EXPECT_EQ(
        text(d, "lblMinMax"),
        "(The smallest you can make your diary entries is  100 words.  The largest you can make your diary "
        "entries is 1875.)");
    EXPECT_EQ(text(d, "lblNewMax"), tm::kNewMax);
    for (const char* name : {"lblCurrent", "lblNewMax", "lblMinMax"})
      EXPECT_TRUE(ShownWhole(*get<QLabel>(d, name))) << name << " is cut";
    EXPECT_LE(get<QLabel>(d, "lblMinMax")->geometry().bottom(), get<QPushButton>(d, "cmdReconfigure")->y())
        << "the range text runs under the buttons";
    EXPECT_FALSE(get<QGroupBox>(d, "fraReconfigureWait")->isVisible());
    // The gauge counts records, not entries: the header and three entries make 4.
    EXPECT_EQ(get<QProgressBar>(d, "Gauge5")->maximum(), 4);
    EXPECT_EQ(focusName(), "txtMaxWords");
    EXPECT_EQ(get<QLineEdit>(d, "txtMaxWords")->maxLength(), 4);
    SaveScreenshot(d, QStringLiteral("frmReconfigure"));
    alt(d, Qt::Key_C);
  });
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dynamic_cast<ReconfigureDialog&>(dlg).MinimumWords, 100);
}

// The entry is 790 characters plus the 10 of its date. At 8 characters a word, 800 is exactly 100
// words, yet the smallest setting is one above that quotient, 101.
TEST_F(ReconfigureWindow, TheLongestRecordRaisesTheSmallestSetting) {
  openDiary({{"03-01-1996", std::string(790, 'x')}});  // 800 stored characters
  ReconfigureDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    EXPECT_EQ(
        text(d, "lblMinMax"),
        "(The smallest you can make your diary entries is  101 words.  The largest you can make your diary "
        "entries is 1875.)");
    d.reject();
  });
}

struct Refused {
  const char* name;
  std::string typed;
  Message message;
};

class ReconfigureRefusals : public ReconfigureWindow, public ::testing::WithParamInterface<Refused> {};

// Enter must bring the message and then leave the dialog open with the focus back in the words
// box. It is closed by hand, and the file compared byte for byte.
TEST_P(ReconfigureRefusals, KeepTheDialogOpenAndTheFileAsItWas) {
  openDiary(kDiary);
  const std::string before = diaryBytes();
  f.messages.expect(GetParam().message);
  reconfigure(GetParam().typed + "\r", [&](QDialog& d) {
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(focusName(), "txtMaxWords");
    d.reject();
  });
  EXPECT_EQ(diaryBytes(), before);
}

// The numbers 99 and 1876 lie just outside the range 100 to 1875. "250." counts as the current
// setting, because the fraction is dropped, but the message quotes it as typed. An empty box and
// letters read as 0 and so fall below the smallest.
INSTANTIATE_TEST_SUITE_P(Reconfigure, ReconfigureRefusals,
                         ::testing::Values(Refused{"TheCurrentSetting", "250", tm::CantChange("250")},
                                           Refused{"TheCurrentSettingWithAFraction", "250.",
                                                   tm::CantChange("250.")},
                                           Refused{"BelowTheSmallest", "99", tm::InvalidNumberOfWords(100)},
                                           Refused{"AboveTheLargest", "1876", tm::InvalidNumberOfWords(100)},
                                           Refused{"Empty", "", tm::InvalidNumberOfWords(100)},
                                           Refused{"Letters", "abc", tm::InvalidNumberOfWords(100)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReconfigureWindow, RewritesTheDiaryAndRecordsTheSettingEverywhere) {
  openDiary(kDiary);
  const std::vector<std::string> before = contents(250);
  // The space asked for is the present file plus 300 words of 8 characters for the three entries;
  // the header is not counted. From 8064 bytes that makes 8064 + 7200 = 15264.
  const unsigned long long estimate = diaryBytes().size() + 300ULL * 8 * 3;
  f.messages.expect(tm::ReconfigureSpace(estimate), Answer::Ok);
  f.messages.expect(tm::Reconfigured(300));
  reconfigure("300a\r");  // a number followed by letters is the number
  EXPECT_EQ(f.runner.opened(), (QStringList{"frmReconfigure", "frmReconfiguring"}));
  // A record is 8 bytes a word and 16 more, so 300 words give 2416, and the file has four such
  // records. It has to be read back with 300, since the record length has changed.
  EXPECT_EQ(diaryBytes().size(), 2416u * 4);
  const std::vector<std::string> after = contents(300);
  ASSERT_EQ(after.size(), 4u);
  EXPECT_EQ(DiaryHeader::Decode(after[0]).Words(), 300);
  // The header is left out of the comparison because it carries the new setting, which is checked
  // separately above.
  EXPECT_EQ(std::vector<std::string>(after.begin() + 1, after.end()),
            std::vector<std::string>(before.begin() + 1, before.end()));
  EXPECT_EQ(f.state.Row(1).WordsSetting, 300);
  EXPECT_EQ(registryWords(), 300);
  EXPECT_EQ(f.state.CurrentDiary, 1);
  EXPECT_FALSE(Exists(f.dir.file("YouSeeMe.Not")));
  EXPECT_EQ(
      tm::Reconfigured(300).text,
      "Your diary file has been successfully reconfigured to allow an average maximum number of words per "
      "entry of  300.");
}

// Cancelling the warning closes the dialog before frmReconfiguring opens, so no rewriting has
// begun and nothing needs to be undone.
TEST_F(ReconfigureWindow, CancellingTheSpaceWarningLeavesTheFileByteForByte) {
  openDiary(kDiary);
  const std::string before = diaryBytes();
  f.messages.expect(tm::ReconfigureSpace(before.size() + 120ULL * 8 * 3), Answer::Cancel);
  reconfigure("120\r");
  EXPECT_EQ(f.runner.opened(), QStringList{"frmReconfigure"});
  EXPECT_EQ(diaryBytes(), before);
}

TEST_F(ReconfigureWindow, AFullDiskLeavesDiarySettingAndRegistry) {
  openDiary(kDiary);
  const std::string before = diaryBytes(), registry = ReadFile(f.state.RegistryPath());
  // The failing environment is put in after the diary is opened and its bytes are noted, so the
  // rewriting is what meets the full disk. The old diary must survive, the setting must stay at
  // 250 in memory and on disk, and the temporary file must be gone.
  FaultEnv full;
  full.DiskFullAfter(3000);
  f.services.env = &full;
  f.messages.expect(tm::ReconfigureSpace(before.size() + 300ULL * 8 * 3), Answer::Ok);
  f.messages.expect(tm::ReconfigureDiskFull());
  reconfigure("300\r");
  EXPECT_EQ(diaryBytes(), before);
  EXPECT_EQ(ReadFile(f.state.RegistryPath()), registry);
  EXPECT_EQ(f.state.Row(1).WordsSetting, 250);
  EXPECT_EQ(f.state.CurrentDiary, 1);
  EXPECT_FALSE(Exists(f.dir.file("YouSeeMe.Not")));
}

// The setting lives in both the diary and the registry. If the registry cannot be rewritten, the
// diary must stay as it is too, or its record length would no longer agree with the recorded
// setting.
TEST_F(ReconfigureWindow, ARegistryReadOnlyInPartIsNotRewrittenNorTheDiary) {
  openDiary(kDiary);
  const std::string before = diaryBytes(), registry = ReadFile(f.state.RegistryPath());
  f.state.RegistryComplete = false;
  f.messages.expect(tm::ReconfigureSpace(before.size() + 300ULL * 8 * 3), Answer::Ok);
  f.messages.expect(data::msg::RegistryIncomplete());
  reconfigure("300\r");
  EXPECT_EQ(diaryBytes(), before);
  EXPECT_EQ(ReadFile(f.state.RegistryPath()), registry);
  EXPECT_EQ(data::msg::RegistryIncomplete().title, "GenInfo.qbg File Error");
  EXPECT_EQ(data::msg::RegistryIncomplete().icon, Icon::Stop);
}

// With 14990 characters and the date, 15000 are stored, or 1875 words at 8 characters each. One
// above that is 1876, beyond the largest setting, so there is no number left to offer.
TEST_F(ReconfigureWindow, ARecordAtTheLargestSettingCannotBeReconfigured) {
  openDiary({{"03-01-1996", std::string(14990, 'z')}}, 1875);  // 15000 stored characters
  f.messages.expect(tm::CantReconfigure());
  ReconfigureDialog dlg(f.ctx);
  f.runner.run(dlg);  // closes itself while it activates
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(f.state.CurrentDiary, 1);
}

TEST_F(ReconfigureWindow, AnUnreadableDiaryIsReportedAndClosed) {
  openDiary(kDiary);
  std::string bytes = diaryBytes();
  // Keeps the 2016-byte header record whole and cuts the first entry after 100 bytes. The header
  // can still be read, and measuring the entries then runs past the end of the file.
  bytes.resize(2016 + 100);  // the count says three entries
  WriteFile(diaryPath(), bytes);
  f.messages.expect(data::msg::DataFileFailure(err::kInputPastEnd));
  ReconfigureDialog dlg(f.ctx);
  f.runner.run(dlg);
  EXPECT_FALSE(dlg.isVisible());
  // The diary is closed and no backup on exit is asked for, while the damaged file keeps its
  // bytes.
  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.state.BackupOnExit, 0);
  EXPECT_EQ(diaryBytes(), bytes);
}

TEST_F(ReconfigureWindow, TheProgressWindowShowsItsLabelAndGauge) {
  openDiary(kDiary);
  // The window is built but not run, so its texts can be looked at without any rewriting.
  ReconfiguringDialog work(f.ctx, 300);
  EXPECT_EQ(work.objectName().toStdString(), "frmReconfiguring");
  EXPECT_EQ(work.windowTitle().toStdString(), "Reconfiguring");
  EXPECT_EQ(text(work, "lblReconfiguring"), "Quillbook is now reconfiguring your diary file. Please wait...");
  EXPECT_NE(get<QProgressBar>(work, "Gauge2"), nullptr);
  SaveScreenshot(work, QStringLiteral("frmReconfiguring"));
  EXPECT_TRUE(ShownWhole(*get<QLabel>(work, "lblReconfiguring"))) << "the label is cut off";
}

TEST_F(ReconfigureWindow, TheAnalysingFrameShowsItsLabelWhole) {
  openDiary(kDiary);
  ReconfigureDialog dlg(f.ctx);
  // Looked at while the frame is up: the gauge moves once per record measured.
  int seen = 0;
  // Connected before run(), because the measuring happens while the dialog is coming up and is
  // over by the time the script gets its turn.
  QObject::connect(get<QProgressBar>(dlg, "Gauge5"), &QProgressBar::valueChanged, &dlg, [&] {
    ++seen;
    EXPECT_TRUE(get<QGroupBox>(dlg, "fraReconfigureWait")->isVisible());
    EXPECT_TRUE(ShownWhole(*get<QLabel>(dlg, "lblReconfigureWait"))) << "the label is cut off";
    if (seen == 1) SaveScreenshot(dlg, QStringLiteral("frmReconfigure-measuring"));
  });
  run(dlg, [&](QDialog& d) { alt(d, Qt::Key_C); });
  // Without this, a gauge that did not move would skip the checks in the lambda and the test would
  // pass unnoticed.
  EXPECT_GT(seen, 0);
}

// The fraction is cut off, not rounded: "250.9" gives 250. Leading spaces are skipped. Text with
// no leading number, and a negative one, give 0, which the dialog's range then refuses.
TEST(TypedWords, TakesTheWholePartOfTheLeadingNumber) {
  const std::pair<const char*, int> cases[] = {{"300", 300}, {"300abc", 300}, {"250.9", 250}, {" 120", 120},
                                               {"", 0},      {"abc", 0},      {"-5", 0}};
  for (const auto& [typed, words] : cases) EXPECT_EQ(TypedWords(typed), words) << typed;
}

}  // namespace
}  // namespace qb::test
