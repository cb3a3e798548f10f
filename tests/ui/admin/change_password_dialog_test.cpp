// frmChangePassword on the offscreen platform: its texts, the field rules on
// leaving a field, the order of the checks on Change, and the header and
// registry bytes afterwards, including writes that fail.

#include "admin/change_password_dialog.h"

#include <QLabel>
#include <functional>

#include "admin/admin_messages.h"
#include "data/diary_header.h"
#include "data/messages.h"
#include "open/open_messages.h"
#include "open/password_dialog.h"
#include "platform/fault_env.h"
#include "support/fault_files.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/admin/admin_fixture.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// Types into the window that changes a diary's name and password, presses its buttons, and
// compares the state in memory, the diary file and the registry file with what they were.
// openDialogOn makes the diary current, copies both files and shows the window;
// expectNothingWritten relies on those copies, so it has a meaning only after that call. Changes
// that go through and changes that are refused run as two tables. Separate tests cover the texts,
// writes that fail, opening the diary with its new password, and the keyboard.
class ChangePasswordTest : public AdminFixture {
 public:
  void SetUp() override {
    // Tests name the diaries by row, in the order added: 1 has no password and 250 words, 2 has a
    // password and 100 words, 3 has no password and is given no entries.
    fx.addDiary("Ann Lee", "ANNLEE.QBJ", "", 250, {{"03-14-1996", "Yesterday."}});
    fx.addDiary("Bob Ray", "BOBRAY.QBJ", "OPEN SESAME", 100,
                {{"03-13-1996", "One."}, {"03-14-1996", "Two."}});
    fx.addDiary("Cy Twombly", "CYTWOMBL.QBJ", "", 250);
    fx.saveRegistry();
  }
  void openDialogOn(int row) {
    // The diary is read first, then the copies are taken, and the window comes last, so whatever
    // the window writes shows up as a difference.
    openDiary(row);
    registry_before_ = ReadFile(fx.state.RegistryPath());
    header_bytes_before_ = fileBytes(row);
    show(std::make_unique<ChangePasswordDialog>(fx.ctx));
  }
  bool labelShown(const char* name) { return find<QLabel>(name)->isVisible(); }
  // Pass the row given to openDialogOn; another row's file would be compared with the wrong copy.
  void expectNothingWritten(int row) {
    EXPECT_EQ(ReadFile(fx.state.RegistryPath()), registry_before_) << "registry untouched";
    EXPECT_EQ(fileBytes(row), header_bytes_before_) << "diary file untouched";
  }
  // header_bytes_before_ holds the whole diary file, not just its header, so the entries are
  // compared too.
  std::string registry_before_, header_bytes_before_;
};

