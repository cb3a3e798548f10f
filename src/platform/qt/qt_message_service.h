#pragma once
#include <QWidget>

#include "platform/message_service.h"

namespace qb {

// Shows each message as a modal QMessageBox over the active window.
class QtMessageService : public MessageService {
 public:
  Answer show(const Message& m) override;
};

}  // namespace qb
