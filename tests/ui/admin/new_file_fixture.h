#pragma once
// The new-diary wizard shown for real on the offscreen platform, active, so
// that focus moves run its steps as they do for a user: keys go to whichever
// control has the focus.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "admin/new_file_dialog.h"
#include "admin/new_file_messages.h"
#include "data/diary_file.h"
#include "data/registry.h"
#include "platform/qt/qt_text.h"
#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"
#include "support/qt_shown_window.h"

namespace qb::test {

// Shows `wizard` as the active window, as it opens for a user.
inline void ShowActive(QWidget& wizard) {
  wizard.show();
  wizard.activateWindow();
  QApplication::setActiveWindow(&wizard);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&wizard));
  QApplication::processEvents();
}

// The control that has the focus at each of the six steps.
inline constexpr const char* kStepControls[] = {"txtEnterName", "txtUserFileName",  "txtMaxWords",
                                                "txtPassword",  "txtPasswordAgain", "cmdNewFileOK"};

class NewFileFixture : public ::testing::Test, public ShownWindowDriver {
 protected:
  void TearDown() override { dialog.reset(); }

  void openWizard() {
    dialog = std::make_unique<NewFileDialog>(fx.ctx);
    ShowActive(*dialog);
  }

  // Moves the focus the way a mouse click into the control does.
  void focus(const char* name) {
    find<QWidget>(name)->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
  }
  // Types into the control that has the focus, replacing its text.
  void type(const std::string& s) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr) << "no text box has the focus, " << focusName() << " has";
    edit->selectAll();
    if (s.empty()) QTest::keyClick(edit, Qt::Key_Backspace);
    keys(edit, s);
  }
  // Appends to the text of the control that has the focus.
  void append(const std::string& s) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(edit, nullptr);
    edit->end(false);
    keys(edit, s);
  }

  // Indicator n: steps 1 to 6, 7 = the Reinstate button's (no heading).
  bool indicatorShown(int n) {
    const QString box = QStringLiteral("shpBox%1").arg(n);
    const QString instr =
        n == 7 ? QStringLiteral("lblReinstateInstr") : QStringLiteral("lblStep%1Instr").arg(n);
    const bool shown =
        dialog->findChild<QFrame*>(box)->isVisible() && dialog->findChild<QLabel*>(instr)->isVisible();
    if (n == 7) return shown;
    return shown && dialog->findChild<QLabel*>(QStringLiteral("lblStep%1").arg(n))->isVisible();
  }
  // The indicators on show, e.g. {3}; at most one is expected.
  std::vector<int> shownIndicators() {
    std::vector<int> out;
    for (int n = 1; n <= 7; ++n)
      if (indicatorShown(n)) out.push_back(n);
    return out;
  }

  // `name` typed at step 1, then Enter through the steps, each taken as it
  // stands, until step `n` (2 to 6) has the focus.
  void walkToStep(int n, const std::string& name = "Ann Lee") {
    type(name);
    for (int step = 1; step < n; ++step) enter();
    ASSERT_EQ(focusName(), kStepControls[n - 1]);
  }

  // Name typed, then Enter through every field to the buttons. A file name,
  // words setting or passwords given replace what the field holds.
  void walkThrough(const std::string& name, const std::string& file, const std::string& words,
                   const std::string& password, const std::string& again) {
    type(name);
    enter();
    ASSERT_EQ(focusName(), "txtUserFileName");
    if (!file.empty()) type(file);
    enter();
    if (!words.empty()) type(words);
    enter();
    ASSERT_EQ(focusName(), "txtPassword");
    type(password);
    enter();
    type(again);
    enter();
  }

  OpenDiaryState registryOnDisk() { return RegistryOnDisk(fx.state); }

  // A diary file of one header record with the given content (scrambled with
  // the installation's key), and `records` more blank records.
  void writeDiaryFile(const std::string& name, const std::string& header, int words, int records = 0) {
    const int L = RecordLength(words);
    std::string stored;
    ASSERT_TRUE(EncodeRecord(fx.state.ScrambleKey, header, L, &stored).ok());
    std::string bytes;
    bytes.push_back(static_cast<char>(stored.size() & 0xff));
    bytes.push_back(static_cast<char>(stored.size() >> 8));
    bytes += stored;
    bytes.resize(static_cast<size_t>(L) * static_cast<size_t>(1 + records), ' ');
    WriteFile(fx.dir.file(name), bytes);
  }

  // Takes a diary's row out of the registry (its file stays), as removing a
  // diary does.
  void unregister(int row) {
    for (int r = row; r < fx.state.DiaryCount; ++r) fx.state.Row(r) = fx.state.Row(r + 1);
    fx.state.Row(fx.state.DiaryCount) = RegistryRow{};
    fx.state.DiaryCount -= 1;
    fx.saveRegistry();
  }

  QWidget* drivenWindow() override { return dialog.get(); }

  WindowFixture fx;
  std::unique_ptr<NewFileDialog> dialog;
};

}  // namespace qb::test
