#pragma once
// The pieces every window test needs: a temporary installation directory, a
// fixed clock, scripted message boxes and windows, drives, and the context
// that windows are handed.

#include <memory>

#include "data/state.h"
#include "platform/clock.h"
#include "platform/gauge.h"
#include "support/qt_dialog_script.h"
#include "support/scripted_messages.h"
#include "support/temp_dir.h"
#include "ui/context.h"

namespace qb::test {

class RecordingHelp : public HelpService {
 public:
  void showContents() override { calls << QStringLiteral("<contents>"); }
  void showTopic(const QString& t) override { calls << t; }
  QStringList calls;
};

struct WindowFixture {
  WindowFixture();
  TempDir dir;
  OpenDiaryState state;
  FixedClock clock{{{1996, 3, 15}, 14, 5, 0}};
  ScriptedMessages messages;
  ScriptedRunner runner;
  MemoryGauge entryGauge, searchGauge;
  GaugeProgress progress{entryGauge, searchGauge};
  Services services;
  Drives drives;
  RecordingHelp help;
  AppContext ctx;

  // A registry row and its diary file (made through the data layer), with
  // entries given as (date "mm-dd-yyyy", text) pairs.
  int addDiary(const std::string& owner, const std::string& file, const std::string& password = "",
               int words = 250, const std::vector<std::pair<std::string, std::string>>& entries = {});
  // Writes the state's registry to disk.
  void saveRegistry();
};

}  // namespace qb::test
