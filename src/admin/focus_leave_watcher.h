#pragma once
// Runs a window's "when the focus leaves a field" rules on real moves of the
// focus between its own controls. A message box or another window taking the
// focus is no such move, and neither is the focus a rule puts back itself.
// When a rule refuses (and puts the focus back), a button that the move was
// heading for must not act on the click that moved the focus: the window
// asks takeRefusedClick() first.

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;
class QWidget;

namespace qb {

class FocusLeaveWatcher : public QObject {
 public:
  // Returns false when it refused the move and put the focus back.
  using Rule = std::function<bool(QWidget* left, QWidget* next)>;

  FocusLeaveWatcher(QWidget* window, Rule rule);
  ~FocusLeaveWatcher() override;

  // True, once, for a click on `button` whose focus move a rule refused.
  bool takeRefusedClick(const QAbstractButton* button);
  // No rule runs any more (the window is closing).
  void stop();

 private:
  void onFocusChanged(QWidget* old, QWidget* now);

  QWidget* window_;
  Rule rule_;
  QMetaObject::Connection connection_;
  QPointer<QWidget> refused_target_;
  bool running_rule_ = false;
};

}  // namespace qb
