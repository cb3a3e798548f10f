// frmRemoveDiary on the offscreen platform: its texts with and without a
// password, when Remove may be pressed, the rows moving up in memory and in
// the registry file, the diary file left in place, and every refusal.

#include "admin/remove_diary_dialog.h"

#include <QLabel>
#include <functional>

#include "admin/admin_messages.h"
#include "admin/new_file_dialog.h"
#include "admin/new_file_messages.h"
#include "data/messages.h"
#include "platform/fault_env.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/admin/admin_fixture.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Registers three diaries, opens one of them, shows the dialog on it and then removes it, is
// refused or cancels. openDialogOn keeps that order and copies the registry file for
// expectUnchanged, which the tests without a removal use at their end. Those with a removal
// compare the remaining rows in memory and in a fresh reading of the file. The last test goes on
// from the removal to the new-diary wizard, both working on the same fx. Members are public so
// that the functions in the refusal table can call them.
class RemoveDiaryTest : public AdminFixture {
 public:
  // The rows differ in password, entries and words setting (250, 100, 500), so a row found in the
  // wrong place after a removal shows in more than its name.
  void SetUp() override {
    fx.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, {{"03-14-1996", "Ann's day."}});
    fx.addDiary("Bob Ray", "BOBRAY.QBJ", "OPEN SESAME", 100, {{"03-13-1996", "One."}});
    fx.addDiary("Cy Twombly", "CYTWOMBL.QBJ", "LILAC", 500);
    fx.saveRegistry();
  }
  void openDialogOn(int row) {
    // The dialog works on the diary that is open, so this comes first. The registry is copied
    // after it, so that a later difference cannot come from the opening.
    openDiary(row);
    registry_before_ = ReadFile(fx.state.RegistryPath());
    show(std::make_unique<RemoveDiaryDialog>(fx.ctx));
  }
  std::string label(const char* name) { return find<QLabel>(name)->text().toStdString(); }
  void expectUnchanged(int open_row) {
    EXPECT_EQ(ReadFile(fx.state.RegistryPath()), registry_before_);
    EXPECT_EQ(fx.state.DiaryCount, 3);
    // Taking out row 1 or row 2 would bring Cy Twombly to row 2, so this line notices both.
    EXPECT_EQ(fx.state.Row(2).OwnerName, "Bob Ray");
    EXPECT_EQ(fx.state.CurrentDiary, open_row);
  }
  std::string registry_before_;
  FaultEnv faults;
};

TEST_F(RemoveDiaryTest, ADiaryWithAPasswordAsksForItBeforeRemoveCanBePressed) {
  openDialogOn(2);
  EXPECT_EQ(window->objectName(), "frmRemoveDiary");
  EXPECT_EQ(window->windowTitle(), "Remove a Diary");
  EXPECT_EQ(label("lblRemoveInstr"),
            "This procedure is designed to allow you to remove your diary file from Quillbook.");
  EXPECT_EQ(
      label("lblRemoveWarning"),
      "Please read 'Removing a diary from Quillbook' in 'Help' on the menu bar of Quillbook's main entry "
      "screen before attempting this procedure.");
  EXPECT_EQ(label("lblRemoveName"),
            "To remove Bob Ray's diary file, please verify your password below, then click the 'Remove' "
            "button on the right:");
  EXPECT_EQ(label("lblRemoveInst2"), "Verify password:");
  EXPECT_EQ(label("lblRemoveCancel"),
            "If you would like to exit this procedure, click 'Cancel' and nothing will be changed.");
  EXPECT_EQ(button("cmdRemoveOK")->text(), "&Remove");
  EXPECT_EQ(button("cmdRemoveCancel")->text(), "&Cancel");
  EXPECT_TRUE(find<QLabel>("lblRemoveInst2")->isVisible());
  EXPECT_TRUE(field("txtRemovePassword")->isVisible());
  EXPECT_EQ(focusName(), "txtRemovePassword");
  EXPECT_EQ(field("txtRemovePassword")->echoMode(), QLineEdit::Password);

  struct Step {
    const char* typed;
    bool enabled;
  };
  EXPECT_FALSE(button("cmdRemoveOK")->isEnabled());
  // Remove depends on there being something other than spaces in the field, not on the right
  // password: "open" is enough here although the diary's is OPEN SESAME.
  for (const Step& st : {Step{"   ", false}, Step{" x ", true}, Step{"", false}, Step{"open", true}}) {
    SCOPED_TRACE(st.typed);
    typeInto("txtRemovePassword", st.typed);
    EXPECT_EQ(button("cmdRemoveOK")->isEnabled(), st.enabled);
  }
  EXPECT_EQ(field("txtRemovePassword")->displayText(), "****");
  SaveScreenshot(*window, QStringLiteral("frmRemoveDiary"));
  click("cmdRemoveCancel");
  EXPECT_FALSE(isOpen());
  expectUnchanged(2);
}

