#pragma once
// A stand-in for the main window in dialog tests: it records what a dialog
// asks of the main window.

#include <functional>
#include <string>
#include <vector>

#include "data/state.h"
#include "ui/context.h"

namespace qb::test {

class FakeMainWindow : public MainWindowApi {
 public:
  void Record() override { ++records; }
  void Buttons() override { ++buttons; }
  void setEditorText(const std::string& cp1252) override { editorTexts.push_back(cp1252); }
  void setEditorGrey() override { ++greys; }
  void setEditorMaxLength(int n) override { maxLength = n; }
  void repaintMain() override {
    ++repaints;
    if (onRepaint) onRepaint();
  }
  void applyEditorFont(const EditorFont& f) override { fonts.push_back(f); }
  // The gauges stay the fixture's, as the main window's would be its own.
  Gauge& entryGauge() override { return gauges != nullptr ? gauges->entryGauge() : Progress::entryGauge(); }
  Gauge& searchGauge() override {
    return gauges != nullptr ? gauges->searchGauge() : Progress::searchGauge();
  }
  Progress* gauges = nullptr;

  int records = 0, buttons = 0, greys = 0, repaints = 0;
  int maxLength = -1;
  std::vector<std::string> editorTexts;
  std::vector<EditorFont> fonts;
  std::function<void()> onRepaint;
};

}  // namespace qb::test
