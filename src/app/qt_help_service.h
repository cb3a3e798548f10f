#pragma once
// The help service of the program: one help window, made when help is first
// asked for and brought to the front whenever a topic is asked for again.
// Destroy the service before the QApplication.

#include <memory>

#include "platform/qt/help_service.h"

namespace qb {

class HelpWindow;

class QtHelpService : public HelpService {
 public:
  QtHelpService();
  ~QtHelpService() override;

  void showContents() override;
  void showTopic(const QString& title) override;

  // The help window, or null while help has not been asked for.
  HelpWindow* window() const { return window_.get(); }

 private:
  HelpWindow& raisedWindow();

  std::unique_ptr<HelpWindow> window_;
};

}  // namespace qb