TEST_F(RemoveDiaryTest, ADiaryWithoutPasswordCanBeRemovedAtOnce) {
  openDialogOn(1);
  EXPECT_EQ(label("lblRemoveName"), "To remove Ann Lee's file, click the 'Remove' button on the right:");
  EXPECT_FALSE(find<QLabel>("lblRemoveInst2")->isVisible());
  EXPECT_FALSE(field("txtRemovePassword")->isVisible());
  EXPECT_TRUE(button("cmdRemoveOK")->isEnabled());
  // With the password field hidden the focus starts on Remove, so Enter or Space can press it
  // straight away.
  EXPECT_EQ(focusName(), "cmdRemoveOK");
  SaveScreenshot(*window, QStringLiteral("frmRemoveDiary-no-password"));
  window->reject();
}

struct RemovalCase {
  const char* label;
  int count;    // diaries registered (the first `count` of the fixture's three)
  int removed;  // the open one
  // Left empty for a diary without a password, as its field is hidden and is not typed into.
  const char* typed;
  std::vector<std::string> owners_after;
};

class Removal : public RemoveDiaryTest, public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(Removal, TakesTheRowOutAndLeavesTheFile) {
  const RemovalCase& c = GetParam();
  // Rows beyond the count no longer belong to the registry; with a count of 1 only Ann Lee is
  // left.
  fx.state.DiaryCount = c.count;
  fx.saveRegistry();
  const std::string owner = fx.state.Row(c.removed).OwnerName;
  // Bytes and path are taken now, because after the removal this row number belongs to another
  // diary or to none.
  const std::string file_before = fileBytes(c.removed);
  const std::string file_path = fx.state.DiaryPath(c.removed);
  // The rows expected afterwards, in their old order: with row 2 of 3 removed, old rows 1 and 3
  // must be found as rows 1 and 2.
  std::vector<RegistryRow> kept;
  for (int r = 1; r <= c.count; ++r)
    if (r != c.removed) kept.push_back(fx.state.Row(r));

  openDialogOn(c.removed);
  if (*c.typed) typeInto("txtRemovePassword", c.typed);
  fx.messages.expect(admin::msg::AreYouSure(owner), Answer::Yes).expect(admin::msg::DiaryRemoved(owner));
  click("cmdRemoveOK");

  EXPECT_FALSE(isOpen());
  EXPECT_EQ(fx.state.CurrentDiary, 0);
  EXPECT_EQ(fx.state.EntryCount, 0);
  EXPECT_EQ(fx.state.RecordNumber, 0);
  EXPECT_EQ(fx.state.SuppressChangeOnce, 1);
  ASSERT_EQ(fx.state.DiaryCount, static_cast<int>(c.owners_after.size()));
  const OpenDiaryState disk = registryOnDisk();
  ASSERT_EQ(disk.DiaryCount, fx.state.DiaryCount);
  EXPECT_EQ(disk.CurrentDiary, 0);
  for (int r = 1; r <= disk.DiaryCount; ++r) {
    SCOPED_TRACE(r);
    const RegistryRow& want = kept[static_cast<size_t>(r - 1)];
    EXPECT_EQ(fx.state.Row(r).OwnerName, c.owners_after[static_cast<size_t>(r - 1)]);
    // The cast gives both pointers the type const RegistryRow*, since a braced list in a for loop
    // needs one common type. Memory and file are held to the same expected row.
    for (const RegistryRow* got : {static_cast<const RegistryRow*>(&fx.state.Row(r)), &disk.Row(r)}) {
      EXPECT_EQ(got->OwnerName, want.OwnerName);
      EXPECT_EQ(got->DiaryFileName, want.DiaryFileName);
      EXPECT_EQ(got->PasswordCode, want.PasswordCode);
      EXPECT_EQ(got->WordsSetting, want.WordsSetting);
    }
  }
  EXPECT_EQ(ReadFile(file_path), file_before) << "the diary file stays, untouched";
}

// Capitals and spaces at the ends of a password do not count: " Lilac " is taken for LILAC. With
// the only diary removed the count is 0 and the loop over the rows does not run.
INSTANTIATE_TEST_SUITE_P(
    Cases, Removal,
    ::testing::Values(
        RemovalCase{
            "second_of_three_password_in_small_letters", 3, 2, "open sesame", {"Ann Lee", "Cy Twombly"}},
        RemovalCase{"first_of_three_without_password", 3, 1, "", {"Bob Ray", "Cy Twombly"}},
        RemovalCase{"last_of_three", 3, 3, " Lilac ", {"Ann Lee", "Bob Ray"}},
        RemovalCase{"the_only_diary", 1, 1, "", {}}),
    RowName());

