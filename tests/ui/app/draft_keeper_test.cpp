// Drafts in the main window: typed text is kept after a pause and dropped once
// recorded or undone; a window that goes away without recording (as in a
// crash) leaves its draft, and the next opening of the diary offers it back.
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <gtest/gtest.h>

#include "app/draft_keeper.h"
#include "app/draft_messages.h"
#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/diary_file.h"
#include "data/draft_file.h"
#include "data/entries.h"
#include "data/messages.h"
#include "platform/fault_env.h"
#include "platform/qt/qt_text.h"
#include "support/qt_fixture.h"
#include "support/table_rows.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Today is 03-15-1996 (the fixture's clock).
constexpr const char* kToday = "03-15-1996";

// Shortens the keeper's pause to 20 ms so that tests can wait for the real timer instead of the 3
// s default. The base fixture is built first, so its window and keeper already exist when this
// constructor's body runs.
struct DraftFixture : MainWindowFixture {
  DraftFixture() { keeper()->setPauseMs(20); }
  // A new window brings its own keeper with the default pause, so the short pause has to be set
  // again. The new window is built before the assignment releases an old one; the caller drops the
  // old window first so that two never share the same context.
  void newWindow() {
    window = std::make_unique<MainWindow>(ctx);
    keeper()->setPauseMs(20);
  }
  // Looked up on each call rather than kept, because newWindow() replaces the keeper along with
  // the window.
  DraftKeeper* keeper() { return window->findChild<DraftKeeper*>(); }
  // The name is fixed, so a test using this fixture must register its diary as ANN.QBJ for the
  // draft to be found.
  std::string draftPath() { return dir.file("ANN.drf"); }
  // An absent draft and one that cannot be read both give nullopt. Tests that must tell the two
  // apart check Exists(draftPath()) as well.
  std::optional<Draft> draft() {
    const Result<Draft> d = ReadDraft(*Env::Default(), draftPath(), state.ScrambleKey);
    if (!d.ok()) return std::nullopt;
    return *d;
  }
  // Waits for the pause timer to write the draft.
  bool draftWritten() {
    // Both conditions are needed: after a second round of typing the file of the first is still
    // there, and only the end of waiting() shows that the timer has dealt with the newer text.
    // Gives false after 2 s.
    return QTest::qWaitFor([this] { return !keeper()->waiting() && Exists(draftPath()); }, 2000);
  }
};

TEST(DraftKeeper, TypingIsKeptAfterAPauseAndDroppedWhenRecorded) {
  DraftFixture f;
  f.open(f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "yesterday"}}));
  f.type(QStringLiteral("Dear diary,\rit rained."));
  EXPECT_TRUE(f.keeper()->waiting());
  EXPECT_FALSE(Exists(f.draftPath()));
  ASSERT_TRUE(f.draftWritten());
  // The typed carriage return comes back as CR LF: a draft holds the text in its stored form, not
  // the editor's.
  EXPECT_EQ(f.draft(), (Draft{kToday, "Dear diary,\r\nit rained."}));

  f.type(QStringLiteral(" More."));
  // The earlier draft already exists, so the wait is for its content to change. The first
  // f.draft() guards the dereference in case a read finds no valid draft at that moment.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.draft() && f.draft()->text.ends_with("More."); }, 2000));

  // Opening a menu records the entry (a command must see it stored); the
  // draft goes with it.
  f.window->menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"))->popup(QPoint(0, 0));
  // Runs the pending events once, so that the menu's opening is dealt with before it is hidden
  // again.
  QTest::qWait(0);
  f.window->findChild<QMenu*>(QStringLiteral("mnuFile"))->hide();
  EXPECT_EQ(f.state.EntryModified, 0);
  // Each string is the date directly followed by the text, with no separator. Both rounds of
  // typing end up in the one entry of 03-15-1996.
  EXPECT_EQ(f.storedEntries(1),
            (std::vector<std::string>{"03-14-1996yesterday", "03-15-1996Dear diary,\r\nit rained. More."}));
  EXPECT_FALSE(Exists(f.draftPath()));
}

