#pragma once
// Spelling in the entry editor: misspelt words of the shown entry underlined
// with the red wavy line, and the editor's context menu on such a word: up to
// five suggestions (choosing one replaces the word as typing would, or is
// refused on the line under the editor when it does not fit), "Add to
// Dictionary" and "Ignore". Only an entry that can change is checked: a
// permanent one shows no underline nobody could act on, and its menu is the
// editor's own.

#include <QObject>
#include <QSyntaxHighlighter>
#include <functional>
#include <memory>

class QMenu;

namespace qb {

class EntryEditor;
class Spelling;
struct OpenDiaryState;

class SpellHighlighter : public QSyntaxHighlighter {
 public:
  SpellHighlighter(QTextDocument* document, Spelling& spelling);
  // Paragraphs checked so far: what the benchmark and the tests count.
  int blocksChecked() const { return blocks_checked_; }
  // Where the user is typing (a position in the document, -1 for nowhere):
  // the word that ends there is still being written and is not underlined
  // until it is left. Marking it at every letter would change the
  // paragraph's formats at every keystroke and lay the paragraph out twice.
  std::function<int()> typingAt;
  // Whether the shown entry can change; nothing is underlined while it
  // cannot. Unset means it can.
  std::function<bool()> entryEditable;
  // What the last paragraph checked was checked for.
  bool checkedAsEditable() const { return checked_as_editable_; }
  // The paragraph whose word at the cursor was left unmarked, if any.
  int unmarkedBlock() const { return unmarked_block_; }
  int unmarkedEnd() const { return unmarked_end_; }

 protected:
  void highlightBlock(const QString& text) override;

 private:
  Spelling& spelling_;
  int blocks_checked_ = 0;
  bool checked_as_editable_ = true;
  int unmarked_block_ = -1;
  int unmarked_end_ = -1;
};

class SpellingController : public QObject {
 public:
  // `notFitted` shows the line under the editor for a suggestion that does
  // not fit: how many characters were too many; `notice` puts a text of its
  // own there (a word the personal word list did not keep).
  SpellingController(EntryEditor* editor, const OpenDiaryState& state, Spelling& spelling,
                     std::function<void(int)> notFitted, std::function<void(const QString&)> notice = nullptr,
                     QObject* parent = nullptr);

  // The context menu for a point of the editor's viewport: the spelling
  // items first when the word there is misspelt, then the editor's own.
  std::unique_ptr<QMenu> contextMenuAt(QPoint viewport_pos);
  // After the main window has settled whether the shown entry can change:
  // the text is checked again when that differs from what it was checked for.
  void followEditability();
  // Whether the word at a position of the text is underlined.
  bool underlinedAt(int position) const;
  SpellHighlighter& highlighter() { return *highlighter_; }
  Spelling& spelling() { return spelling_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Replaces the word under `word` with `replacement` if the entry has room.
  void replaceWord(int start, int length, const QString& replacement);

  EntryEditor* editor_;
  QObject* viewport_ = nullptr;  // compared with, never called: see eventFilter
  const OpenDiaryState& state_;
  Spelling& spelling_;
  std::function<void(int)> notFitted_;
  std::function<void(const QString&)> notice_;
  SpellHighlighter* highlighter_;
  int typing_end_ = -1;  // where the last keystroke left the text, -1 after anything else
};

}  // namespace qb
