#pragma once
// The program's help: its own HTML pages, shown in a help window that opens at
// its contents. Messages point users to topics by their titles.

#include <QString>

namespace qb {

class HelpService {
 public:
  virtual ~HelpService() = default;
  virtual void showContents() = 0;
  // Opens the topic with this title (as messages name it); the contents page
  // when there is no such topic.
  virtual void showTopic(const QString& title) = 0;
};

}  // namespace qb
