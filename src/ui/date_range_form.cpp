/*
 * Turns two text boxes into an ordered pair of days, or shows one message, moves the focus and
 * returns nothing. From is read first, so when both boxes are bad only From is reported.
 */
#include "ui/date_range_form.h"

#include <QWidget>
#include <utility>

#include "platform/qt/qt_text.h"

namespace qb {

namespace {

bool IsWord(const QString& typed, const char* word) {
  return word != nullptr && typed.compare(QString::fromLatin1(word), Qt::CaseInsensitive) == 0;
}

}  // namespace

std::optional<Date> DateInBox(const QLineEdit* box, const DateRangeForm& form) {
  const QString typed = box->text().trimmed();
  if (IsWord(typed, form.first_word)) return Date{1, 1, 1};
  if (IsWord(typed, form.last_word)) return Date{9999, 12, 31};
  return ParseUserDate(FromQString(typed));
}

std::optional<DateRange> ReadDateRange(AppContext& ctx, const DateRangeForm& form) {
  std::optional<Date> dates[2];
  QLineEdit* boxes[2] = {form.from, form.to};
  for (int i = 0; i < 2; ++i) {
    dates[i] = DateInBox(boxes[i], form);
    if (!dates[i]) {
      ctx.messages().show(form.invalid());
      boxes[i]->setFocus();
      if (form.select_refused) boxes[i]->selectAll();
      return std::nullopt;
    }
  }
  DateRange range{*dates[0], *dates[1]};
  // 5 March to 1 March becomes 1 March to 5 March, even when swap_boxes leaves the boxes as typed.
  // The check below relies on range.from being the earlier day.
  if (range.to < range.from) {
    std::swap(range.from, range.to);
    if (form.swap_boxes) {
      const QString t = form.from->text();
      form.from->setText(form.to->text());
      form.to->setText(t);
      if (form.repaint_on_swap) form.from->window()->repaint();
    }
  }
  if (form.outside != nullptr) {
    // A last entry date that doesn't parse skips this check. A range starting on or before that
    // day passes, even if it ends later.
    const std::optional<Date> last = ParseDiaryDate(ctx.state.LastEntryDate);
    if (last && range.from > *last) {
      ctx.messages().show(form.outside(ctx.state.LastEntryDate));
      form.from->setFocus();
      return std::nullopt;
    }
  }
  return range;
}

}  // namespace qb
