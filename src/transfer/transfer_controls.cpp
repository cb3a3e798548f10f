/*
 * Builds input controls for the transfer windows, each owned by its Qt parent and given an object
 * name, and closes those windows.
 */
#include "transfer/transfer_controls.h"

#include "platform/qt/qt_text.h"
#include "platform/qt/twips.h"

namespace qb {

QComboBox* MakeDriveBox(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItem(QStringLiteral("A"));
  box->addItem(QStringLiteral("B"));
  box->setEditable(false);
  return box;
}

// With no current item the text is empty and the answer is 'A'.
char DriveLetterOf(const QComboBox* box) {
  const QString t = box->currentText();
  return t.isEmpty() ? 'A' : static_cast<char>(t.front().toUpper().toLatin1());
}

QProgressBar* MakeGaugeBar(QWidget* parent, const char* name) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(QString::fromLatin1(name));
  bar->setTextVisible(true);
  return bar;
}

QLineEdit* MakeDateBox(QWidget* parent, const char* name, const std::string& text) {
  auto* box = new QLineEdit(ToQString(text), parent);
  ShowDateFormat(box);
  box->setObjectName(QString::fromLatin1(name));
  // Ten characters are the exact length of mm-dd-yyyy.
  box->setMaxLength(10);
  box->setFixedWidth(TwipsToPixelsX(1400));
  return box;
}

// Hiding first uncovers the main window, which is then repainted before done() sets the result and
// emits finished().
void HideAndClose(QDialog& dlg, AppContext& ctx, int result) {
  dlg.hide();
  ctx.mainWindow().repaintMain();
  dlg.done(result);
}

}  // namespace qb
