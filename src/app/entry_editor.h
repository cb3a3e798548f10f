#pragma once
// The entry editor: a plain-text box that admits only what a diary can store
// (Windows-1252 characters and line breaks; a tab becomes a space), counts its
// length in stored bytes (a line break is CR LF, two bytes) against a maximum,
// and lets its window decide which keys may change the text. What an
// insertion could not bring in is reported (notStored), never dropped unseen.

#include <QPlainTextEdit>
#include <functional>

namespace qb {

class EntryEditor : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit EntryEditor(QWidget* parent = nullptr);

  // 0 = no limit.
  void setMaxLength(int stored_bytes) { max_length_ = stored_bytes; }
  int maxLength() const { return max_length_; }
  // Length of the text as it would be stored.
  int storedLength() const;
  static int storedLengthOf(const QString& editor_text);

  // Asked for every key press that would type something; false discards it.
  std::function<bool(QKeyEvent*)> acceptKey;

  // Inserts at the cursor, over the selection, what a diary can store of
  // `text` and as much of it as the room left holds; then reports what it
  // could not bring in. Typing, pasting and input methods all come here.
  void insertStorable(const QString& text, bool pasted);

  // How many times a text was laid out anew: set, or made to flow again by a
  // change of font or of the width it wraps at. An empty editor costs
  // nothing to lay out and is not counted. Start-up is meant to lay the
  // shown entry out once.
  int layouts() const { return layouts_; }
  void countLayout();

 signals:
  // After an insertion: the characters a diary cannot keep (in order, a
  // space between those that stood apart), and how many storable ones did
  // not fit the room. Not sent when everything went in.
  void notStored(const QString& left_out, int not_fitted, bool pasted);

 protected:
  void resizeEvent(QResizeEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void insertFromMimeData(const QMimeData* source) override;
  void inputMethodEvent(QInputMethodEvent* e) override;

 private:
  // Room left for an insertion that replaces the current selection.
  int roomFor() const;
  int max_length_ = 0;
  int layouts_ = 0;
};

}  // namespace qb
