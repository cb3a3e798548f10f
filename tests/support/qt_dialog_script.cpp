/*
 * Matches a shown window to a queue of handlers by object name, and rejects a window it cannot
 * finish so that the caller's modal call still returns.
 */
#include "support/qt_dialog_script.h"

#include <gtest/gtest.h>

namespace qb::test {

ScriptedRunner::~ScriptedRunner() {
  verify();
}

ScriptedRunner& ScriptedRunner::on(const QString& objectName, Handler h) {
  handlers_[objectName].push_back(std::move(h));
  return *this;
}

int ScriptedRunner::run(QDialog& dlg) {
  opened_ << dlg.objectName();
  if (!ShowAndActivate(dlg)) return dlg.result();
  auto it = handlers_.find(dlg.objectName());
  if (it == handlers_.end() || it->second.empty()) {
    ADD_FAILURE() << "unexpected window " << dlg.objectName().toStdString();
    dlg.reject();
    return dlg.result();
  }
  // Taken off the queue before it runs, since the handler may open another window of the same
  // name, which must get the next one.
  Handler h = std::move(it->second.front());
  it->second.pop_front();
  h(dlg);
  if (dlg.isVisible()) {
    ADD_FAILURE() << "window " << dlg.objectName().toStdString() << " left open by its handler";
    dlg.reject();
  }
  return dlg.result();
}

void ScriptedRunner::verify() {
  for (auto& [name, list] : handlers_)
    if (!list.empty()) ADD_FAILURE() << "window " << name.toStdString() << " expected but never opened";
  // Emptied so that the destructor's call does not report the same leftovers again.
  handlers_.clear();
}

}  // namespace qb::test
