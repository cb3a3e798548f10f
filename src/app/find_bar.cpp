/*
 * Searches the editor's document for the text in the field and shows the results as extra
 * selections, a text cursor selection and a count. findAll rebuilds the list of matches, step
 * picks the current one from the editor's cursor, and showMarks paints the marks and ends with the
 * count. They share matches_ and current_, an index into that list or -1 for none, so a new search
 * has to come before a step. The search place is not stored apart: it is the editor's own cursor,
 * so clicking elsewhere in the entry moves it.
 */
#include "app/find_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/colours.h"

namespace qb {

namespace {

// Sizes are in twips, 15 to a pixel at 96 dpi: the bar's 435 make 29 pixels there.
constexpr int kBarHeight = 435;
constexpr int kTop = 60;
constexpr int kGap = 60;
constexpr int kLabelWidth = 1260;
constexpr int kButtonWidth = 975;
constexpr int kCountWidth = 1140;
constexpr int kLeastFieldWidth = 900;

}  // namespace

FindBar::FindBar(QPlainTextEdit* editor, QWidget* parent) : QFrame(parent), editor_(editor) {
  setObjectName(QStringLiteral("fraFindInEntry"));
  findLabel_ = MakeLabel(this, "lblFindInEntry", QB_TR_NOOP("Quillbook", "Fin&d in entry:"));
  findEdit_ = new QLineEdit(this);
  findEdit_->setObjectName(QStringLiteral("txtFindInEntry"));
  LabelFor(findLabel_, findEdit_);
  // Lets eventFilter see Return and Escape before the field does.
  findEdit_->installEventFilter(this);
  previousButton_ = MakeNonDefaultButton(this, "cmdFindPrevious", QB_TR_NOOP("Quillbook", "Previous"));
  previousButton_->setToolTip(Translated(QB_TR_NOOP("Quillbook", "The occurrence before (Shift+F3)")));
  nextButton_ = MakeNonDefaultButton(this, "cmdFindNext", QB_TR_NOOP("Quillbook", "Next"));
  nextButton_->setToolTip(Translated(QB_TR_NOOP("Quillbook", "The next occurrence (F3)")));
  matchCountLabel_ = MakeLabel(this, "lblFindCount", "");
  closeButton_ = MakeNonDefaultButton(this, "cmdFindClose", QB_TR_NOOP("Quillbook", "Close"));
  closeButton_->setToolTip(Translated(QB_TR_NOOP("Quillbook", "Close the bar (Escape)")));
  connect(previousButton_, &QPushButton::clicked, this, &FindBar::findPrevious);
  connect(nextButton_, &QPushButton::clicked, this, &FindBar::findNext);
  connect(closeButton_, &QPushButton::clicked, this, &FindBar::close);
  // textEdited comes only from the user's typing, not from setText, so open() can fill the field
  // without moving the cursor through this handler.
  connect(findEdit_, &QLineEdit::textEdited, this, [this] {
    // Typing finds from where the search began, so the mark moves on only
    // as far as the longer text needs.
    if (current_ >= 0 && current_ < matches_.size()) {
      QTextCursor from = editor_->textCursor();
      // setPosition also drops the selection, so step(true) searches from this position itself and
      // not one past it. With "th" found at 10, typing "the" can match at 10 again.
      from.setPosition(matches_[current_].selectionStart());
      editor_->setTextCursor(from);
    }
    findAll();
    step(true);
  });
  // Another entry shown, or the entry typed into: the marks follow the text.
  connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
    // A hidden bar has no marks to keep up, and open() searches afresh, so typing in the entry
    // costs no search until then.
    if (!isVisible()) return;
    findAll();
    // The old index may point at another match in the new list, or past its end. With -1 all
    // matches are marked and the count reads "%1 found".
    current_ = -1;
    showMarks();
  });
  setTabOrder(findEdit_, previousButton_);
  setTabOrder(previousButton_, nextButton_);
  setTabOrder(nextButton_, closeButton_);
  // An explicit hide keeps the bar hidden when its parent window is shown; open() is what brings
  // it up.
  hide();
}

int FindBar::heightTwips() {
  return kBarHeight;
}

void FindBar::open() {
  const QString selected = editor_->textCursor().selectedText();
  // A selection within one line is what the person means to find.
  if (!selected.isEmpty() && !selected.contains(QChar::ParagraphSeparator)) findEdit_->setText(selected);
  const bool wasShown = isVisible();
  show();
  // Sent only on a real change from hidden to shown, and after show(), so a receiver that asks
  // isVisible() gets the new state.
  if (!wasShown) emit shownChanged();
  findEdit_->setFocus(Qt::ShortcutFocusReason);
  findEdit_->selectAll();
  findAll();
  showMarks();
}

void FindBar::close() {
  // Without this, closing a hidden bar would pull the focus into the editor and announce a change
  // that did not happen.
  if (!isVisible()) return;
  matches_.clear();
  current_ = -1;
  editor_->setExtraSelections({});
  hide();
  emit shownChanged();
  editor_->setFocus(Qt::OtherFocusReason);
}

void FindBar::findNext() {
  // open() may fill the field from the editor's selection, so the text is tested again afterwards.
  // If there is some, the first call already steps on to a match; if not, the bar just waits for
  // typing.
  if (!isVisible() || findEdit_->text().isEmpty()) {
    open();
    if (findEdit_->text().isEmpty()) return;
  }
  findAll();
  step(true);
}

void FindBar::findPrevious() {
  if (!isVisible() || findEdit_->text().isEmpty()) {
    open();
    if (findEdit_->text().isEmpty()) return;
  }
  findAll();
  step(false);
}