// Typing that never pauses long enough still leaves a draft, each one no
// older than the longest wait, and each holding the text typed until then.
TEST(DraftKeeper, TypingWithoutAPauseIsKeptAtTheLongestWait) {
  DraftFixture f;
  f.open(f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "yesterday"}}));
  // Keys come about 40 ms apart, so a 400 ms pause is restarted long before it runs out. With the
  // longest wait at 300 ms, only that limit can cause a write. Both are set after open() and
  // before the first key.
  f.keeper()->setPauseMs(400);
  f.keeper()->setLongestWaitMs(300);
  QElapsedTimer typing;
  typing.start();
  qint64 first_draft_at = -1;
  int drafts_seen = 0;
  std::string last_text;
  // A key every 40 ms for 1.5 s: the pause of 400 ms never comes.
  for (int i = 0; typing.elapsed() < 1500; ++i) {
    // The clock ends the loop; i only picks the letter, going back to 'a' after 'z'. Every key
    // makes the text longer, so two drafts written at different times cannot hold the same text.
    f.type(QString(QChar('a' + i % 26)));
    QTest::qWait(40);
    // The file is read after every key, but only a changed text counts as a new draft. Without the
    // comparison one draft would be counted again on each pass.
    if (const auto d = f.draft(); d && d->text != last_text) {
      if (first_draft_at < 0) first_draft_at = typing.elapsed();
      ++drafts_seen;
      last_text = d->text;
    }
  }
  ASSERT_GE(first_draft_at, 0) << "no draft while typing went on";
  // The limit is 300 ms; the bound of 1000 leaves room for a slow machine. At least two drafts in
  // 1.5 s show that the limit starts afresh after a write rather than working once.
  EXPECT_LT(first_draft_at, 1000);
  EXPECT_GE(drafts_seen, 2) << "the draft was not brought up to date while typing went on";
  // Keeping a draft does not move the typed text into the entry held by the state; only recording
  // does that.
  EXPECT_TRUE(f.state.EntryText.empty());
  // What the last draft holds is what had been typed when it was written.
  const std::string typed = EditorToStored(f.editor()->toPlainText());
  // A prefix and not equality, since keys typed after the last write are in the editor but not yet
  // in the draft.
  EXPECT_TRUE(typed.starts_with(last_text)) << last_text;
  // The default waits: a pause of 3 s, and never more than 10 s of typing.
  EXPECT_EQ(DraftKeeper::kPauseMs, 3000);
  EXPECT_EQ(DraftKeeper::kLongestWaitMs, 10000);
}

TEST(DraftKeeper, UndoingTheEditDropsTheDraft) {
  DraftFixture f;
  f.open(f.addDiary("Ann", "ANN.QBJ", "", 250, {{kToday, "stored"}}));
  f.type(QStringLiteral("!!"));
  ASSERT_TRUE(f.draftWritten());
  // The first Backspace leaves "stored!", which still differs from the entry, so the draft stays.
  // The second brings back "stored": the entry counts as unmodified and the draft goes at once,
  // without a wait.
  QTest::keyClick(f.editor(), Qt::Key_Backspace);
  EXPECT_TRUE(Exists(f.draftPath()));
  QTest::keyClick(f.editor(), Qt::Key_Backspace);
  EXPECT_EQ(f.state.EntryModified, 0);
  EXPECT_FALSE(Exists(f.draftPath()));
  // A timer still running here could write the file again after it was dropped.
  EXPECT_FALSE(f.keeper()->waiting());
}

TEST(DraftKeeper, AnEditThatCannotBeStoredAtTheExitKeepsItsDraftUpToDate) {
  DraftFixture f;
  f.open(f.addDiary("Ann", "ANN.QBJ"));
  f.type(QStringLiteral("first"));
  ASSERT_TRUE(f.draftWritten());
  f.type(QStringLiteral(" and last"));
  // Room for a few bytes only: the entry's record (2016 bytes) does not fit,
  // the draft does.
  FaultEnv full;
  full.DiskFullAfter(100);
  // Swapped in only after the first draft reached the real disk, so that the exit has an older
  // draft to bring up to date.
  f.services.env = &full;
  f.messages.setLenient(true);
  f.window->close();
  // The fault environment is declared after the fixture and is destroyed before it, so the pointer
  // must be put back or the fixture would be left holding a dangling one.
  f.services.env = Env::Default();
  // The diary is still open and its entry still modified: the close did not give up an edit it
  // could not store.
  ASSERT_EQ(f.state.CurrentDiary, 1);
  EXPECT_EQ(f.state.EntryModified, 1);
  // No draftWritten() follows the second typing, so the words " and last" must get into the draft
  // without the test waiting out the pause.
  EXPECT_EQ(f.draft(), (Draft{kToday, "first and last"}));
}

// --- a draft found when the diary opens

struct Offer {
  const char* name;
  std::vector<std::pair<std::string, std::string>> entries;  // the diary before
  Draft draft;
  std::optional<Message> question;  // none: dropped without asking
  Answer answer;
  std::string editor;               // the editor afterwards
  int modified;                     // EntryModified afterwards
  std::vector<std::string> stored;  // the diary afterwards, once recorded
  bool draft_kept;                  // the draft file afterwards, before recording
};

