// Spelling in the entry editor, measured on the offscreen platform with the
// machine's dictionary for en_US (or the first one installed):
//
//   bench_spelling
//
// prints "open_ms=<a> plain_ms=<b> key_on_ms=<c> key_off_ms=<d> marks=<m>
// misspelt=<w>" on one line:
//   open_ms   a full entry of 1,875 words put into an editor that checks it
//             (a fresh process: nothing learnt yet), to the last word checked;
//   plain_ms  the same without checking;
//   key_on_ms / key_off_ms  the median of 400 keystrokes at the end of that
//             entry (in its last paragraph), from the key press to the
//             editor painted, checking on and off;
//   marks     the words the opened entry shows underlined, and misspelt the
//             words written wrong on purpose: the two must agree.
//
//   bench_spelling --one-paragraph
//
// does the same with the whole entry written as one paragraph, the most a
// keystroke's paragraph can hold.

#include <QApplication>
#include <QKeyEvent>
#include <QSettings>
#include <QTextBlock>
#include <QTextLayout>
#include <cstdio>
#include <random>
#include <vector>

#include "app/entry_editor.h"
#include "app/spelling_controller.h"
#include "data/state.h"
#include "support/bench_support.h"
#include "ui/spelling.h"

namespace {

constexpr int kKeys = 400;
constexpr int kMisspeltEvery = 40;

// Everyday words in paragraphs of `paragraph` words, one word in 40 misspelt,
// as a diary holds them.
QString EntryOfWords(int count, int paragraph) {
  static const char* kWords[] = {
      "the",       "day",      "was",     "long",     "and",     "I",       "walked",   "to",      "town",
      "with",      "my",       "sister",  "we",       "talked",  "about",   "work",     "weather", "dinner",
      "friends",   "letters",  "garden",  "morning",  "evening", "rain",    "sun",      "coffee",  "bread",
      "market",    "library",  "book",    "chapter",  "quiet",   "tired",   "happy",    "worried", "tomorrow",
      "yesterday", "remember", "because", "although", "train",   "station", "office",   "meeting", "phone",
      "called",    "mother",   "father",  "children", "school",  "teacher", "homework", "kitchen", "window"};
  static const char* kMisspelt[] = {"recieve", "definately", "wierd", "untill", "beleive", "tommorow"};
  std::mt19937 rng(1875);
  std::uniform_int_distribution<size_t> pick(0, std::size(kWords) - 1);
  QString text;
  for (int i = 0; i < count; ++i) {
    if (i > 0 && i % paragraph == 0)
      text += QStringLiteral(".\n");
    else if (i > 0)
      text += (i % 12 == 0) ? QStringLiteral(". ") : QStringLiteral(" ");
    text += QString::fromLatin1(i % kMisspeltEvery == kMisspeltEvery - 1
                                    ? kMisspelt[(i / kMisspeltEvery) % std::size(kMisspelt)]
                                    : kWords[pick(rng)]);
  }
  return text + QLatin1Char('.');
}

// The underlined words of the editor's text, as its highlighter marked them.
int SpellingMarks(const qb::EntryEditor& editor) {
  int marks = 0;
  for (QTextBlock b = editor.document()->begin(); b.isValid(); b = b.next())
    for (const QTextLayout::FormatRange& r : b.layout()->formats())
      if (r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline) ++marks;
  return marks;
}

double KeyToPaint(qb::EntryEditor& editor, int i) {
  const QString ch = QString(QLatin1Char(i % 7 == 6 ? ' ' : static_cast<char>('a' + i % 26)));
  QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, ch);
  const qb::bench::Stopwatch watch;
  QApplication::sendEvent(&editor, &press);
  editor.viewport()->repaint();
  return watch.ms();
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  auto spelling = std::make_unique<qb::Spelling>(qb::MakeEnchantEngine());
  if (!spelling->available()) {
    std::fputs("bench_spelling: no dictionary is installed\n", stderr);
    return 2;
  }
  if (spelling->languages().contains(QStringLiteral("en_US"))) spelling->setLanguage(QStringLiteral("en_US"));
  spelling->setWanted(true);
  const bool one_paragraph = argc > 1 && QByteArray(argv[1]) == "--one-paragraph";
  const QString text = EntryOfWords(1875, one_paragraph ? 1875 : 150);
  qb::OpenDiaryState state;
  state.EntryEditable = true;

  // The first editor filled pays for the fonts and the text engine; neither
  // side measured here does.
  {
    qb::EntryEditor warm;
    warm.resize(800, 600);
    warm.show();
    warm.setPlainText(text);
  }

  qb::EntryEditor plain;
  plain.resize(800, 600);
  plain.show();
  qb::bench::Stopwatch watch;
  plain.setPlainText(text);
  const double plain_ms = watch.ms();

  qb::EntryEditor checked;
  checked.resize(800, 600);
  checked.show();
  qb::SpellingController controller(&checked, state, *spelling, nullptr);
  watch = qb::bench::Stopwatch();
  checked.setPlainText(text);
  const double open_ms = watch.ms();
  if (controller.highlighter().blocksChecked() < 1) {
    std::fputs("bench_spelling: the entry was not checked\n", stderr);
    return 2;
  }

  const int marks = SpellingMarks(checked);
  for (qb::EntryEditor* e : {&plain, &checked}) e->moveCursor(QTextCursor::End);
  // The two editors take turns key by key, so a busy moment of the machine
  // falls on both.
  std::vector<double> on, off;
  for (int i = 0; i < kKeys; ++i) {
    on.push_back(KeyToPaint(checked, i));
    off.push_back(KeyToPaint(plain, i));
  }
  const double key_on = qb::bench::Median(on);
  const double key_off = qb::bench::Median(off);
  std::printf("open_ms=%.2f plain_ms=%.2f key_on_ms=%.3f key_off_ms=%.3f marks=%d misspelt=%d\n", open_ms,
              plain_ms, key_on, key_off, marks, 1875 / kMisspeltEvery);
  return 0;
}