TEST_F(ChangePasswordTest, OpensOnADiaryWithAPasswordAskingForIt) {
  openDialogOn(2);
  EXPECT_EQ(window->objectName(), "frmChangePassword");
  EXPECT_EQ(window->windowTitle(), "Change Name/Password");
  EXPECT_EQ(find<QLabel>("lblChangePassInstr")->text(),
            "Please change your name and/or your password below.  Click 'CHANGE' to save your changes, or "
            "click 'CANCEL' to exit and change nothing.");
  EXPECT_EQ(find<QLabel>("lblChangeName")->text(), "Change your name here:");
  EXPECT_EQ(find<QLabel>("lblChangePass")->text(), "Enter your new password here:");
  EXPECT_EQ(find<QLabel>("lblChangePassAgain")->text(), "Enter new password again:");
  EXPECT_EQ(find<QLabel>("lblVerifyPass")->text(),
            "To change your password to the new one you've entered above, please verify your current "
            "password here then click 'Change':");
  EXPECT_EQ(find<QLabel>("lblChangePassCancel")->text(), "Click 'Cancel' to change nothing -->");
  EXPECT_EQ(button("cmdChangePassOK")->text(), "Ch&ange");
  EXPECT_EQ(button("cmdChangePassCancel")->text(), "&Cancel");
  EXPECT_TRUE(labelShown("lblVerifyPass"));
  EXPECT_TRUE(field("txtVerifyPass")->isVisible());
  EXPECT_FALSE(labelShown("lblNoPassword"));

  EXPECT_EQ(text("txtNameChange"), "Bob Ray");
  EXPECT_EQ(field("txtNameChange")->maxLength(), 40);
  for (const char* name : {"txtPasswordChange", "txtPassAgain", "txtVerifyPass"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(text(name), "") << "no password is ever shown";
    // 15 is the room the code has in the header: of the first 20 characters, 5 go to the entry
    // count.
    EXPECT_EQ(field(name)->maxLength(), 15);
    EXPECT_EQ(field(name)->echoMode(), QLineEdit::Password);
  }
  EXPECT_EQ(focusName(), "txtNameChange");
  typeInto("txtPasswordChange", "abc");
  // displayText gives what the person sees, three asterisks for three letters, where text would
  // give the password back.
  EXPECT_EQ(field("txtPasswordChange")->displayText(), "***");
  SaveScreenshot(*window, QStringLiteral("frmChangePassword"));
  click("cmdChangePassCancel");
  EXPECT_FALSE(isOpen());
  expectNothingWritten(2);
}

TEST_F(ChangePasswordTest, OpensOnADiaryWithoutPasswordOfferingOne) {
  openDialogOn(1);
  EXPECT_EQ(find<QLabel>("lblNoPassword")->text(),
            "Click 'Change' to create a password, or change your name.");
  EXPECT_TRUE(labelShown("lblNoPassword"));
  EXPECT_FALSE(labelShown("lblVerifyPass"));
  EXPECT_FALSE(field("txtVerifyPass")->isVisible());
  SaveScreenshot(*window, QStringLiteral("frmChangePassword-no-password"));
  window->reject();
}

// A change that goes through, with what is typed and what must be stored. An empty password and
// repetition mean no password from then on, even where there was one; the code afterwards is the
// trimmed password in capitals.
struct ChangeCase {
  const char* label;
  int row;
  const char* name;  // typed into the name field; null keeps it
  const char* password;
  const char* again;
  // Empty for a diary without a password, where the field is hidden; it is then not typed into.
  const char* verify;
  const char* owner_after;
  const char* code_after;
};

class SuccessfulChange : public ChangePasswordTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(SuccessfulChange, RewritesTheHeaderCodeAndTheRegistryRow) {
  const ChangeCase& c = GetParam();
  openDialogOn(c.row);
  // Everything from character 20 on has to survive the change, so it is kept aside here.
  const std::string rest_before = header(c.row).substr(20);
  if (c.name) typeInto("txtNameChange", c.name);
  typeInto("txtPasswordChange", c.password);
  typeInto("txtPassAgain", c.again);
  if (*c.verify) typeInto("txtVerifyPass", c.verify);
  fx.messages.expect(admin::msg::PasswordNameChanged());
  click("cmdChangePassOK");

  EXPECT_FALSE(isOpen());
  EXPECT_EQ(fx.state.Row(c.row).OwnerName, c.owner_after);
  EXPECT_EQ(fx.state.Row(c.row).PasswordCode, c.code_after);
  EXPECT_EQ(fx.state.CurrentDiary, c.row) << "the diary stays open";
  const std::string content = header(c.row);
  // Builds the expected start of the header: the count padded with spaces to 5 characters, then
  // the code padded to 20 in all. With LILAC that is 5 for the count, 5 letters and 10 spaces.
  std::string first20 = SignedNumber(fx.state.EntryCount);
  first20.resize(5, ' ');
  first20 += c.code_after;
  first20.resize(20, ' ');
  EXPECT_EQ(content.substr(0, 20), first20);
  EXPECT_EQ(content.substr(20), rest_before) << "words, font and bookmarks kept";
  // The first two bytes are the record's length, low byte first: 250 words give 250 * 8 - 2 =
  // 1998, stored as CE 07, and 100 words give 798, stored as 1E 03.
  const std::string bytes = fileBytes(c.row);
  const int words = fx.state.Row(c.row).WordsSetting;
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]) | (static_cast<unsigned char>(bytes[1]) << 8),
            words * 8 - 2);
  EXPECT_EQ(bytes.size(), header_bytes_before_.size());
  // From the second record on the file must be byte for byte the same; only the header record may
  // differ.
  EXPECT_EQ(bytes.substr(static_cast<size_t>(RecordLength(words))),
            header_bytes_before_.substr(static_cast<size_t>(RecordLength(words))))
      << "entries untouched";

  // Reads the registry file again, since the checks on fx.state show just the copy in memory. A
  // count of 3 means that no row was added or lost.
  const OpenDiaryState disk = registryOnDisk();
  EXPECT_EQ(disk.DiaryCount, 3);
  EXPECT_EQ(disk.Row(c.row).OwnerName, c.owner_after);
  EXPECT_EQ(disk.Row(c.row).PasswordCode, c.code_after);
  EXPECT_EQ(disk.Row(c.row).DiaryFileName, fx.state.Row(c.row).DiaryFileName);
}

