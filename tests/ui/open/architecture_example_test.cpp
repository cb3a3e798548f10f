// The window test shown in docs/architecture.md, kept compiling and passing.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "open/open_messages.h"
#include "open/password_dialog.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"

namespace qb::test {
namespace {

TEST(PasswordDialog, AWrongPasswordKeepsTheDiaryClosed) {
  WindowFixture f;
  f.addDiary("Ann Lee", "ANNLEE.QBJ", "SECRET");
  f.state.CurrentDiary = 1;
  PasswordDialog dlg(f.ctx);
  f.runner.on(QStringLiteral("frmPassword"), [&](QDialog& d) {
    auto* entry = child<QLineEdit>(d, "txtPasswordEntry");
    EXPECT_EQ(QApplication::focusWidget(), entry);  // the first field has the focus
    QTest::keyClicks(entry, "guess");
    f.messages.expect(open::msg::IncorrectPassword());  // any other box fails the test
    PressKey(entry, Qt::Key_Return);
  });
  f.runner.run(dlg);
  EXPECT_EQ(f.state.CurrentDiary, 0);
}

}  // namespace
}  // namespace qb::test
