#pragma once
// The questions asked about a draft found when a diary opens: an entry typed
// but never recorded, because the program or the computer stopped first.

#include <string>

#include "platform/message_service.h"

namespace qb::app::msg::draft {

// Dates are "mm-dd-yyyy", as the program's other messages give them.
Message DraftOfToday(const std::string& date);
Message DraftOfEarlierDay(const std::string& date);
Message DraftOfPermanentDay(const std::string& date);

}  // namespace qb::app::msg::draft