// "  lilac " and "lilac" count as equal and are stored as LILAC, and " OPEN sesame " passes for
// OPEN SESAME: outer spaces and letter case don't matter in a password. Accented letters fold too,
// so E9 becomes C9. A name loses its outer spaces but keeps its case. The case on row 3 alters
// only the capitals of the name, so the check for names in use must not count the diary itself.
// Changing just the name on row 2 removes the password, because the new-password field was left
// empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SuccessfulChange,
    ::testing::Values(
        ChangeCase{"password_for_a_diary_without", 1, nullptr, "new secret", "NEW SECRET", "", "Ann Lee",
                   "NEW SECRET"},
        ChangeCase{"name_only_removes_the_password", 2, "Robert Ray", "", "", "open sesame", "Robert Ray",
                   ""},
        ChangeCase{"new_password_with_spaces_at_its_ends", 2, nullptr, "  lilac ", "lilac", " OPEN sesame ",
                   "Bob Ray", "LILAC"},
        ChangeCase{"letter_case_of_the_name_only", 3, "CY TWOMBLY", "", "", "", "CY TWOMBLY", ""},
        ChangeCase{"spaces_around_the_name_go", 1, "  Ann B. Lee  ", "", "", "", "Ann B. Lee", ""},
        ChangeCase{"accented_name_and_password", 1, "Ren\xe9 Lee", "caf\xe9", "CAF\xc9", "", "Ren\xe9 Lee",
                   "CAF\xc9"}),
    RowName());

// A change that is refused: what is done in the window, the messages it brings, and how window and
// diary are left.
struct RefusalCase {
  const char* label;
  int row;
  // Gets the fixture itself, so that a row can type, move the focus and alter the state by its own
  // steps.
  std::function<void(ChangePasswordTest&)> act;  // types and clicks Change
  std::vector<Message> boxes;
  bool stays_open;
  const char* focus_after;  // when it stays open
  bool diary_closed;
};

class RefusedChange : public ChangePasswordTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusedChange, ChangesNothing) {
  const RefusalCase& c = GetParam();
  openDialogOn(c.row);
  const RegistryRow row_before = fx.state.Row(c.row);
  for (const Message& m : c.boxes) fx.messages.expect(m);
  c.act(*this);
  fx.messages.verify();

  EXPECT_EQ(isOpen(), c.stays_open);
  if (c.stays_open) {
    EXPECT_EQ(focusName(), c.focus_after);
  }
  expectNothingWritten(c.row);
  EXPECT_EQ(fx.state.Row(c.row).OwnerName, row_before.OwnerName);
  EXPECT_EQ(fx.state.Row(c.row).PasswordCode, row_before.PasswordCode);
  // A closed diary leaves no entry behind in the state: row, count, record number and text are all
  // reset.
  if (c.diary_closed) {
    EXPECT_EQ(fx.state.CurrentDiary, 0);
    EXPECT_EQ(fx.state.EntryCount, 0);
    EXPECT_EQ(fx.state.RecordNumber, 0);
    EXPECT_EQ(fx.state.EntryText, "");
  } else {
    EXPECT_EQ(fx.state.CurrentDiary, c.row);
  }
  if (isOpen()) window->reject();
}

