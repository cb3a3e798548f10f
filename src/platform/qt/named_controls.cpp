/*
 * Builds Qt controls from phrases and ties labels, spoken names and date hints to fields. Each
 * text is translated once, when the control is made, so a later change of language does not reach
 * it. The parent passed in owns the control; callers get a plain pointer.
 */
#include "platform/qt/named_controls.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/translated.h"

namespace qb {

QLabel* MakeLabel(QWidget* parent, const char* name, const Phrase& text) {
  auto* l = new QLabel(Translated(text), parent);
  l->setObjectName(QString::fromLatin1(name));
  l->setTextFormat(Qt::PlainText);
  return l;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const Phrase& caption) {
  auto* b = new QPushButton(Translated(caption), parent);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

void LabelFor(QLabel* label, QWidget* field) {
  label->setBuddy(field);
  // The character \x01 stands in for "&&" while the single "&" are removed: "Fish && &Chips:" ends
  // as "Fish & Chips".
  QString name = label->text();
  // "&&" shows one "&"; a single one marks the mnemonic and is not read out.
  name.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&'));
  name.replace(QLatin1Char('\x01'), QLatin1Char('&'));
  // Comes before the colon test, since a space after the colon would hide it.
  name = name.simplified();
  if (name.endsWith(QLatin1Char(':'))) name.chop(1);
  NameField(field, name.trimmed());
}

void ShowDateFormat(QLineEdit* box) {
  const QString format = Translated(QB_TR_NOOP("Quillbook", "MM-DD-YYYY"));
  box->setPlaceholderText(format);
  box->setToolTip(format);
}

void NameField(QWidget* field, const QString& name) {
  field->setAccessibleName(name);
}

QPushButton* MakeNonDefaultButton(QWidget* parent, const char* name, const Phrase& caption) {
  QPushButton* b = MakeButton(parent, name, caption);
  // Qt makes a button inside a QDialog auto-default, which lets Enter press it whenever it has the
  // focus.
  b->setAutoDefault(false);
  return b;
}

QCheckBox* MakeCheckBox(QWidget* parent, const char* name, const Phrase& caption) {
  auto* c = new QCheckBox(Translated(caption), parent);
  c->setObjectName(QString::fromLatin1(name));
  return c;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, const Phrase& caption) {
  auto* o = new QRadioButton(Translated(caption), parent);
  o->setObjectName(QString::fromLatin1(name));
  return o;
}

}  // namespace qb
