/*
 * Listens to the application-wide focus signal, passes moves between two controls of one window to
 * the rule, and remembers a button whose move was refused until takeRefusedClick() asks for it or
 * the next such move clears it.
 */
#include "admin/focus_leave_watcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

namespace qb {

FocusLeaveWatcher::FocusLeaveWatcher(QWidget* window, Rule rule)
    : QObject(window), window_(window), rule_(std::move(rule)) {
  connection_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget* old, QWidget* now) { onFocusChanged(old, now); });
}

FocusLeaveWatcher::~FocusLeaveWatcher() {
  stop();
}

void FocusLeaveWatcher::stop() {
  disconnect(connection_);
}

bool FocusLeaveWatcher::takeRefusedClick(const QAbstractButton* button) {
  if (button == nullptr || refused_target_.data() != button) return false;
  refused_target_ = nullptr;
  return true;
}

void FocusLeaveWatcher::onFocusChanged(QWidget* old, QWidget* now) {
  // The focus a rule moves back itself is part of that rule's refusal.
  if (running_rule_) return;
  if (old == nullptr || now == nullptr || !window_->isAncestorOf(old) || !window_->isAncestorOf(now)) return;
  refused_target_ = nullptr;
  // A rule that calls setFocus() re-enters this slot before it returns; the flag makes that nested
  // call leave at once.
  running_rule_ = true;
  const bool accepted = rule_(old, now);
  running_rule_ = false;
  if (!accepted && qobject_cast<QAbstractButton*>(now) != nullptr) refused_target_ = now;
}

}  // namespace qb
