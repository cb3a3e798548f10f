#include "app/qt_help_service.h"

#include "app/help_window.h"

namespace qb {

QtHelpService::QtHelpService() = default;
QtHelpService::~QtHelpService() = default;

void QtHelpService::showContents() {
  raisedWindow().showContents();
}

void QtHelpService::showTopic(const QString& title) {
  raisedWindow().showTopic(title);
}

HelpWindow& QtHelpService::raisedWindow() {
  // Parentless on purpose: the service owns the window alone, so no widget's
  // destruction can leave it holding a deleted window.
  if (!window_) window_ = std::make_unique<HelpWindow>();
  window_->show();
  window_->raise();
  window_->activateWindow();
  return *window_;
}

}  // namespace qb