// In these rows only a wrong or missing current password closes the diary. Faults in the name or
// the repetition keep the window open, with the focus on the field to correct. Nothing changed and
// an incomplete registry close the window but leave the diary open.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedChange,
    ::testing::Values(RefusalCase{"nothing_changed",
                                  3,
                                  [](ChangePasswordTest& t) { t.click("cmdChangePassOK"); },
                                  {admin::msg::NothingChanged()},
                                  false,
                                  "",
                                  false},
                      // The new-password field opens empty, so on a diary with a password an
                      // untouched Change means "remove it" and needs the current password.
                      RefusalCase{"untouched_on_a_diary_with_password",
                                  2,
                                  [](ChangePasswordTest& t) { t.click("cmdChangePassOK"); },
                                  {admin::msg::InvalidCurrentPassword()},
                                  false,
                                  "",
                                  true},
                      RefusalCase{"nothing_changed_with_spaces_around_the_name",
                                  1,
                                  [](ChangePasswordTest& t) {
                                    // Without the outer spaces this is the name already stored, so
                                    // there is nothing to change.
                                    t.typeInto("txtNameChange", " Ann Lee ");
                                    t.click("cmdChangePassOK");
                                  },
                                  {admin::msg::NothingChanged()},
                                  false,
                                  "",
                                  false},
                      RefusalCase{"wrong_current_password_closes_the_diary",
                                  2,
                                  [](ChangePasswordTest& t) {
                                    t.typeInto("txtNameChange", "Robert Ray");
                                    // One letter short of OPEN SESAME: a beginning that fits is
                                    // not enough.
                                    t.typeInto("txtVerifyPass", "open sesam");
                                    t.click("cmdChangePassOK");
                                  },
                                  {admin::msg::InvalidCurrentPassword()},
                                  false,
                                  "",
                                  true},
                      RefusalCase{"name_of_another_diary_in_any_case",
                                  1,
                                  [](ChangePasswordTest& t) {
                                    t.typeInto("txtNameChange", "bob RAY");
                                    t.click("cmdChangePassOK");
                                  },
                                  {admin::msg::NameAlreadyExists()},
                                  true,
                                  "txtNameChange",
                                  false},
                      RefusalCase{"two_letters_after_the_right_password",
                                  2,
                                  [](ChangePasswordTest& t) {
                                    t.typeInto("txtNameChange", "Bo");
                                    // The current password is right, so the refusal can only come
                                    // from the two-letter name.
                                    t.typeInto("txtVerifyPass", "OPEN SESAME");
                                    t.click("cmdChangePassOK");
                                  },
                                  {admin::msg::NameInvalid()},
                                  true,
                                  "txtNameChange",
                                  false},
                      RefusalCase{"repetition_differs_on_leaving_it",
                                  1,
                                  [](ChangePasswordTest& t) {
                                    t.typeInto("txtPasswordChange", "lilac");
                                    t.typeInto("txtPassAgain", "lilax");
                                    // No button is pressed: moving the focus out of the repetition
                                    // is enough to start the comparison.
                                    t.field("txtNameChange")->setFocus(Qt::MouseFocusReason);
                                    QApplication::processEvents();
                                    EXPECT_EQ(t.text("txtPasswordChange"), "");
                                    EXPECT_EQ(t.text("txtPassAgain"), "");
                                  },
                                  {admin::msg::PasswordError()},
                                  true,
                                  "txtPasswordChange",
                                  false},
                      // The click that left the repetition does not go on to change anything.
                      RefusalCase{"repetition_differs_and_change_clicked",
                                  1,
                                  [](ChangePasswordTest& t) {
                                    t.typeInto("txtPasswordChange", "lilac");
                                    t.typeInto("txtPassAgain", "lilax");
                                    // One message is expected, from leaving the field; Change must
                                    // not add a second.
                                    t.click("cmdChangePassOK");
                                  },
                                  {admin::msg::PasswordError()},
                                  true,
                                  "txtPasswordChange",
                                  false},
                      RefusalCase{"new_password_never_repeated",
                                  1,
                                  [](ChangePasswordTest& t) {
                                    // The focus never enters the repetition, so the rule on
                                    // leaving it has no chance to run and Change has to find the
                                    // difference.
                                    t.typeInto("txtPasswordChange", "lilac");
                                    t.click("cmdChangePassOK");
                                  },
                                  {admin::msg::PasswordError()},
                                  true,
                                  "txtPasswordChange",
                                  false},
                      RefusalCase{"registry_not_read_whole",
                                  2,
                                  [](ChangePasswordTest& t) {
                                    // Name and password are both in order here, so this flag alone
                                    // stops the change.
                                    t.fx.state.RegistryComplete = false;
                                    t.typeInto("txtNameChange", "Robert Ray");
                                    t.typeInto("txtVerifyPass", "OPEN SESAME");
                                    t.click("cmdChangePassOK");
                                  },
                                  {data::msg::RegistryIncomplete()},
                                  false,
                                  "",
                                  false}),
    RowName());