// One way for a removal not to happen. The boxes are listed in the order they come up, each with
// the answer given to it, and are queued before act runs.
struct RefusalCase {
  const char* label;
  std::function<void(RemoveDiaryTest&)> act;
  std::vector<std::pair<Message, Answer>> boxes;
  int open_after;  // CurrentDiary afterwards; the dialog is open on row 2
};

class RefusedRemoval : public RemoveDiaryTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedRemoval, RemovesNothing) {
  const RefusalCase& c = GetParam();
  openDialogOn(2);
  for (const auto& [m, a] : c.boxes) fx.messages.expect(m, a);
  c.act(*this);
  fx.messages.verify();
  EXPECT_FALSE(isOpen());
  expectUnchanged(c.open_after);
  EXPECT_TRUE(Exists(fx.state.DiaryPath(2)));
  if (c.open_after == 0) {
    EXPECT_EQ(fx.state.EntryCount, 0);
    EXPECT_EQ(fx.state.EntryText, "");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RefusedRemoval,
                         ::testing::Values(RefusalCase{"wrong_password_closes_the_diary",
                                                       [](RemoveDiaryTest& t) {
                                                         // One letter short of the password: enough to enable
                                                         // Remove, so the refusal comes from the comparison
                                                         // after the click.
                                                         t.typeInto("txtRemovePassword", "open sesam");
                                                         t.click("cmdRemoveOK");
                                                       },
                                                       {{admin::msg::InvalidCurrentPassword(), Answer::Ok}},
                                                       0},
                                           RefusalCase{"no_to_are_you_sure",
                                                       [](RemoveDiaryTest& t) {
                                                         t.typeInto("txtRemovePassword", "OPEN SESAME");
                                                         t.click("cmdRemoveOK");
                                                       },
                                                       {{admin::msg::AreYouSure("Bob Ray"), Answer::No}},
                                                       2},
                                           RefusalCase{"registry_not_read_whole",
                                                       [](RemoveDiaryTest& t) {
                                                         // No question is queued for this row: an incomplete
                                                         // registry is reported without the user being asked
                                                         // to confirm.
                                                         t.fx.state.RegistryComplete = false;
                                                         t.typeInto("txtRemovePassword", "OPEN SESAME");
                                                         t.click("cmdRemoveOK");
                                                       },
                                                       {{data::msg::RegistryIncomplete(), Answer::Ok}},
                                                       2},
                                           RefusalCase{
                                               "registry_write_fails",
                                               [](RemoveDiaryTest& t) {
                                                 // The removal is confirmed, then the save fails at
                                                 // its first rename. Memory still has the row and the
                                                 // diary stays open, but back-ups are switched off.
                                                 t.faults.FailNthRename(1);
                                                 t.fx.services.env = &t.faults;
                                                 t.typeInto("txtRemovePassword", "OPEN SESAME");
                                                 t.click("cmdRemoveOK");
                                                 t.fx.services.env = Env::Default();
                                                 EXPECT_EQ(t.fx.state.BackupOnExit, 0);
                                                 EXPECT_EQ(t.fx.state.EntryCount, 1)
                                                     << "the diary is open as it was";
                                               },
                                               {{admin::msg::AreYouSure("Bob Ray"), Answer::Yes},
                                                {data::msg::RegistryNotWritable(err::kDeviceIO), Answer::Ok}},
                                               2}),
                         RowName());

// The sentence with the owner's name is shown whole, however long the name:
// no line cut off above or below, no word cut at the right, and nothing of
// it under the controls beside and below it.
struct LongNameRow {
  const char* name;
  const char* owner;  // 40 characters, the most a name may have
  const char* password;
};

class RemoveLongName : public RemoveDiaryTest, public ::testing::WithParamInterface<LongNameRow> {};

TEST_P(RemoveLongName, IsShownWhole) {
  const LongNameRow& c = GetParam();
  ASSERT_EQ(std::string(c.owner).size(), 40u);
  fx.addDiary(c.owner, "LONGNAME.QBJ", c.password);
  fx.saveRegistry();
  openDialogOn(4);
  auto* name = find<QLabel>("lblRemoveName");
  ASSERT_NE(label("lblRemoveName").find(c.owner), std::string::npos);
  // heightForWidth gives the height the wrapped text needs at the label's present width; needing
  // more than the label has means a lost line.
  EXPECT_LE(name->heightForWidth(name->width()), name->height()) << "a line is cut off";
  const QFontMetrics metrics(name->font());
  // Lines are broken at spaces, so a single long word can still run past the right edge and is
  // measured by itself.
  for (const QString& word : name->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
    EXPECT_LE(metrics.horizontalAdvance(word), name->width()) << word.toStdString() << " is cut";
  for (const char* other : {"txtRemovePassword", "lblRemoveInst2", "cmdRemoveOK", "lblRemoveCancel"}) {
    auto* w = find<QWidget>(other);
    if (w->isVisible()) {
      EXPECT_FALSE(w->geometry().intersects(name->geometry())) << other;
    }
  }
  // Only direct children are taken, as their geometry is in the window's own coordinates and can
  // be compared with its rect.
  for (QWidget* w : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (w->isVisible()) {
      EXPECT_TRUE(window->rect().contains(w->geometry())) << w->objectName().toStdString();
    }
  }
  SaveScreenshot(*window, QStringLiteral("frmRemoveDiary-long-name-") + QString::fromLatin1(c.name));
}

// A name that wraps at its spaces, one word of 40 wide letters, and the other sentence shown when
// there is no password.
INSTANTIATE_TEST_SUITE_P(
    Names, RemoveLongName,
    ::testing::Values(LongNameRow{"SpacedWithPassword", "Bartholomew Maximilian Featherstonehaugh", "QUILL"},
                      LongNameRow{"OneWordWithPassword", "Wwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwwww", "QUILL"},
                      LongNameRow{"OneWordWithoutPassword", "Mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoveDiaryTest, EnterInThePasswordGoesToRemoveOrToCancel) {
  openDialogOn(2);
  // Spaces alone leave Remove disabled, so Enter goes on to Cancel; with a password typed it goes
  // to Remove.
  typeInto("txtRemovePassword", "  ");
  enter();
  EXPECT_EQ(focusName(), "cmdRemoveCancel");
  typeInto("txtRemovePassword", "open sesame");
  enter();
  EXPECT_EQ(focusName(), "cmdRemoveOK");
  EXPECT_TRUE(isOpen()) << "Enter in the field presses nothing";
  fx.messages.expect(admin::msg::AreYouSure("Bob Ray"), Answer::No);
  enter();
  EXPECT_FALSE(isOpen()) << "Enter on the focused Remove presses it";
  expectUnchanged(2);
}

TEST_F(RemoveDiaryTest, MnemonicsAndSpacePressTheButtons) {
  // Row 1 has no password, so Remove is enabled from the start. Each press closes the dialog, even
  // when the question is answered No, which is why it is opened anew each time.
  openDialogOn(1);
  fx.messages.expect(admin::msg::AreYouSure("Ann Lee"), Answer::No);
  mnemonic(Qt::Key_R);
  EXPECT_FALSE(isOpen()) << "Alt+R is &Remove";

  openDialogOn(1);
  mnemonic(Qt::Key_C);
  EXPECT_FALSE(isOpen()) << "Alt+C is &Cancel";

  openDialogOn(1);
  fx.messages.expect(admin::msg::AreYouSure("Ann Lee"), Answer::No);
  QTest::keyClick(button("cmdRemoveOK"), Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_FALSE(isOpen()) << "Space presses the focused button";
  // The copy of the file was taken anew at each opening, so its comparison covers the last round
  // only; the row count and owner cover all three.
  expectUnchanged(1);
}

// Tried as a user would: the diary is removed, then taken back with the
// wizard's Reinstate, entries and all.
TEST_F(RemoveDiaryTest, ARemovedDiaryCanBeReinstated) {
  openDialogOn(2);
  typeInto("txtRemovePassword", "open sesame");
  fx.messages.expect(admin::msg::AreYouSure("Bob Ray"), Answer::Yes)
      .expect(admin::msg::DiaryRemoved("Bob Ray"));
  click("cmdRemoveOK");
  ASSERT_EQ(fx.state.DiaryCount, 2);

  // The wizard gets the same fx, so it finds the registry and the diary file as the removal left
  // them.
  show(std::make_unique<NewFileDialog>(fx.ctx));
  typeInto("txtEnterName", "Bob Ray");
  enter();
  typeInto("txtUserFileName", "BOBRAY.QBJ");
  enter();
  // Passes the words field without typing; the 100 checked below is the diary's own setting.
  enter();
  typeInto("txtPassword", "open sesame");
  enter();
  typeInto("txtPasswordAgain", "open sesame");
  enter();
  fx.messages.expect(admin::msg::new_file::Reinstated("Bob Ray"));
  click("cmdReinstate");

  EXPECT_FALSE(isOpen());
  ASSERT_EQ(fx.state.DiaryCount, 3);
  // The diary left as row 2 and returns at the end: Cy Twombly moved up to row 2, so Bob Ray is
  // now row 3.
  EXPECT_EQ(fx.state.CurrentDiary, 3);
  EXPECT_EQ(fx.state.Row(3).DiaryFileName, "BOBRAY.QBJ");
  EXPECT_EQ(fx.state.Row(3).WordsSetting, 100);
  EXPECT_EQ(fx.state.EntryCount, 1);
  EXPECT_EQ(registryOnDisk().Row(3).PasswordCode, "OPEN SESAME");
}

}  // namespace
}  // namespace qb::test
