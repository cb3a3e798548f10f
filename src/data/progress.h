#pragma once
// What a data-layer operation tells the screen while it works, through the
// one interface the windows implement: the gauges a long scramble moves and
// the entry gauge's label. Every member has a default that shows nothing, so
// a caller without a screen (the command-line tool, a test that does not
// watch) hands in NoProgress(). What an operation read (the editor font a
// header names) comes back in the state, for the window to apply.

#include "platform/gauge.h"

namespace qb {

// A gauge nobody sees: never visible, every value dropped.
class NullGauge : public Gauge {
 public:
  void setVisible(bool) override {}
  bool visible() const override { return false; }
  void setMax(long) override {}
  long max() const override { return 0; }
  void setValue(long) override {}
  long value() const override { return 0; }
  void repaint() override {}
  void setValueRun(long, long, long, long) override {}
};

class Progress {
 public:
  virtual ~Progress() = default;
  // The main window's "Encryption Process" gauge, which reading and writing
  // a long entry move.
  virtual Gauge& entryGauge() { return none_; }
  // The search window's gauge, which unscrambling a found entry moves.
  virtual Gauge& searchGauge() { return none_; }
  // The entry gauge's label, shown and hidden with the gauge; the window
  // paints it at once, as a long scramble starts.
  virtual void showEntryGaugeLabel(bool) {}

 private:
  NullGauge none_;
};

// Progress that goes nowhere.
Progress& NoProgress();

// Progress over gauges of the caller's, with nothing else to show.
class GaugeProgress : public Progress {
 public:
  GaugeProgress(Gauge& entry, Gauge& search) : entry_(entry), search_(search) {}
  Gauge& entryGauge() override { return entry_; }
  Gauge& searchGauge() override { return search_; }

 private:
  Gauge& entry_;
  Gauge& search_;
};

}  // namespace qb