void FindBar::findAll() {
  matches_.clear();
  const QString wanted = findEdit_->text();
  if (wanted.isEmpty()) return;
  const QTextDocument* doc = editor_->document();
  // No find flags are given, so capitals are ignored. Each search goes on from the end of the last
  // match, so matches do not overlap ("aa" in "aaaa" is found at 0 and 2) and the list is in text
  // order, which step relies on.
  QTextCursor at = doc->find(wanted, 0);
  while (!at.isNull()) {
    matches_.append(at);
    at = doc->find(wanted, at);
  }
}

// The occurrence after the cursor (or before it), round the end of the entry.
void FindBar::step(bool forward) {
  current_ = -1;
  if (!matches_.isEmpty()) {
    const QTextCursor cursor = editor_->textCursor();
    if (forward) {
      // The +1 steps off the match now selected. With matches at 4, 20 and 31 and the one at 20
      // selected, the search starts at 21 and takes 31. From 31 nothing follows, so current_ keeps
      // its preset 0 and wraps to 4.
      const int from = cursor.hasSelection() ? cursor.selectionStart() + 1 : cursor.position();
      current_ = 0;
      for (int i = 0; i < matches_.size(); ++i)
        if (matches_[i].selectionStart() >= from) {
          current_ = i;
          break;
        }
    } else {
      // Here the selected match is left out by the strict comparison below. With 4 selected
      // nothing starts earlier, so the preset last index stands and the search wraps to 31.
      const int before = cursor.hasSelection() ? cursor.selectionStart() : cursor.position();
      current_ = static_cast<int>(matches_.size()) - 1;
      for (int i = static_cast<int>(matches_.size()) - 1; i >= 0; --i)
        if (matches_[i].selectionStart() < before) {
          current_ = i;
          break;
        }
    }
    editor_->setTextCursor(matches_[current_]);
  }
  showMarks();
}

void FindBar::showMarks() {
  QList<QTextEdit::ExtraSelection> marks;
  // Every occurrence as found text is marked in the program (yellow, with its
  // own text colour); the current one is the selection.
  const ColourPair found = PairFor(Shade::ActiveField, QApplication::palette(editor_));
  for (int i = 0; i < matches_.size(); ++i) {
    if (i == current_) continue;
    QTextEdit::ExtraSelection mark;
    mark.cursor = matches_[i];
    mark.format.setBackground(found.background);
    mark.format.setForeground(found.text);
    marks.append(mark);
  }
  // Replaces the whole set of extra selections, so marks of an earlier search vanish and an empty
  // list clears them.
  editor_->setExtraSelections(marks);
  showCount();
}

void FindBar::showCount() {
  // The order of the tests matters: an empty field shows nothing rather than "Not found". current_
  // counts from 0, so index 2 of five matches reads "3 of 5".
  if (findEdit_->text().isEmpty())
    matchCountLabel_->clear();
  else if (matches_.isEmpty())
    matchCountLabel_->setText(Translated(QB_TR_NOOP("Quillbook", "Not found")));
  else if (current_ < 0)
    matchCountLabel_->setText(Translated(QB_TR_NOOP("Quillbook", "%1 found")).arg(matches_.size()));
  else
    matchCountLabel_->setText(
        Translated(QB_TR_NOOP("Quillbook", "%1 of %2")).arg(current_ + 1).arg(matches_.size()));
}

bool FindBar::eventFilter(QObject* watched, QEvent* e) {
  if (watched == findEdit_ && e->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(e);
    if (key->key() == Qt::Key_Escape) {
      close();
      // Returning true ends the key press here; otherwise it could travel on to the window, where
      // Escape or Return may have a meaning of its own.
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      if (key->modifiers() & Qt::ShiftModifier)
        findPrevious();
      else
        findNext();
      return true;
    }
  }
  return QFrame::eventFilter(watched, e);
}

void FindBar::resizeEvent(QResizeEvent* e) {
  QFrame::resizeEvent(e);
  placeControls();
}

void FindBar::placeControls() {
  // Places are worked out from the right edge leftwards and the field takes what remains. With a
  // width of 9000 and a label of 1260, Close starts at 8025, the count at 6825, Next at 5790 and
  // Previous at 4755, which leaves the field 3375 from 1320. Below a width of 6525 the field stays
  // at 900.
  const int W = PixelsToTwipsX(width());
  const int labelWidth = WidthForTextTwips(findLabel_, kLabelWidth);
  const int right = W - kButtonWidth;
  const int countLeft = right - kGap - kCountWidth;
  const int nextLeft = countLeft - kGap - kButtonWidth;
  const int previousLeft = nextLeft - kGap - kButtonWidth;
  const int fieldLeft = labelWidth + kGap;
  const int fieldWidth = std::max(kLeastFieldWidth, previousLeft - kGap - fieldLeft);
  PlaceTwips(findLabel_, 0, kTop + 30, labelWidth, twips::kLabelHeight);
  PlaceTwips(findEdit_, fieldLeft, kTop, fieldWidth, twips::kFieldHeight);
  // Buttons reach 15 twips above and below the field, which keeps them centred on it.
  PlaceTwips(previousButton_, previousLeft, kTop - 15, kButtonWidth, twips::kFieldHeight + 30);
  PlaceTwips(nextButton_, nextLeft, kTop - 15, kButtonWidth, twips::kFieldHeight + 30);
  PlaceTwips(matchCountLabel_, countLeft, kTop + 30, kCountWidth, twips::kLabelHeight);
  PlaceTwips(closeButton_, right, kTop - 15, kButtonWidth, twips::kFieldHeight + 30);
}

}  // namespace qb
