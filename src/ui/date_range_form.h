#pragma once
// The From and To boxes of every window that asks for a range of days: both
// read, a backward range turned round, a range wholly after the diary's last
// entry refused. Each window keeps its own messages and its own manners (the
// words FIRST and LAST, the text selected on a refusal, whether the boxes
// themselves are turned round); this is where the order of the checks and
// the focus they leave are decided, once.

#include <QLineEdit>
#include <optional>
#include <string>

#include "platform/date.h"
#include "platform/message_service.h"
#include "ui/context.h"

namespace qb {

struct DateRange {
  Date from;
  Date to;
};

struct DateRangeForm {
  QLineEdit* from = nullptr;
  QLineEdit* to = nullptr;
  // Shown, with the focus then put in the box, for a box that holds no date.
  Message (*invalid)() = nullptr;
  // Shown, with the focus then put in From, when the whole range lies after
  // the last entry (dated as given); null where such a range is simply empty.
  Message (*outside)(const std::string& last_entry_date) = nullptr;
  // Words that stand for the earliest and the latest day there can be, in any
  // case; null where only dates are taken.
  const char* first_word = nullptr;
  const char* last_word = nullptr;
  // A refused box has its text selected, ready to be typed over.
  bool select_refused = false;
  // A backward range is turned round in the boxes too, so that the window
  // (and what it passes on as text) shows the range it will use.
  bool swap_boxes = true;
  // The window is repainted once the boxes are turned round, before any
  // further message comes up over it.
  bool repaint_on_swap = false;
};

// The day one box stands for, or none when it holds no date.
std::optional<Date> DateInBox(const QLineEdit* box, const DateRangeForm& form);

// The range the boxes give, From never after To; none when a message was shown
// and the focus moved to the box to mend.
std::optional<DateRange> ReadDateRange(AppContext& ctx, const DateRangeForm& form);

}  // namespace qb
