#pragma once
// A percentage gauge with an explicit repaint, as long passes over files use it.
// The windows provide one over a progress bar; the data layer and tests use
// the recording one.

#include <algorithm>
#include <vector>

namespace qb {

class Gauge {
 public:
  virtual ~Gauge() = default;
  virtual void setVisible(bool v) = 0;
  virtual bool visible() const = 0;
  virtual void setMax(long m) = 0;
  virtual long max() const = 0;
  virtual void setValue(long v) = 0;
  virtual long value() const = 0;
  virtual void repaint() = 0;

  // A run of values as a long pass sets them: first, first + 1, ..., last in
  // turn, with a repaint() after each value v for which v - origin is a
  // positive multiple of `every` (every > 0). This form does exactly that,
  // call for call; a gauge that shows only its last value and paints at most
  // every few milliseconds overrides it to take the last value and make one
  // repaint check, so a pass over thousands of characters costs one call
  // instead of one per character.
  virtual void setValueRun(long first, long last, long origin, long every) {
    for (long v = first; v <= last; ++v) {
      setValue(v);
      if (v > origin && (v - origin) % every == 0) repaint();
    }
  }

 protected:
  // Whether setValueRun(first, last, origin, every) reaches a repaint point.
  static bool RunReachesRepaint(long first, long last, long origin, long every) {
    const long from = std::max(first, origin + 1);
    if (last < from) return false;
    const long to_next = (every - (from - origin) % every) % every;
    return from + to_next <= last;
  }
};

// Holds the values; counts repaints and remembers the value at each one.
class MemoryGauge : public Gauge {
 public:
  void setVisible(bool v) override { visible_ = v; }
  bool visible() const override { return visible_; }
  void setMax(long m) override { max_ = m; }
  long max() const override { return max_; }
  void setValue(long v) override {
    value_ = v;
    ++value_sets;
    if (first_value < 0) first_value = v;
  }
  long value() const override { return value_; }
  void repaint() override { painted_values.push_back(value_); }

  int value_sets = 0;
  long first_value = -1;
  std::vector<long> painted_values;

 private:
  bool visible_ = false;
  long max_ = 100, value_ = 0;
};

}  // namespace qb
