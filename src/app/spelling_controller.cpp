#include "app/spelling_controller.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include "app/entry_editor.h"
#include "app/spelling_messages.h"
#include "data/state.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "ui/spelling.h"

namespace qb {

namespace {

QTextCharFormat MisspeltFormat() {
  QTextCharFormat f;
  f.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
  f.setUnderlineColor(Qt::red);
  return f;
}

// A menu item's text shows a suggestion as it is: '&' would be a mnemonic.
QString MenuText(QString s) {
  return s.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

}  // namespace

SpellHighlighter::SpellHighlighter(QTextDocument* document, Spelling& spelling)
    : QSyntaxHighlighter(document), spelling_(spelling) {}

void SpellHighlighter::highlightBlock(const QString& text) {
  ++blocks_checked_;
  checked_as_editable_ = !entryEditable || entryEditable();
  if (!spelling_.on() || !checked_as_editable_) return;
  static const QTextCharFormat misspelt = MisspeltFormat();
  const QStringView view(text);
  const int block = currentBlock().blockNumber();
  const int typing = typingAt ? typingAt() - currentBlock().position() : -1;
  if (unmarked_block_ == block) unmarked_block_ = -1;
  ForEachWord(view, [&](int start, int length) {
    if (!spelling_.isMisspelt(view.mid(start, length))) return;
    if (start + length == typing) {
      unmarked_block_ = block;
      unmarked_end_ = currentBlock().position() + typing;
      return;
    }
    setFormat(start, length, misspelt);
  });
}

SpellingController::SpellingController(EntryEditor* editor, const OpenDiaryState& state, Spelling& spelling,
                                       std::function<void(int)> notFitted,
                                       std::function<void(const QString&)> notice, QObject* parent)
    : QObject(parent),
      editor_(editor),
      state_(state),
      spelling_(spelling),
      notFitted_(std::move(notFitted)),
      notice_(std::move(notice)),
      highlighter_(new SpellHighlighter(nullptr, spelling)) {
  highlighter_->setParent(this);
  // A keystroke inserts or removes one character; where it ends is where the
  // user is typing. Connected before the highlighter, which checks the
  // paragraph on the same notification.
  connect(editor_->document(), &QTextDocument::contentsChange, this, [this](int at, int removed, int added) {
    typing_end_ = (added == 1 && removed == 0) ? at + 1 : (added == 0 && removed == 1) ? at : -1;
  });
  highlighter_->typingAt = [this] { return typing_end_; };
  highlighter_->entryEditable = [this] { return state_.EntryEditable; };
  highlighter_->setDocument(editor_->document());
  // Leaving a word unmarked while it was typed: it is checked now.
  connect(editor_, &QPlainTextEdit::cursorPositionChanged, this, [this] {
    const int block = highlighter_->unmarkedBlock();
    if (block < 0 || editor_->textCursor().position() == highlighter_->unmarkedEnd()) return;
    typing_end_ = -1;
    highlighter_->rehighlightBlock(editor_->document()->findBlockByNumber(block));
  });
  connect(&spelling_, &Spelling::changed, highlighter_, &QSyntaxHighlighter::rehighlight);
  viewport_ = editor_->viewport();
  viewport_->installEventFilter(this);
  editor_->installEventFilter(this);
}

void SpellingController::followEditability() {
  if (highlighter_->checkedAsEditable() != (state_.EntryEditable)) highlighter_->rehighlight();
}

bool SpellingController::underlinedAt(int position) const {
  const QTextBlock block = editor_->document()->findBlock(position);
  if (!block.isValid() || block.layout() == nullptr) return false;
  const int at = position - block.position();
  for (const QTextLayout::FormatRange& r : block.layout()->formats())
    if (at >= r.start && at < r.start + r.length &&
        r.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
      return true;
  return false;
}

std::unique_ptr<QMenu> SpellingController::contextMenuAt(QPoint viewport_pos) {
  std::unique_ptr<QMenu> menu(
      editor_->createStandardContextMenu(editor_->viewport()->mapTo(editor_, viewport_pos)));
  // A permanent entry cannot change and is not checked.
  if (!spelling_.on() || !state_.EntryEditable) return menu;
  const QTextCursor at = editor_->cursorForPosition(viewport_pos);
  const QTextBlock block = at.block();
  const QString text = block.text();
  const std::optional<WordSpan> w = WordAt(text, at.positionInBlock());
  if (!w) return menu;
  const QString word = text.mid(w->start, w->length);
  if (!spelling_.isMisspelt(word)) return menu;
  const int start = block.position() + w->start;
  QAction* first = menu->actions().isEmpty() ? nullptr : menu->actions().front();
  auto add = [&](const QString& caption, const char* name) {
    auto* a = new QAction(caption, menu.get());
    a->setObjectName(QString::fromLatin1(name));
    menu->insertAction(first, a);
    return a;
  };
  int shown = 0;
  for (const QString& s : spelling_.suggestions(word)) {
    // A suggestion the diary could not store as shown is left out.
    if (FilterStorable(s) != s) continue;
    ++shown;
    QAction* a = add(MenuText(s), "actSuggestion");
    a->setObjectName(QStringLiteral("actSuggestion%1").arg(shown));
    connect(a, &QAction::triggered, this, [this, start, len = w->length, s] { replaceWord(start, len, s); });
  }
  if (shown == 0) add(Translated(app::msg::spelling::kNoSuggestions), "actNoSuggestions")->setEnabled(false);
  connect(add(Translated(app::msg::spelling::kAddToDictionary), "actAddToDictionary"), &QAction::triggered,
          this, [this, word] {
            if (!spelling_.addToDictionary(word) && notice_)
              notice_(Translated(app::msg::spelling::kNotInWordList).arg(word, spelling_.personalList()));
          });
  connect(add(Translated(app::msg::spelling::kIgnore), "actIgnore"), &QAction::triggered, this,
          [this, word] { spelling_.ignore(word); });
  if (first != nullptr) menu->insertSeparator(first);
  return menu;
}

void SpellingController::replaceWord(int start, int length, const QString& replacement) {
  if (!state_.EntryEditable) return;
  QTextCursor c(editor_->document());
  c.setPosition(start);
  c.setPosition(start + length, QTextCursor::KeepAnchor);
  if (editor_->maxLength() > 0) {
    const int room =
        editor_->maxLength() - editor_->storedLength() + EntryEditor::storedLengthOf(c.selectedText());
    const int needed = EntryEditor::storedLengthOf(replacement);
    if (needed > room) {
      if (notFitted_) notFitted_(needed - room);
      return;
    }
  }
  // Through the document, as a keystroke goes: the change notification marks
  // the entry modified and counts the words left.
  c.insertText(replacement);
  editor_->setTextCursor(c);
}

bool SpellingController::eventFilter(QObject* watched, QEvent* event) {
  // Only a menu is asked for here: the editor may be half destroyed when its
  // viewport's last events pass. The mouse asks through the viewport; the
  // menu key asks the editor, for the word at the text cursor.
  if (event->type() == QEvent::ContextMenu && (watched == viewport_ || watched == editor_)) {
    auto* e = static_cast<QContextMenuEvent*>(event);
    const bool keyboard = watched == editor_ || e->reason() == QContextMenuEvent::Keyboard;
    const QPoint at = keyboard ? editor_->cursorRect().center() : e->pos();
    std::unique_ptr<QMenu> menu = contextMenuAt(at);
    menu->exec(keyboard ? editor_->viewport()->mapToGlobal(at) : e->globalPos());
    return true;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qb
