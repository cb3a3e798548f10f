/*
 * Keeps value_ and max_ as given and copies them to a progress bar, clamped to what it can hold.
 * setValue touches only value_; the bar catches up in push, when the gauge is shown or a repaint
 * gets past its time check. The QPointer turns null if the bar is deleted, and the widget calls
 * are then skipped.
 */
#include "platform/qt/progress_gauge.h"

#include <algorithm>
#include <climits>

namespace qb {

namespace {
constexpr qint64 kPaintIntervalMs = 16;  // about 60 paints a second
int Clamp(long v) {
  return static_cast<int>(std::clamp<long>(v, 0, INT_MAX));
}
}  // namespace

ProgressGauge::ProgressGauge(QProgressBar* bar) : bar_(bar) {
  if (bar_) {
    bar_->setMinimum(0);
    bar_->setMaximum(Clamp(max_));
    bar_->setValue(0);
  }
}

void ProgressGauge::setVisible(bool v) {
  if (!bar_) return;
  if (v) push();
  bar_->setVisible(v);
}

bool ProgressGauge::visible() const {
  return bar_ && bar_->isVisible();
}

void ProgressGauge::setMax(long m) {
  max_ = m;
  // A QProgressBar with minimum and maximum both 0 shows a busy indicator, hence at least 1 here,
  // while max() still returns m.
  if (bar_) bar_->setMaximum(Clamp(std::max(m, 1L)));
}

void ProgressGauge::push() {
  if (!bar_) return;
  bar_->setValue(std::clamp(Clamp(value_), bar_->minimum(), bar_->maximum()));
}

void ProgressGauge::repaint() {
  if (!bar_ || !bar_->isVisible()) return;
  const bool at_end = value_ >= max_;
  // Before the first paint the timer is invalid, so that paint is not held back.
  if (!at_end && since_paint_.isValid() && since_paint_.elapsed() < kPaintIntervalMs) return;
  push();
  bar_->repaint();
  since_paint_.start();
  ++paints_;
}

void ProgressGauge::setValueRun(long first, long last, long origin, long every) {
  if (last < first) return;
  value_ = last;
  // With origin 0 and every 10, a run from 11 to 19 reaches no repaint point, while 15 to 25
  // reaches 20.
  if (RunReachesRepaint(first, last, origin, every)) repaint();
}

}  // namespace qb
