#pragma once
// What the data layer needs from its surroundings, handed in by the caller:
// files, clock, message boxes, the two scrambling gauges and a few hooks into
// the main window. Every pointer may be left null where a caller has no such
// thing (the command-line tool has no gauges and no window).

#include "platform/clock.h"
#include "platform/env.h"
#include "platform/gauge.h"
#include "platform/message_service.h"

namespace qb {

struct EditorFont;

// The parts of the main window that reading and writing entries touch.
class MainView {
 public:
  virtual ~MainView() = default;
  virtual void repaintMain() {}
  virtual void showGaugeLabel(bool) {}
  virtual void applyEditorFont(const EditorFont&) {}
};

struct Services {
  Env* env = Env::Default();
  Clock* clock = nullptr;
  MessageService* messages = nullptr;
  Gauge* gauge1 = nullptr;  // main window, "Encryption Process"
  Gauge* gauge4 = nullptr;  // search window
  MainView* view = nullptr;
};

}  // namespace qb
