// The password prompt on its own, as start-up and Hide show it: one attempt,
// case-blind, and every way of closing it without the right password closes
// the diary.

#include "open/password_dialog.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include <gtest/gtest.h>

#include "open/open_messages.h"
#include "platform/qt/twips.h"
#include "support/qt_dialog_script.h"
#include "support/qt_fixture.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/open/open_test_helpers.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

using test::child;
using test::KeyPressCounter;

// These tests drive the password prompt through its real controls and then read the shared state
// to see whether the diary stayed open. The fixture makes Bob's password-protected diary the
// current one. Some tests build the dialog themselves and look at its controls. Others register a
// script under the window's name and call ShowPasswordPrompt, which runs the script on the prompt.
// Scripts and expected messages must be in place before that call, because the prompt has already
// been answered when it returns.
QLineEdit* Entry(QDialog& p) {
  return child<QLineEdit>(p, "txtPasswordEntry");
}

// Enter in the field; true when the key went no further than the field.
bool PressEnterIn(QDialog& p) {
  // The filter sits on the prompt, not on the field. Qt passes a key press that a widget leaves
  // unaccepted on to its parent, so an Enter the field lets through would be counted here. The
  // prompt object must outlive the click even when Enter closes it.
  KeyPressCounter reachedPrompt(p);
  QTest::keyClick(Entry(p), Qt::Key_Return);
  return reachedPrompt.presses == 0;
}

class PasswordDialogTest : public ::testing::Test {
 protected:
  // Rows are numbered from 1, and row 2 is the one with a password the tests can match or miss.
  PasswordDialogTest() {
    f.state.DiaryCount = 2;
    f.state.Row(1) = {"ANNLEE.QBJ", "Ann Lee", "", 250};
    f.state.Row(2) = {"BOBRAY.QBJ", "Bob Ray", "OPEN SESAME", 100};
    // Bob's diary as the caller has it when it asks: CurrentDiary set, the day read.
    f.state.CurrentDiary = 2;
    // Nonzero values let the tests tell the two outcomes apart: a refusal must bring the count,
    // number and text to 0 and empty, while an accepted password must leave 5, 6 and the text
    // alone.
    f.state.EntryCount = 5;
    f.state.RecordNumber = 6;
    f.state.EntryText = "Kept text.";
    f.state.EntryDate = "03-15-1996";
    f.state.BookmarkCount = 2;
  }
  // GoogleTest builds a new fixture for each test, so a diary closed by one test is open again for
  // the next.
  test::WindowFixture f;
};

TEST_F(PasswordDialogTest, NamesTheOwnerAndMasksWhatIsTyped) {
  PasswordDialog p(f.ctx);

  EXPECT_EQ(p.objectName(), "frmPassword");
  EXPECT_EQ(p.windowTitle(), "Password Protected Diary");
  EXPECT_EQ(child<QLabel>(p, "lblPasswordNotice")->text(), "Bob Ray's diary is");
  EXPECT_EQ(child<QLabel>(p, "lblPasswordNotice2")->text(), "password protected.  Please enter password:");
  EXPECT_EQ(child<QPushButton>(p, "cmdPasswordOK")->text(), "&OK");
  EXPECT_EQ(child<QPushButton>(p, "cmdPasswordCancel")->text(), "&Cancel");
  EXPECT_EQ(p.access(), 0);

  QLineEdit* entry = Entry(p);
  QTest::keyClicks(entry, "open");
  EXPECT_EQ(entry->displayText(), "****");
  // The field stops at 15 characters: "open" and " sesame and more" make 20, of which "open sesame
  // and" is kept.
  QTest::keyClicks(entry, " sesame and more");
  EXPECT_EQ(entry->text(), "open sesame and");
  EXPECT_EQ(entry->text().size(), 15);
  p.close();
}

// The text alone would read the same in either format, so the format is checked too: a QLabel left
// to detect it would take the name's tags for markup and hide them.
TEST_F(PasswordDialogTest, OwnerNameIsShownAsTyped) {
  f.state.Row(2).OwnerName = "<b>Bo</b> & Ray";
  PasswordDialog p(f.ctx);
  QLabel* notice = child<QLabel>(p, "lblPasswordNotice");
  EXPECT_EQ(notice->text(), "<b>Bo</b> & Ray's diary is");
  EXPECT_EQ(notice->textFormat(), Qt::PlainText);
  p.close();
}

// One way of being refused. The flag is true where a password is submitted, as only then is the
// wrong-password message due.
struct Refusal {
  const char* name;
  bool wrongPasswordMessage;
  std::function<void(QDialog&)> act;
};

// PasswordDialogTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RefusedPasswordTest : public PasswordDialogTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(RefusedPasswordTest, ClosesTheDiary) {
  const Refusal& r = GetParam();
  if (r.wrongPasswordMessage) f.messages.expect(open::msg::IncorrectPassword());
  f.runner.on("frmPassword", r.act);

  ShowPasswordPrompt(f.ctx);

  EXPECT_EQ(f.state.CurrentDiary, 0);
  EXPECT_EQ(f.state.EntryCount, 0);
  EXPECT_EQ(f.state.RecordNumber, 0);
  EXPECT_EQ(f.state.EntryText, "");
  EXPECT_EQ(f.messages.shown().size(), r.wrongPasswordMessage ? 1u : 0u) << "one attempt per showing";
}

