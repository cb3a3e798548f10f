// No character dropped unseen: what typing or a paste cannot bring into
// today's entry (characters outside the diary's set, text past the entry's
// room) is told at once on the line under the editor, without a message box,
// and the line goes with the next change of the text or of the entry.

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include "app/app_messages.h"
#include "support/qt_screenshot.h"
#include "support/table_rows.h"
#include "ui/app/main_window_fixture.h"

namespace qb::test {
namespace {

const QString kKeeps = QStringLiteral("; a diary keeps Western European letters");

struct NotStoredFixture : MainWindowFixture {
  NotStoredFixture() {
    ann = addDiary("Ann", "ANN.QBJ", "", 250, {{"03-14-1996", "Yesterday"}});
    open(ann);
  }
  QLabel* line() { return label("lblNotStored"); }
  QString shown() { return line()->isVisible() ? line()->text() : QString(); }
  // Each character as its own key press carrying it, as a keyboard layout
  // or a compose key delivers it.
  void typeKeys(const QString& text) {
    editor()->setFocus();
    for (const char32_t cp : text.toUcs4())
      QTest::sendKeyEvent(QTest::Click, editor(), Qt::Key_unknown, QString::fromUcs4(&cp, 1), Qt::NoModifier);
    QApplication::processEvents();
  }
  void paste(const QString& text) {
    QApplication::clipboard()->setText(text);
    editor()->setFocus();
    // Ctrl+V with the text X11 gives it, a control character.
    QTest::sendKeyEvent(QTest::Click, editor(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    QApplication::processEvents();
  }
  int ann = 0;
};

struct PasteCase {
  const char* name;
  QString before;  // typed first
  QString pasted;
  QString text;  // the editor's text afterwards
  QString line;  // what lblNotStored says; empty: hidden
};

class Pasting : public ::testing::TestWithParam<PasteCase> {};

TEST_P(Pasting, KeepsWhatFitsAndTellsTheRest) {
  const PasteCase& c = GetParam();
  NotStoredFixture f;
  f.typeKeys(c.before);
  f.paste(c.pasted);  // any message box would fail the test
  EXPECT_EQ(f.editor()->toPlainText(), c.text);
  EXPECT_EQ(f.shown(), c.line);
}

const QString k3000 = QString(3000, QLatin1Char('a'));

INSTANTIATE_TEST_SUITE_P(
    Cases, Pasting,
    ::testing::Values(
        PasteCase{"OutsideTheCharacterSet",
                  {},
                  QStringLiteral("Café – Привет 😀"),
                  QStringLiteral("Café –  "),
                  QStringLiteral("not stored: Привет 😀") + kKeeps},
        PasteCase{"PastTheEntrysRoom",
                  {},
                  k3000,
                  QString(2004, QLatin1Char('a')),
                  QStringLiteral("996 characters of the paste did not fit the entry's room")},
        PasteCase{"Both",
                  {},
                  QStringLiteral("Ж") + k3000,
                  QString(2004, QLatin1Char('a')),
                  QStringLiteral("not stored: Ж") + kKeeps +
                      QStringLiteral("; 996 characters of the paste did not fit the entry's room")},
        // 2,003 bytes used: a line break needs two, so neither it nor what
        // follows it goes in.
        PasteCase{"ALineBreakIsNeverSplit", QString(2003, QLatin1Char('b')), QStringLiteral("\nx"),
                  QString(2003, QLatin1Char('b')),
                  QStringLiteral("2 characters of the paste did not fit the entry's room")},
        PasteCase{"OneCharacterLeftOver", QString(2000, QLatin1Char('b')), QStringLiteral("12345"),
                  QString(2000, QLatin1Char('b')) + QStringLiteral("1234"),
                  QStringLiteral("1 character of the paste did not fit the entry's room")},
        PasteCase{"AnInvisibleCharacterIsNamedByItsCode",
                  {},
                  QStringLiteral("a\x07z\u200b"),
                  QStringLiteral("az"),
                  QStringLiteral("not stored: U+0007 U+200B") + kKeeps},
        PasteCase{"SeparateAccentsBecomeTheLettersTheSetHas",
                  {},
                  QStringLiteral("Cafe\u0301 cre\u0300me"),
                  QStringLiteral("Café crème"),
                  QString()},
        PasteCase{"TabsAndLineEndsAreNoLoss",
                  {},
                  QStringLiteral("a\tb\r\nc"),
                  QStringLiteral("a b\nc"),
                  QString()}),
    RowName());

TEST(NotStored, AMegabytePastePastesWhatFitsAtOnce) {
  NotStoredFixture f;
  QString big;
  big.reserve(1 << 20);
  for (int i = 0; i < (1 << 20); ++i) big.append(QChar(u'a' + i % 26));
  QElapsedTimer t;
  t.start();
  f.paste(big);
  EXPECT_LT(t.elapsed(), 2000) << "milliseconds for the paste";
  EXPECT_EQ(f.editor()->toPlainText(), big.left(2004));
  EXPECT_EQ(f.shown(), QStringLiteral("1,046,572 characters of the paste did not fit the entry's room"));
  EXPECT_EQ(f.label("lblWordsLeftCounter")->text(), QStringLiteral("0"));
  f.window->Record();
  EXPECT_EQ(f.storedEntries(f.ann).back(), "03-15-1996" + big.left(2004).toStdString());
}

// Typed characters the diary cannot keep add up on the line while nothing
// else changes the text; the next change clears it.
TEST(NotStored, TypedCharactersAreToldAsTheyAreTyped) {
  NotStoredFixture f;
  f.typeKeys(QStringLiteral("Café – Привет"));
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Café – "));
  EXPECT_EQ(f.shown(), QStringLiteral("not stored: Привет") + kKeeps);
  SaveScreenshot(*f.window, QStringLiteral("frmQuillbook-not-stored"));
  f.typeKeys(QStringLiteral(" "));
  EXPECT_EQ(f.shown(), QString()) << "the text changed";
  f.typeKeys(QStringLiteral("😀"));
  EXPECT_EQ(f.shown(), QStringLiteral("not stored: 😀") + kKeeps);
  // Enter, Backspace and Delete change the text too.
  QTest::sendKeyEvent(QTest::Click, f.editor(), Qt::Key_Backspace, QStringLiteral("\b"), Qt::NoModifier);
  EXPECT_EQ(f.shown(), QString());
  f.window->Record();
  EXPECT_EQ(f.storedEntries(f.ann).back(), "03-15-1996Caf\xE9 \x96");
}

TEST(NotStored, TypingIntoAFullEntryCountsWhatDidNotFit) {
  NotStoredFixture f;
  f.paste(QString(2004, QLatin1Char('a')));
  EXPECT_EQ(f.shown(), QString());
  f.typeKeys(QStringLiteral("x"));
  EXPECT_EQ(f.shown(), QStringLiteral("1 character did not fit the entry's room"));
  f.typeKeys(QStringLiteral("yz"));
  QTest::sendKeyEvent(QTest::Click, f.editor(), Qt::Key_Return, QStringLiteral("\r"), Qt::NoModifier);
  EXPECT_EQ(f.shown(), QStringLiteral("4 characters did not fit the entry's room"));
  EXPECT_EQ(f.editor()->toPlainText(), QString(2004, QLatin1Char('a')));
}

// The line belongs to the entry it was told for: moving to another entry
// clears it; storing the entry (a menu opened) does not.
TEST(NotStored, TheLineStaysWithItsEntry) {
  NotStoredFixture f;
  f.paste(QStringLiteral("okЖ"));
  EXPECT_EQ(f.shown(), QStringLiteral("not stored: Ж") + kKeeps);
  emit f.window->findChild<QMenu*>(QStringLiteral("mnuFile"))->aboutToShow();
  EXPECT_EQ(f.storedEntries(f.ann).back(), "03-15-1996ok");
  EXPECT_EQ(f.shown(), QStringLiteral("not stored: Ж") + kKeeps) << "same entry, same text";
  f.button("cmdPrevious")->click();
  EXPECT_EQ(f.editor()->toPlainText(), QStringLiteral("Yesterday"));
  EXPECT_EQ(f.shown(), QString());
  // Nothing goes into a permanent entry, so nothing is told for it either:
  // its own message says so.
  f.messages.expect(app::msg::PermanentEntry());
  f.paste(QStringLiteral("Ж and more"));
  EXPECT_EQ(f.shown(), QString());
}

// Another writer into the entry (a replaced word) tells through the same line.
TEST(NotStored, OtherWritersUseTheSameLine) {
  NotStoredFixture f;
  f.window->showNotStored(QStringLiteral("Ж"));
  f.window->showNotStored(QStringLiteral("ы"), 3, true);
  EXPECT_EQ(f.shown(), QStringLiteral("not stored: Жы") + kKeeps +
                           QStringLiteral("; 3 characters of the paste did not fit the entry's room"));
  f.window->clearNotStored();
  EXPECT_EQ(f.shown(), QString());
  f.window->showNotStored({}, 0);
  EXPECT_EQ(f.shown(), QString()) << "nothing to tell";
}

// The line sits under the editor, left of the count, above the buttons, in
// the window's own colours; a long report names fewer characters so that it
// fits, and the tooltip has them all.
TEST(NotStored, TheLineFitsUnderTheEditor) {
  NotStoredFixture f;
  QString many;
  for (int i = 0; i < 300; ++i) many.append(QChar(0x0410 + i % 32));
  for (const QSize size : {QSize(700, 480), f.window->minimumSize()}) {
    SCOPED_TRACE(size.width());
    f.window->resize(size);
    QApplication::processEvents();
    f.editor()->clear();
    f.paste(many);
    QLabel* l = f.line();
    ASSERT_TRUE(l->isVisible());
    const QRect r = l->geometry();
    EXPECT_GE(r.top(), f.editor()->geometry().bottom());
    EXPECT_LE(r.bottom(), f.button("cmdGoto")->geometry().top());
    EXPECT_LE(r.right(), f.label("lblWordsLeft")->geometry().left());
    EXPECT_LE(l->heightForWidth(r.width()), r.height()) << l->text().toStdString();
    EXPECT_TRUE(l->text().contains(QStringLiteral("…")));
    EXPECT_TRUE(l->toolTip().contains(many.right(40)));
    EXPECT_EQ(l->foregroundRole(), QPalette::WindowText);
    EXPECT_FALSE(l->autoFillBackground());
  }
}

}  // namespace
}  // namespace qb::test
