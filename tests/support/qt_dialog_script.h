#pragma once
// A DialogRunner for window tests. Each modal window that opens is shown,
// activated, and handed to the handler registered for its objectName; the
// handler types and clicks (which may open nested windows through the same
// runner) and must leave the window closed. A window with no handler, or one
// left open, fails the test.

#include <QDialog>
#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <map>

#include "platform/qt/dialog_runner.h"

namespace qb::test {

class ScriptedRunner : public DialogRunner {
 public:
  using Handler = std::function<void(QDialog&)>;
  ~ScriptedRunner() override;

  // Handlers are used once each, in the order given per window name.
  ScriptedRunner& on(const QString& objectName, Handler h);
  int run(QDialog& dlg) override;

  // Names of every window run, in order.
  const QStringList& opened() const { return opened_; }
  void verify();

 private:
  std::map<QString, std::deque<Handler>> handlers_;
  QStringList opened_;
};

// Helpers for handlers.
template <typename T>
T* child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(QString::fromLatin1(name));
  return c;
}

}  // namespace qb::test
