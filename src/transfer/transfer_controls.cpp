#include "transfer/transfer_controls.h"

namespace qb {

QComboBox* MakeDriveBox(QWidget* parent, const char* name) {
  auto* box = new QComboBox(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->addItem(QStringLiteral("A"));
  box->addItem(QStringLiteral("B"));
  box->setEditable(false);
  return box;
}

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

void HideAndClose(QDialog& dlg, AppContext& ctx, int result) {
  dlg.hide();
  if (ctx.main) ctx.main->repaintMain();
  dlg.done(result);
}

}  // namespace qb
