#pragma once
// Labels, buttons, check boxes and option buttons over catalogue texts,
// carrying the objectName that tests and the keyboard conventions find them
// by. What differs between windows (word wrap, auto-default, enabled) each
// window sets on what it gets back.

#include <string>

#include "platform/phrase.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QString;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qb {

// A label showing `text` (a catalogue text, translated) as it is, never as
// markup. Buttons, check boxes and options translate their captions too.
QLabel* MakeLabel(QWidget* parent, const char* name, const Phrase& text);
QPushButton* MakeButton(QWidget* parent, const char* name, const Phrase& caption);
// A button that Enter presses only while it is the dialog's default, for
// windows where Enter in a field does that field's own work.
QPushButton* MakeNonDefaultButton(QWidget* parent, const char* name, const Phrase& caption);
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const Phrase& caption);
// An option button ("radio button").
QRadioButton* MakeOption(QWidget* parent, const char* name, const Phrase& caption);

// `label` names `field`: its buddy for the keyboard (a "&" in the label moves
// the focus there), and its accessible name for a screen reader, the label's
// text without the "&" and the closing colon.
void LabelFor(QLabel* label, QWidget* field);
// A box that takes a date as the diaries store it, mm-dd-yyyy, in every
// language: it shows that order as its placeholder and tooltip, in the
// letters of the language in use ("MM-TT-JJJJ").
void ShowDateFormat(QLineEdit* box);
// A field with no label of its own, named for a screen reader.
void NameField(QWidget* field, const QString& name);

}  // namespace qb