TEST_F(ChangePasswordTest, AFailedHeaderWriteIsReportedAndChangesNothing) {
  FaultEnv env;
  // The window uses these services for its file work, so the replacement goes in before it opens.
  fx.services.env = &env;
  openDialogOn(2);
  typeInto("txtNameChange", "Robert Ray");
  typeInto("txtVerifyPass", "open sesame");
  // Armed once the window is open and filled in, so that opening and reading the diary still
  // succeed.
  test::FailOn(env, FaultEnv::Operation::kWrite, "BOBRAY.QBJ");  // the header, after the change note
  fx.messages.expect(data::msg::DataFileFailure(err::kDeviceIO));
  click("cmdChangePassOK");

  EXPECT_FALSE(isOpen());
  expectNothingWritten(2);
  EXPECT_EQ(fx.state.Row(2).OwnerName, "Bob Ray");
  EXPECT_EQ(fx.state.Row(2).PasswordCode, "OPEN SESAME");
  EXPECT_EQ(fx.state.CurrentDiary, 0) << "a data-file failure closes the diary";
  EXPECT_EQ(fx.state.BackupOnExit, 0);
}

TEST_F(ChangePasswordTest, AFailedRegistryWritePutsTheOldHeaderBack) {
  FaultEnv env;
  fx.services.env = &env;
  openDialogOn(2);
  typeInto("txtPasswordChange", "lilac");
  typeInto("txtPassAgain", "lilac");
  typeInto("txtVerifyPass", "open sesame");
  // The rename is what puts the new registry in place, and the header has been rewritten by then.
  // The window therefore has to write the old header back, and the comparison below shows the old
  // bytes restored, not that no write took place.
  test::FailOn(env, FaultEnv::Operation::kRename, "GenInfo.qbg", err::kPermissionDenied);
  fx.messages.expect(data::msg::RegistryNotWritable(err::kPermissionDenied));
  click("cmdChangePassOK");

  EXPECT_FALSE(isOpen());
  expectNothingWritten(2);
  EXPECT_EQ(fx.state.Row(2).PasswordCode, "OPEN SESAME");
  EXPECT_EQ(fx.state.CurrentDiary, 2) << "both copies of the code agree, so the diary stays open";
  EXPECT_EQ(fx.state.BackupOnExit, 0);
  // Set back to 0 as openDiary does, so that the diary is read afresh from its file.
  fx.state.RecordNumber = 0;
  EXPECT_TRUE(ReadCurrentEntry(fx.state, fx.services).ok()) << "the header still matches the registry";
}

