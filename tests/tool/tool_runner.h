#pragma once
// Runs the quillbook-tool binary (QB_TOOL_PATH) as a child process with the
// given arguments and standard input, and collects what it wrote and how it
// ended. A run that outlives its time limit is killed and marked, so a hang
// fails the test instead of stalling the suite.

#include <string>
#include <vector>

namespace qb::test {

struct ToolRun {
  int exit_code = -1;  // -1 when ended by a signal
  int signal = 0;      // the signal that ended it, 0 otherwise
  bool timed_out = false;
  std::string out;
  std::string err;
};

struct ToolOptions {
  std::string input{};  // written to its standard input, then closed
  std::string cwd{};    // working directory; "" = ours
  int timeout_ms = 20000;
  bool terminal = false;  // standard input, output and error on a new pseudo-terminal
  // Changes to our environment for the child: "NAME=value" sets, "NAME" unsets.
  std::vector<std::string> env{};
  std::string program{};  // the binary to run; "" = quillbook-tool
};

ToolRun RunTool(const std::vector<std::string>& args, const ToolOptions& options = {});

// "exit 2" / "signal 11" / "timed out", for assertion messages.
std::string Describe(const ToolRun& run);

}  // namespace qb::test