class DraftOffer : public ::testing::TestWithParam<Offer> {};

TEST_P(DraftOffer, AsksOnceAndDoesWhatTheAnswerSays) {
  const Offer& o = GetParam();
  DraftFixture f;
  const int row = f.addDiary("Ann", "ANN.QBJ", "", 250, o.entries);
  // Written before the diary opens, because opening is when a draft is looked for, and with the
  // state's own key so that it can be read back.
  ASSERT_TRUE(WriteDraft(*Env::Default(), f.draftPath(), f.state.ScrambleKey, o.draft).ok());
  if (o.question) f.messages.expect(*o.question, o.answer);
  f.open(row);
  f.messages.verify();
  EXPECT_EQ(EditorToStored(f.editor()->toPlainText()), o.editor);
  EXPECT_EQ(f.state.EntryModified, o.modified);
  EXPECT_EQ(Exists(f.draftPath()), o.draft_kept);
  // Asked once per opening.
  f.keeper()->afterButtons();
  // Calling afterButtons() again must not repeat the question, so the count stays at one, or at
  // none for a row that drops its draft silently.
  EXPECT_EQ(f.messages.shown().size(), o.question ? 1u : 0u);
  // Rows with text put back need a Record to store it and remove the draft. In the other rows the
  // draft is already gone, so the last check holds for both.
  if (f.state.EntryModified) f.window->Record();
  EXPECT_EQ(f.storedEntries(row), o.stored);
  EXPECT_FALSE(Exists(f.draftPath()));
}

// With today at 03-15, the draft's date decides its fate. Dated today, it replaces the editor's
// text. Dated 03-12 after a last entry of 03-10, it is stored under its own day and the editor
// stays empty. Where 03-12 already has an entry, that entry is left alone and the text goes into
// today's, after a blank line if today has text: "today" and "lost" give "today\r\n\r\nlost". A
// draft matching the stored text, trailing spaces aside, is dropped unasked.
INSTANTIATE_TEST_SUITE_P(Fates, DraftOffer,
                         ::testing::Values(Offer{"TodayPutBack",
                                                 {{"03-14-1996", "old"}},
                                                 {kToday, "lost words"},
                                                 app::msg::draft::DraftOfToday(kToday),
                                                 Answer::Yes,
                                                 "lost words",
                                                 1,
                                                 {"03-14-1996old", "03-15-1996lost words"},
                                                 true},
                                           Offer{"TodayDiscarded",
                                                 {{"03-14-1996", "old"}},
                                                 {kToday, "lost words"},
                                                 app::msg::draft::DraftOfToday(kToday),
                                                 Answer::No,
                                                 "",
                                                 0,
                                                 {"03-14-1996old"},
                                                 false},
                                           Offer{"TodayReplacesTheStoredText",
                                                 {{kToday, "short"}},
                                                 {kToday, "short and long"},
                                                 app::msg::draft::DraftOfToday(kToday),
                                                 Answer::Yes,
                                                 "short and long",
                                                 1,
                                                 {"03-15-1996short and long"},
                                                 true},
                                           Offer{"TodayAlreadyStored",
                                                 {{kToday, "same"}},
                                                 {kToday, "same  "},
                                                 std::nullopt,
                                                 Answer::No,
                                                 "same",
                                                 0,
                                                 {"03-15-1996same"},
                                                 false},
                                           Offer{"EarlierDayStoredThere",
                                                 {{"03-10-1996", "old"}},
                                                 {"03-12-1996", "lost\r\nday"},
                                                 app::msg::draft::DraftOfEarlierDay("03-12-1996"),
                                                 Answer::Yes,
                                                 "",
                                                 0,
                                                 {"03-10-1996old", "03-12-1996lost\r\nday"},
                                                 false},
                                           Offer{"EarlierDayOfAnEmptyDiary",
                                                 {},
                                                 {"03-12-1996", "first"},
                                                 app::msg::draft::DraftOfEarlierDay("03-12-1996"),
                                                 Answer::Yes,
                                                 "",
                                                 0,
                                                 {"03-12-1996first"},
                                                 false},
                                           Offer{"EarlierDayDiscarded",
                                                 {{"03-10-1996", "old"}},
                                                 {"03-12-1996", "lost"},
                                                 app::msg::draft::DraftOfEarlierDay("03-12-1996"),
                                                 Answer::No,
                                                 "",
                                                 0,
                                                 {"03-10-1996old"},
                                                 false},
                                           Offer{"PermanentDayNeverChanged",
                                                 {{"03-12-1996", "kept"}},
                                                 {"03-12-1996", "kept and more"},
                                                 app::msg::draft::DraftOfPermanentDay("03-12-1996"),
                                                 Answer::Yes,
                                                 "kept and more",
                                                 1,
                                                 {"03-12-1996kept", "03-15-1996kept and more"},
                                                 true},
                                           Offer{"PermanentDayJoinsTodaysText",
                                                 {{"03-12-1996", "kept"}, {kToday, "today"}},
                                                 {"03-12-1996", "lost"},
                                                 app::msg::draft::DraftOfPermanentDay("03-12-1996"),
                                                 Answer::Yes,
                                                 "today\r\n\r\nlost",
                                                 1,
                                                 {"03-12-1996kept", "03-15-1996today\r\n\r\nlost"},
                                                 true},
                                           Offer{"PermanentDayAlreadyStored",
                                                 {{"03-12-1996", "kept"}},
                                                 {"03-12-1996", "kept"},
                                                 std::nullopt,
                                                 Answer::No,
                                                 "",
                                                 0,
                                                 {"03-12-1996kept"},
                                                 false}),
                         ::qb::test::RowName());

