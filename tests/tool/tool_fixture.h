#pragma once
// An installation directory per test, filled by the independent writer, and
// the tool run on it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_dir.h"
#include "tool/independent_writer.h"
#include "tool/tool_runner.h"

namespace qb::test {

// Keys that reach the edges of the shift: the smallest, the largest, and mixed.
inline constexpr indep::Key kMixedKey = {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5, 8, 9, 7, 9, 3, 2, 3, 8, 4};
inline constexpr indep::Key kOnesKey = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
inline constexpr indep::Key kTensKey = {10, 10, 10, 10, 10, 10, 10, 10, 10, 10,
                                        10, 10, 10, 10, 10, 10, 10, 10, 10, 10};
inline constexpr indep::Key kRisingKey = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

class ToolTest : public ::testing::Test {
 protected:
  void WriteRegistry(const indep::Registry& r) {
    WriteFile(dir_.file("GenInfo.qbg"), indep::RegistryBytes(r));
  }
  void WriteDiary(const std::string& name, const indep::Key& key, const indep::Diary& d) {
    WriteFile(dir_.file(name), indep::DiaryBytes(key, d));
  }
  // Runs the tool with --dir on this installation.
  ToolRun Tool(std::vector<std::string> args, const ToolOptions& options = {}) {
    args.insert(args.begin(), {"--dir", dir_.path()});
    return RunTool(args, options);
  }
  std::string RegistryPath() const { return dir_.file("GenInfo.qbg"); }

  TempDir dir_;
};

}  // namespace qb::test
