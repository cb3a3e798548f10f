// A modal window hands the keyboard back to the window it covered as it
// closes, as a window manager does; on an X server without one nothing else
// does, and the covered window's mnemonics and shortcuts would be dead.
#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <QTimer>
#include <functional>

#include <gtest/gtest.h>

#include "platform/qt/dialog_runner.h"
#include "platform/qt/qt_message_service.h"

namespace qb {
namespace {

struct Windows {
  Windows() {
    main.setObjectName(QStringLiteral("main"));
    other.setObjectName(QStringLiteral("other"));
    main.show();
    main.activateWindow();
    QApplication::setActiveWindow(&main);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&main));
  }
  ~Windows() {
    other.hide();
    main.hide();
  }
  QMainWindow main;
  QMainWindow other;
};

QString ActiveName() {
  QWidget* w = QApplication::activeWindow();
  return w == nullptr ? QStringLiteral("(none)") : w->objectName();
}

TEST(ModalWindow, GivesTheActivationBackWhenItCloses) {
  struct Row {
    const char* what;
    std::function<void(Windows&, QDialog&)> meanwhile;  // between opening and closing
    const char* active_after;
  };
  const Row rows[] = {
      {"the dialog still active as it hides", [](Windows&, QDialog&) {}, "main"},
      // What a bare X server leaves once the focus has gone with the dialog.
      {"no window active", [](Windows&, QDialog&) { QApplication::setActiveWindow(nullptr); }, "main"},
      {"another window made active meanwhile",
       [](Windows& w, QDialog&) {
         w.other.show();
         QApplication::setActiveWindow(&w.other);
       },
       "other"},
      {"the covered window gone meanwhile",
       [](Windows& w, QDialog&) {
         w.main.hide();
         QApplication::setActiveWindow(nullptr);
       },
       "(none)"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Windows w;
    QDialog dlg(&w.main);
    dlg.setObjectName(QStringLiteral("dialog"));
    ASSERT_TRUE(ShowAndActivate(dlg));
    EXPECT_EQ(ActiveName().toStdString(), "dialog");
    r.meanwhile(w, dlg);
    dlg.hide();
    EXPECT_EQ(ActiveName().toStdString(), r.active_after);
  }
}

TEST(ModalWindow, AMessageBoxGivesTheActivationBackWhenItCloses) {
  Windows w;
  QtMessageService messages;
  QTimer::singleShot(0, [] {
    QWidget* box = QApplication::activeModalWidget();
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(nullptr);  // the X server's focus gone with it
    QTest::keyClick(box, Qt::Key_Return);
  });
  EXPECT_EQ(messages.show(Message{"Stored.", "Quillbook", Icon::Information, ButtonSet::Ok}), Answer::Ok);
  EXPECT_EQ(ActiveName().toStdString(), "main");
}

}  // namespace
}  // namespace qb