// Tried as a user would: a new password, the diary hidden, and opened again
// with the new password in small letters.
TEST_F(ChangePasswordTest, TheNewPasswordOpensTheDiaryInAnyLetterCase) {
  openDialogOn(2);
  typeInto("txtPasswordChange", "Lilac Time");
  typeInto("txtPassAgain", "lilac time");
  typeInto("txtVerifyPass", "Open Sesame");
  fx.messages.expect(admin::msg::PasswordNameChanged());
  click("cmdChangePassOK");
  ASSERT_FALSE(isOpen());
  // The code is kept in two places, the header and the registry, and a change has to leave them
  // equal.
  EXPECT_EQ(DiaryHeader::Decode(header(2)).PasswordCode(), registryOnDisk().Row(2).PasswordCode);

  // Answers the prompt that ShowPasswordPrompt opens below; the stored code is LILAC TIME, typed
  // here in small letters.
  fx.runner.on("frmPassword", [](QDialog& p) {
    QTest::keyClicks(p.findChild<QLineEdit*>("txtPasswordEntry"), "lilac time");
    QTest::keyClick(p.findChild<QLineEdit*>("txtPasswordEntry"), Qt::Key_Return);
  });
  ShowPasswordPrompt(fx.ctx);
  ASSERT_EQ(fx.state.CurrentDiary, 2);
  fx.state.RecordNumber = 0;
  EXPECT_TRUE(ReadCurrentEntry(fx.state, fx.services).ok());
  EXPECT_EQ(fx.state.EntryCount, 2);
}

TEST_F(ChangePasswordTest, EnterMovesThroughTheFieldsToChange) {
  struct Case {
    const char* label;
    int row;
    std::vector<std::string> order;
    Message pressed;  // what Change says to the untouched fields
  };
  // The last name in each order is the button, so a diary with a password takes four Enters to
  // reach it and one without takes three, the hidden txtVerifyPass being passed over.
  for (const Case& c :
       {Case{"with password",
             2,
             {"txtNameChange", "txtPasswordChange", "txtPassAgain", "txtVerifyPass", "cmdChangePassOK"},
             admin::msg::InvalidCurrentPassword()},
        Case{"without password",
             1,
             {"txtNameChange", "txtPasswordChange", "txtPassAgain", "cmdChangePassOK"},
             admin::msg::NothingChanged()}}) {
    SCOPED_TRACE(c.label);
    openDialogOn(c.row);
    for (size_t i = 0; i + 1 < c.order.size(); ++i) {
      ASSERT_EQ(focusName(), c.order[i]);
      enter();
    }
    EXPECT_EQ(focusName(), c.order.back());
    EXPECT_TRUE(isOpen()) << "Enter in a field never presses a button";
    // Enter on the focused button presses it.
    fx.messages.expect(c.pressed);
    enter();
    EXPECT_FALSE(isOpen());
    // Checked inside the loop, so that a message missing from the first case isn't put down to the
    // second.
    fx.messages.verify();
  }
}

TEST_F(ChangePasswordTest, MnemonicsAndSpacePressTheButtons) {
  openDialogOn(1);
  fx.messages.expect(admin::msg::NothingChanged());
  mnemonic(Qt::Key_A);
  EXPECT_FALSE(isOpen()) << "Alt+A is Ch&ange";

  openDialogOn(2);
  // Typed so that Cancel has a change to throw away.
  typeInto("txtNameChange", "Robert Ray");
  mnemonic(Qt::Key_C);
  EXPECT_FALSE(isOpen()) << "Alt+C is &Cancel";
  EXPECT_EQ(fx.state.Row(2).OwnerName, "Bob Ray");

  openDialogOn(2);
  // Space goes to the control that has the focus, so the button is given it first.
  button("cmdChangePassCancel")->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button("cmdChangePassCancel"), Qt::Key_Space);
  QApplication::processEvents();
  EXPECT_FALSE(isOpen()) << "Space presses the focused button";
  expectNothingWritten(2);
}

}  // namespace
}  // namespace qb::test
