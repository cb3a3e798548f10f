#pragma once
// A percentage gauge with an explicit repaint, as long passes over files use it.
// The windows provide one over a progress bar; the data layer and tests use
// the recording one.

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