// Yes never loses the text: an earlier day's draft that its diary cannot
// store (here: too long for a diary made smaller since) stays for next time.
TEST(DraftKeeper, ADraftThatCannotBeStoredIsKept) {
  DraftFixture f;
  const int row = f.addDiary("Ann", "ANN.QBJ", "", 100, {{"03-10-1996", "old"}});
  // One character more than a 100-word diary's editor takes, so it is the smallest text that must
  // be refused.
  const Draft longer{"03-12-1996", std::string(EditorMaxLength(100) + 1, 'x')};
  ASSERT_TRUE(WriteDraft(*Env::Default(), f.draftPath(), f.state.ScrambleKey, longer).ok());
  // Two messages are expected in this order: the offer, then the refusal that follows the Yes.
  f.messages.expect(app::msg::draft::DraftOfEarlierDay("03-12-1996"), Answer::Yes)
      .expect(data::msg::EntryTooLong());
  f.open(row);
  f.messages.verify();
  EXPECT_EQ(f.storedEntries(row), (std::vector<std::string>{"03-10-1996old"}));
  // The failed store must leave no trace in the state either: the count stays at one entry, and
  // the entry shown is today's, not that of 03-12.
  EXPECT_EQ(f.state.EntryCount, 1);
  EXPECT_EQ(f.draft(), longer);
  EXPECT_EQ(f.state.EntryDate, kToday);
}

TEST(DraftKeeper, ADamagedDraftIsNotOfferedAndNothingChanges) {
  DraftFixture f;
  const int row = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "old"}});
  WriteFile(f.draftPath(), "QBDRAFT1 not really");
  f.open(row);
  EXPECT_TRUE(f.messages.shown().empty());
  // The unreadable file is left byte for byte as it was, neither deleted nor overwritten by the
  // opening.
  EXPECT_EQ(ReadFile(f.draftPath()), "QBDRAFT1 not really");
  EXPECT_EQ(f.storedEntries(row), (std::vector<std::string>{"03-14-1996old"}));
}

// The crash as a window test: typed, kept, the window gone without a Record;
// a new window on the same installation offers the text back.
TEST(DraftKeeper, TextTypedBeforeTheWindowWentAwayComesBack) {
  DraftFixture f;
  const int row = f.addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "old"}});
  f.open(row);
  f.type(QStringLiteral("Before the crash"));
  ASSERT_TRUE(f.draftWritten());
  // The window goes without a Record, so the diary on disk still holds only the old entry and the
  // draft is the sole copy of the typed text.
  f.dropWindow();
  EXPECT_EQ(f.storedEntries(row), (std::vector<std::string>{"03-14-1996old"}));

  // The state belongs to the fixture and outlives the window, so it would still name Ann's diary
  // as open. A new start begins with none.
  f.state.CurrentDiary = 0;
  f.newWindow();
  f.messages.expect(app::msg::draft::DraftOfToday(kToday), Answer::Yes);
  f.open(row);
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Before the crash"));
  // An ordinary close records the text put back, which also removes its draft.
  f.window->close();
  EXPECT_EQ(f.storedEntries(row), (std::vector<std::string>{"03-14-1996old", "03-15-1996Before the crash"}));
  EXPECT_FALSE(Exists(f.draftPath()));
}

}  // namespace
}  // namespace qb::test
