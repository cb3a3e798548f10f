// The Qt side of the platform layer: text at the editor's edge and the gauge.
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QProgressBar>
#include <QTimer>

#include <gtest/gtest.h>

#include "platform/qt/progress_gauge.h"
#include "platform/qt/qt_message_service.h"
#include "platform/qt/qt_text.h"

namespace qb {
namespace {

// What stays, and what is left out (in order, a space between characters
// that stood apart), so that nothing goes unseen.
TEST(EditorText, OnlyWhatADiaryCanStoreGetsIn) {
  // left_out keeps the order of the text and puts one space where kept characters stood between.
  // In the control character row U+0001 and U+001F touch and stay together, while the "b" before
  // U+007F becomes the space. An unset left_out is a null QString, which compares equal to an
  // empty one.
  struct Row {
    const char* name;
    QString in, out, left_out;
  } rows[] = {
      {"plain", QStringLiteral("Dear diary"), QStringLiteral("Dear diary"), {}},
      {"tab becomes a space", QStringLiteral("a\tb"), QStringLiteral("a b"), {}},
      {"CR LF and lone CR become one break", QStringLiteral("a\r\nb\rc"), QStringLiteral("a\nb\nc"), {}},
      {"paragraph separators become breaks",
       QStringLiteral("a\u2029b\u2028c"),
       QStringLiteral("a\nb\nc"),
       {}},
      {"control characters go", QString::fromUtf16(u"a\u0001\u001Fb\u007F\u0085c"), QStringLiteral("abc"),
       QString::fromUtf16(u"\u0001\u001F \u007F\u0085")},
      {"characters outside the set go", QString::fromUtf16(u"\u4E00x\u0410"), QStringLiteral("x"),
       QString::fromUtf16(u"\u4E00 \u0410")},
      {"an emoji (a surrogate pair) goes whole", QString::fromUtf16(u"a\U0001F600b"), QStringLiteral("ab"),
       QString::fromUtf16(u"\U0001F600")},
      {"a lone half of a pair goes alone", QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b"),
       QStringLiteral("ab"), QString(QChar(0xD800))},
      {"a word out of the set stays one word", QStringLiteral("Café – Привет 😀"), QStringLiteral("Café –  "),
       QStringLiteral("Привет 😀")},
      {"the set's own characters stay",
       QString::fromUtf16(u"\u20AC\u0153\u00E9\u00FF"),
       QString::fromUtf16(u"\u20AC\u0153\u00E9\u00FF"),
       {}},
  };
  for (const Row& r : rows) {
    QString left_out;
    EXPECT_EQ(FilterStorable(r.in, &left_out), r.out) << r.name;
    EXPECT_EQ(left_out, r.left_out) << r.name;
    // The second argument may be omitted, and the result must not depend on it.
    EXPECT_EQ(FilterStorable(r.in), r.out) << r.name << ", not asked what was left out";
  }
}

TEST(EditorText, LineBreaksAreCrLfOnDiskAndLfInTheEditor) {
  // The bytes 80 and E9 are the euro sign and e acute in Windows-1252. The doubled CR LF is an
  // empty line, which must survive both ways.
  const std::string stored = "one\r\ntwo\r\n\r\nthree \x80\xE9";
  EXPECT_EQ(StoredToEditor(stored), QString::fromUtf16(u"one\ntwo\n\nthree \u20AC\u00E9"));
  EXPECT_EQ(EditorToStored(StoredToEditor(stored)), stored);
  // Each byte but 0, CR and LF must come back unchanged, also those such as 81 that Windows-1252
  // gives no character. Otherwise reading and saving an entry would alter it.
  std::string all;
  for (int b = 1; b < 256; ++b)
    if (b != '\r' && b != '\n') all.push_back(static_cast<char>(b));
  EXPECT_EQ(FromQString(ToQString(all)), all);
}

TEST(Gauge, RepaintsAreThrottledButTheEndIsAlwaysPainted) {
  QProgressBar bar;
  bar.show();
  ProgressGauge g(&bar);
  g.setVisible(true);
  const long n = 200000;
  g.setMax(n);
  QElapsedTimer t;
  t.start();
  for (long i = 1; i <= n; ++i) {
    g.setValue(i);
    // 10,000 repaints are asked for, the last of them at n itself.
    if (i % 20 == 0) g.repaint();
  }
  const double seconds = static_cast<double>(t.elapsed()) / 1000.0;
  EXPECT_EQ(g.value(), n);
  EXPECT_EQ(bar.value(), static_cast<int>(n));
  // The limit grows with the time taken, so a slow machine does not fail: a loop of 0.1 seconds
  // may paint 9 times, 2 and 7.
  EXPECT_LE(g.paints(), 2 + static_cast<int>(seconds * 70));
  // The paint at n has only just happened, so this one falls inside the throttle and the bar keeps
  // the old value.
  g.setValue(5);
  g.repaint();
  EXPECT_EQ(bar.value(), static_cast<int>(n)) << "a repaint right after another is skipped";
}

TEST(Gauge, ARunTakesItsLastValueAndPaintsOnlyWhenItPassesARepaintPoint) {
  QProgressBar bar;
  bar.show();
  ProgressGauge g(&bar);
  g.setVisible(true);
  g.setMax(1000);
  g.setValueRun(2, 19, 1, 20);  // no point between 2 and 19
  EXPECT_EQ(g.value(), 19);
  EXPECT_EQ(g.paints(), 0);
  // The 49 points from 21 to 981 lie in this run, yet it paints once, and with the final value,
  // not with that of a point.
  g.setValueRun(20, 1000, 1, 20);  // passes 21, 41, ... and ends at the maximum
  EXPECT_EQ(g.value(), 1000);
  EXPECT_EQ(g.paints(), 1);
  EXPECT_EQ(bar.value(), 1000);
}

// A box always has a window to sit over: the modal dialog shown, else the
// main window when nothing is active yet (a Wayland compositor activates a
// window only after it has been shown), never the desktop alone once the
// program has a window.
TEST(MessageBoxParent, IsTheShownDialogElseTheMainWindow) {
  QtMessageService messages;
  QWidget main;
  EXPECT_EQ(messages.parentForBox(), QApplication::activeWindow());
  messages.setMainWindow(&main);
  main.show();
  QApplication::setActiveWindow(nullptr);
  EXPECT_EQ(messages.parentForBox(), &main);
  QDialog dialog(&main);
  QWidget* during = nullptr;
  QTimer::singleShot(0, &dialog, [&] {
    during = messages.parentForBox();
    dialog.reject();
  });
  dialog.exec();
  EXPECT_EQ(during, &dialog);
  main.hide();
  QApplication::setActiveWindow(nullptr);
  EXPECT_EQ(messages.parentForBox(), nullptr);
}

}  // namespace
}  // namespace qb
