// Enter moving to the next field: found from the window's tab order, past
// what cannot take the focus now, never into another window.
#include "ui/next_field.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace qb::test {
namespace {

// The tab order runs first, disabled, hidden, last, ok, second and round to first again, while the
// layout has second before last. A search that followed the order of making would give other
// answers.
class NextFieldTest : public ::testing::Test {
 protected:
  NextFieldTest() {
    auto* layout = new QVBoxLayout(&window);
    for (const char* name : {"first", "disabled", "hidden", "second", "last"}) {
      auto* box = new QLineEdit(QStringLiteral("text"), &window);
      box->setObjectName(QString::fromLatin1(name));
      layout->addWidget(box);
    }
    layout->addWidget(new QLabel(QStringLiteral("a label takes no focus"), &window));
    ok = new QPushButton(QStringLiteral("OK"), &window);
    ok->setObjectName(QStringLiteral("ok"));
    layout->addWidget(ok);
    box("disabled")->setEnabled(false);
    box("hidden")->hide();
    // The tab order differs from the order the controls were made in.
    QWidget::setTabOrder(box("first"), box("disabled"));
    QWidget::setTabOrder(box("disabled"), box("hidden"));
    QWidget::setTabOrder(box("hidden"), box("last"));
    QWidget::setTabOrder(box("last"), ok);
    QWidget::setTabOrder(ok, box("second"));
    window.show();
  }
  // Finds line edits only, so the OK button has to be looked up as a plain QWidget.
  QLineEdit* box(const char* name) { return window.findChild<QLineEdit*>(QString::fromLatin1(name)); }
  // Gives a null widget a name, so a failed lookup shows as a mismatch instead of a crash.
  static std::string name(const QWidget* w) { return w ? w->objectName().toStdString() : "<none>"; }

  QDialog window;
  QPushButton* ok = nullptr;
};

TEST_F(NextFieldTest, FollowsTheTabOrderPastWhatCannotTakeTheFocus) {
  // From first the search passes disabled and hidden to reach last; from second it wraps round to
  // first. It may also start at a box that cannot hold the focus itself.
  const std::pair<const char*, const char*> kSteps[] = {
      {"first", "last"}, {"last", "ok"}, {"second", "first"}, {"disabled", "last"}};
  for (const auto& [from, to] : kSteps)
    EXPECT_EQ(name(NextField(window.findChild<QWidget*>(from))), to) << from;
}

TEST_F(NextFieldTest, MovesTheFocusWithoutSelectingTheText) {
  box("first")->setFocus();
  ASSERT_TRUE(MoveToNextField(box("first")));
  EXPECT_EQ(name(window.focusWidget()), "last");
  EXPECT_FALSE(box("last")->hasSelectedText());
}

TEST_F(NextFieldTest, NoneWhenNothingElseCanTakeTheFocus) {
  // With only first left enabled, the search comes full circle and must answer null, not the box
  // it started from.
  for (QWidget* w : window.findChildren<QWidget*>())
    if (w != box("first")) w->setEnabled(false);
  box("first")->setFocus();
  EXPECT_EQ(NextField(box("first")), nullptr);
  EXPECT_FALSE(MoveToNextField(box("first")));
  EXPECT_EQ(name(window.focusWidget()), "first");
}

}  // namespace
}  // namespace qb::test
