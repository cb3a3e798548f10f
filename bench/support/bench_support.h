#pragma once
// What the figure programs share: a stopwatch, a median, message boxes that
// go to stderr, and a gauge that costs what the window's gauge costs without
// painting anything.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/gauge.h"
#include "platform/message_service.h"

namespace qb::bench {

class Stopwatch {
 public:
  Stopwatch() : start_(std::chrono::steady_clock::now()) {}
  double ms() const {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start_).count();
  }

 private:
  std::chrono::steady_clock::time_point start_;
};

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const size_t m = v.size() / 2;
  return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// The window's gauge repaints at most about 60 times a second; this one keeps
// that check and counts the repaints that would have painted.
class ThrottledGauge : public Gauge {
 public:
  void setVisible(bool v) override { visible_ = v; }
  bool visible() const override { return visible_; }
  void setMax(long m) override { max_ = m; }
  long max() const override { return max_; }
  void setValue(long v) override { value_ = v; }
  long value() const override { return value_; }
  void repaint() override {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_ < std::chrono::milliseconds(16)) return;
    last_ = now;
    ++paints;
  }
  // As the window's gauge: the last value, and one repaint check per run.
  void setValueRun(long first, long last, long origin, long every) override {
    if (last < first) return;
    value_ = last;
    if (RunReachesRepaint(first, last, origin, every)) repaint();
  }
  long paints = 0;

 private:
  bool visible_ = false;
  long max_ = 100, value_ = 0;
  std::chrono::steady_clock::time_point last_{};
};

}  // namespace qb::bench