INSTANTIATE_TEST_SUITE_P(
    Ways, RefusedPasswordTest,
    ::testing::Values(Refusal{"cancel", false,
                              [](QDialog& p) {
                                // The right password is typed first, to show that Cancel refuses
                                // whatever the field holds.
                                QTest::keyClicks(Entry(p), "open sesame");
                                QTest::mouseClick(child<QPushButton>(p, "cmdPasswordCancel"), Qt::LeftButton);
                              }},
                      Refusal{"escape", false, [](QDialog& p) { QTest::keyClick(Entry(p), Qt::Key_Escape); }},
                      Refusal{"close_box", false, [](QDialog& p) { p.close(); }},
                      Refusal{"wrong_by_ok", true,
                              [](QDialog& p) {
                                // One letter short of OPEN SESAME: a matching beginning is not
                                // enough.
                                QTest::keyClicks(Entry(p), "open sesam");
                                QTest::mouseClick(child<QPushButton>(p, "cmdPasswordOK"), Qt::LeftButton);
                                EXPECT_FALSE(p.isVisible());
                              }},
                      Refusal{"wrong_by_enter", true,
                              [](QDialog& p) {
                                // Two spaces between the words instead of one. Spaces inside the
                                // password count, unlike those around it.
                                QTest::keyClicks(Entry(p), "OPEN  SESAME");
                                EXPECT_TRUE(PressEnterIn(p)) << "Enter is swallowed by the field";
                                EXPECT_FALSE(p.isVisible());
                              }},
                      Refusal{"empty", true,
                              [](QDialog& p) {
                                // OK on an untouched field is still an attempt, so it brings the
                                // message and closes the diary.
                                QTest::mouseClick(child<QPushButton>(p, "cmdPasswordOK"), Qt::LeftButton);
                              }}),
    ::qb::test::RowName());

// A conversion that put a question mark for each character it lacks would turn the typed text into
// WHY?, which is exactly the stored code, and open the diary.
TEST_F(PasswordDialogTest, CharacterOutsideTheSetDoesNotStandInForAQuestionMark) {
  f.state.Row(2).PasswordCode = "WHY?";
  f.messages.expect(open::msg::IncorrectPassword());
  f.runner.on("frmPassword", [](QDialog& p) {
    Entry(p)->setText(QString::fromUtf8("why\u03a9"));  // omega has no Windows-1252 byte
    QTest::mouseClick(child<QPushButton>(p, "cmdPasswordOK"), Qt::LeftButton);
  });

  ShowPasswordPrompt(f.ctx);

  EXPECT_EQ(f.state.CurrentDiary, 0);
}

TEST_F(PasswordDialogTest, AcceptedPasswordLeavesTheStateAsItWas) {
  struct Row {
    const char* name;
    std::function<void(QDialog&)> act;
  };
  const Row rows[] = {
      {"small letters by OK",
       [](QDialog& p) {
         QTest::keyClicks(Entry(p), "open sesame");
         QTest::mouseClick(child<QPushButton>(p, "cmdPasswordOK"), Qt::LeftButton);
       }},
      {"mixed by Enter",
       [](QDialog& p) {
         QTest::keyClicks(Entry(p), "Open Sesame");
         EXPECT_TRUE(PressEnterIn(p));
       }},
      // A diary's code never has spaces at its ends, so typed ones do not count.
      {"spaces around by OK",
       [](QDialog& p) {
         // With one space before and two after, this is 14 characters, so the field's limit of 15
         // cuts nothing off.
         QTest::keyClicks(Entry(p), " open sesame  ");
         QTest::mouseClick(child<QPushButton>(p, "cmdPasswordOK"), Qt::LeftButton);
       }},
  };
  // The rows share one fixture and the state is not refilled between them, so each showing also
  // relies on the one before having left Bob's diary open.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    f.runner.on("frmPassword", r.act);

    ShowPasswordPrompt(f.ctx);

    EXPECT_EQ(f.state.CurrentDiary, 2);
    EXPECT_EQ(f.state.EntryCount, 5);
    EXPECT_EQ(f.state.RecordNumber, 6);
    EXPECT_EQ(f.state.EntryText, "Kept text.");
    EXPECT_EQ(f.state.BookmarkCount, 2);
  }
}

// The dialog is built here rather than by ShowPasswordPrompt so that its access, result and field
// can still be read after it has closed. Since show() does not wait, the clicks simply follow it.
TEST_F(PasswordDialogTest, AcceptanceIsKnownToTheWindow) {
  PasswordDialog p(f.ctx);
  p.show();
  QTest::keyClicks(Entry(p), "OPEN sesame");
  QTest::mouseClick(child<QPushButton>(p, "cmdPasswordOK"), Qt::LeftButton);
  EXPECT_EQ(p.access(), 1);
  EXPECT_EQ(p.result(), QDialog::Accepted);
  EXPECT_FALSE(p.isVisible());
  EXPECT_EQ(Entry(p)->text(), "") << "the typed password is not kept in the window";
}

