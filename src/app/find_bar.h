#pragma once
// Find in Entry: a bar under the editor that marks every occurrence of what
// is typed in the entry shown (capitals ignored), the current one selected,
// and steps through them. It only reads the editor; it never changes the
// entry, so it works on a permanent entry as well as on today's.

#include <QFrame>
#include <QList>
#include <QTextCursor>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace qb {

class FindBar : public QFrame {
  Q_OBJECT
 public:
  FindBar(QPlainTextEdit* editor, QWidget* parent);

  // Shows the bar with the focus in its field, the editor's selection (one
  // line of it) as the text to find.
  void open();
  // Hides the bar, takes its marks away and gives the editor the focus.
  void close();
  // The next or previous occurrence after the editor's cursor, round the
  // end; opens the bar first when it is hidden.
  void findNext();
  void findPrevious();
  // The bar's height in twips, which the editor gives up while it is shown.
  static int heightTwips();

  int matchCount() const { return static_cast<int>(matches_.size()); }

 signals:
  // Shown or hidden: the window places its controls again.
  void shownChanged();

 protected:
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  void findAll();
  void step(bool forward);
  void showMarks();
  void showCount();
  void placeControls();

  QPlainTextEdit* editor_;
  QLabel* findLabel_ = nullptr;
  QLineEdit* findEdit_ = nullptr;
  QPushButton* previousButton_ = nullptr;
  QPushButton* nextButton_ = nullptr;
  QLabel* matchCountLabel_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QList<QTextCursor> matches_;
  int current_ = -1;
};

}  // namespace qb
