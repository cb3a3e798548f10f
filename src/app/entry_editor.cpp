#include "app/entry_editor.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QPlainTextDocumentLayout>
#include <QResizeEvent>
#include <QTextCursor>
#include <QTextDocument>

#include "platform/qt/qt_text.h"

namespace qb {

namespace {

// The editor's own layout, which tells it of every change that makes the
// whole text flow again: new contents, or the document's font.
class CountingLayout : public QPlainTextDocumentLayout {
 public:
  CountingLayout(QTextDocument* doc, EntryEditor* editor) : QPlainTextDocumentLayout(doc), editor_(editor) {}

 protected:
  void documentChanged(int from, int removed, int added) override {
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
    if (added > 1) editor_->countLayout();
  }

 private:
  EntryEditor* editor_;
};

}  // namespace

EntryEditor::EntryEditor(QWidget* parent) : QPlainTextEdit(parent) {
  auto* doc = new QTextDocument(this);
  doc->setDocumentLayout(new CountingLayout(doc, this));
  setDocument(doc);
  // Tab moves the focus like in every other field; a typed tab never reaches
  // the text.
  setTabChangesFocus(true);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void EntryEditor::countLayout() {
  // The paragraph separator alone: nothing to flow.
  if (document()->characterCount() > 1) ++layouts_;
}

void EntryEditor::resizeEvent(QResizeEvent* e) {
  QPlainTextEdit::resizeEvent(e);
  if (e->oldSize().width() != e->size().width()) countLayout();
}

int EntryEditor::storedLengthOf(const QString& t) {
  return static_cast<int>(t.size() + t.count(QChar(u'\n')));
}

int EntryEditor::storedLength() const {
  return storedLengthOf(toPlainText());
}

int EntryEditor::roomFor() const {
  if (max_length_ <= 0) return INT_MAX;
  const int selected = storedLengthOf(textCursor().selectedText().replace(QChar(0x2029), QChar(u'\n')));
  return max_length_ - storedLength() + selected;
}

void EntryEditor::insertStorable(const QString& raw, bool pasted) {
  QString left_out;
  // Letters with separate accents (as some systems copy them) become the
  // composed letters the character set has.
  QString text = FilterStorable(raw.normalized(QString::NormalizationForm_C), &left_out);
  // What still fits, counted once over the text: a long paste is cut in one
  // pass, never splitting a line break.
  const int room = roomFor();
  qsizetype fits = 0;
  for (int used = 0; fits < text.size(); ++fits) {
    used += text.at(fits) == QChar(u'\n') ? 2 : 1;
    if (used > room) break;
  }
  const int not_fitted = static_cast<int>(text.size() - fits);
  text.truncate(fits);
  if (text.isEmpty()) {
    if (!raw.isEmpty()) QApplication::beep();
  } else {
    textCursor().insertText(text);
    ensureCursorVisible();
  }
  if (!left_out.isEmpty() || not_fitted > 0) emit notStored(left_out, not_fitted, pasted);
}

namespace {

// A key whose text is a character for the entry. Delete carries "\x7f" on
// X11 and Backspace "\b": both edit the text but are no character of it.
bool TypesCharacter(const QString& typed) {
  return !typed.isEmpty() && typed.at(0).unicode() >= 0x20 && typed.at(0).unicode() != 0x7f;
}

bool ErasesText(const QKeyEvent* e) {
  return e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete;
}

}  // namespace

void EntryEditor::keyPressEvent(QKeyEvent* e) {
  const QString typed = e->text();
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  const bool types = enter || TypesCharacter(typed) || ErasesText(e);
  // Alt with a letter belongs to the menus and buttons, never to the text.
  if ((e->modifiers() & Qt::AltModifier) && !typed.isEmpty()) {
    e->ignore();
    return;
  }
  if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
    QPlainTextEdit::keyPressEvent(e);
    return;
  }
  if (types && acceptKey && !acceptKey(e)) {
    e->accept();
    return;
  }
  if (enter) {
    insertStorable(QStringLiteral("\n"), false);
    e->accept();
    return;
  }
  if (TypesCharacter(typed) && !ErasesText(e) &&
      !(e->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))) {
    insertStorable(typed, false);
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void EntryEditor::insertFromMimeData(const QMimeData* source) {
  if (source && source->hasText()) insertStorable(source->text(), true);
}

void EntryEditor::inputMethodEvent(QInputMethodEvent* e) {
  if (!e->commitString().isEmpty()) {
    if (acceptKey) {
      QKeyEvent probe(QEvent::KeyPress, 0, Qt::NoModifier, e->commitString());
      if (!acceptKey(&probe)) {
        e->accept();
        return;
      }
    }
    insertStorable(e->commitString(), false);
    QInputMethodEvent rest(e->preeditString(), e->attributes());
    QPlainTextEdit::inputMethodEvent(&rest);
    return;
  }
  QPlainTextEdit::inputMethodEvent(e);
}

}  // namespace qb
