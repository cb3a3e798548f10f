#include "platform/qt/dialog_runner.h"

#include <QApplication>

namespace qb {

bool ShowAndActivate(QDialog& dlg) {
  dlg.setWindowModality(Qt::ApplicationModal);
  dlg.show();
  dlg.raise();
  dlg.activateWindow();
  QApplication::setActiveWindow(&dlg);
  if (auto* a = dynamic_cast<Activatable*>(&dlg)) a->activate();
  return dlg.isVisible();
}

int ExecDialogRunner::run(QDialog& dlg) {
  if (!ShowAndActivate(dlg)) return dlg.result();
  return dlg.exec();
}

}  // namespace qb