// Tab to a button and Enter presses it, as it does on every other dialog.
TEST_F(PasswordDialogTest, EnterOnAFocusedButtonPressesIt) {
  // Tabs are counted from the password field: one reaches OK, two reach Cancel.
  struct Row {
    const char* name;
    int tabs;
    const char* button;
    int currentDiary;
  };
  for (const Row& r : {Row{"OK", 1, "cmdPasswordOK", 2}, Row{"Cancel", 2, "cmdPasswordCancel", 0}}) {
    SCOPED_TRACE(r.name);
    // Cancel sets this to 0, so it is set again for each row to keep the rows independent of their
    // order.
    f.state.CurrentDiary = 2;
    f.runner.on("frmPassword", [&](QDialog& p) {
      // Both rows type the right password, so only the button pressed decides whether the diary
      // stays open.
      QTest::keyClicks(Entry(p), "open sesame");
      // The focus moves with every Tab, so the focused widget is asked for again each time.
      for (int i = 0; i < r.tabs; ++i) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
      ASSERT_EQ(QApplication::focusWidget(), child<QPushButton>(p, r.button));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
      EXPECT_FALSE(p.isVisible());
    });

    ShowPasswordPrompt(f.ctx);

    EXPECT_EQ(f.state.CurrentDiary, r.currentDiary);
  }
}

// Owner names hold up to 40 characters; the prompt grows to show the longest
// whole, and keeps its usual size for the others.
TEST_F(PasswordDialogTest, TheNoticesAreNeverCutOff) {
  struct Row {
    const char* name;
    const char* owner;
  };
  for (const Row& r :
       {Row{"short", "Ann Lee"}, Row{"forty characters", "Maximilian Bartholomew Featherstonehaugh"},
        Row{"forty capitals", "MAXIMILIAN BARTHOLOMEW FEATHERSTONEHAUGH"}}) {
    SCOPED_TRACE(r.name);
    // The name has to be in the state before the dialog is built, as the checks follow its
    // construction directly. Both long names have 40 characters, but capitals are usually wider,
    // so the size must follow the measured text and not its length.
    f.state.Row(2).OwnerName = r.owner;
    PasswordDialog p(f.ctx);
    for (const char* name : {"lblPasswordNotice", "lblPasswordNotice2"}) {
      QLabel* label = child<QLabel>(p, name);
      EXPECT_GE(label->width(), label->sizeHint().width()) << name;
      // The space right of the label must be about as wide as its left margin: with x at 10 in a
      // window 300 wide, the right edge may reach 290.
      EXPECT_LE(label->geometry().right(), p.width() - label->x()) << name;
    }
    for (const char* name : {"txtPasswordEntry", "cmdPasswordOK", "cmdPasswordCancel"})
      EXPECT_LE(child<QWidget>(p, name)->geometry().right(), p.width()) << name;
    QPushButton* ok = child<QPushButton>(p, "cmdPasswordOK");
    QPushButton* cancel = child<QPushButton>(p, "cmdPasswordCancel");
    // QRect's right() is the last pixel inside, hence the extra 1. In a window 301 wide, a Cancel
    // button ending at pixel 239 leaves 61 free, which matches an OK button at 60 within the one
    // pixel allowed for rounding.
    EXPECT_NEAR(ok->x(), p.width() - cancel->geometry().right() - 1, 1) << "the buttons stay centred";
    // Compared as std::string, since == on two char pointers would compare addresses.
    if (std::string(r.name) == "short") {
      EXPECT_EQ(p.width(), TwipsToPixelsX(4560));
    }
  }
}

TEST(Screenshot, Password) {
  test::WindowFixture f;
  f.state.DiaryCount = 1;
  f.state.Row(1) = {"ANNLEE.QBJ", "Ann Lee", "SECRET", 250};
  f.state.CurrentDiary = 1;
  PasswordDialog p(f.ctx);
  f.runner.on(QStringLiteral("frmPassword"), [](QDialog& d) {
    EXPECT_EQ(QApplication::focusWidget(), Entry(d));
    QTest::keyClicks(Entry(d), "secr");
    EXPECT_EQ(Entry(d)->echoMode(), QLineEdit::Password);
    EXPECT_EQ(Entry(d)->displayText(), QStringLiteral("****"));
    EXPECT_TRUE(child<QLabel>(d, "lblPasswordNotice")->text().startsWith(QStringLiteral("Ann Lee")));
    test::SaveScreenshot(d, "frmPassword");
    d.reject();
  });
  // The dialog is run directly, without ShowPasswordPrompt, so the check after it shows that the
  // diary is closed without that function's help.
  f.runner.run(p);
  EXPECT_EQ(f.state.CurrentDiary, 0);
}

}  // namespace
}  // namespace qb
