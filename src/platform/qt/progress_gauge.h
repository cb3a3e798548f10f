#pragma once
// A Gauge over a QProgressBar. Values are kept exactly as set; repaint()
// pushes them to the widget at most about 60 times a second, and always when
// the value reaches the maximum, so long passes are not slowed by painting.

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressBar>

#include "platform/gauge.h"

namespace qb {

class ProgressGauge : public Gauge {
 public:
  explicit ProgressGauge(QProgressBar* bar);
  void setVisible(bool v) override;
  bool visible() const override;
  void setMax(long m) override;
  long max() const override { return max_; }
  void setValue(long v) override { value_ = v; }
  long value() const override { return value_; }
  void repaint() override;
  // Only the last value shows: it is taken, and one repaint check made when
  // the run passes a repaint point.
  void setValueRun(long first, long last, long origin, long every) override;
  int paints() const { return paints_; }

 private:
  void push();
  QPointer<QProgressBar> bar_;
  long max_ = 100, value_ = 0;
  QElapsedTimer since_paint_;
  int paints_ = 0;
};

}  // namespace qb
