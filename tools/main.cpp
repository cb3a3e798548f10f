// quillbook-tool: the command-line companion. It reads an installation's
// registry and diary files and never changes them.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "registry_scan.h"
#include "tool_messages.h"

namespace qb::tool {

namespace {

struct CommandLine {
  std::string dir;
  std::string command;
  std::vector<std::string> arguments;
  bool help = false;
};

// Fills `cl`, or prints what is wrong and returns false.
bool ParseCommandLine(int argc, char** argv, CommandLine* cl) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") cl->help = true;
  }
  if (cl->help) return true;
  size_t i = 0;
  while (i < args.size() && args[i].starts_with("-")) {
    if (args[i] != "--dir") {
      fputs(msg::UnknownOption(args[i]).c_str(), stderr);
      return false;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      fputs(msg::MissingDir().c_str(), stderr);
      return false;
    }
    cl->dir = args[i + 1];
    i += 2;
  }
  if (i >= args.size()) {
    fputs(msg::NoCommand().c_str(), stderr);
    return false;
  }
  cl->command = args[i++];
  cl->arguments.assign(args.begin() + static_cast<long>(i), args.end());
  return true;
}

bool NoArguments(const CommandLine& cl) {
  if (cl.arguments.empty()) return true;
  fputs(msg::ExtraArgument(cl.arguments.front()).c_str(), stderr);
  return false;
}

std::optional<long long> RowArgument(const CommandLine& cl) {
  if (cl.arguments.empty()) {
    fputs(msg::MissingRow().c_str(), stderr);
    return std::nullopt;
  }
  if (cl.arguments.size() > 1) {
    fputs(msg::ExtraArgument(cl.arguments[1]).c_str(), stderr);
    return std::nullopt;
  }
  const std::string& text = cl.arguments.front();
  const auto row = ParseWholeNumber(text);
  if (!row || text.find(' ') != std::string::npos) {
    fputs(msg::BadRow(text).c_str(), stderr);
    return std::nullopt;
  }
  return row;
}

int Run(const CommandLine& cl) {
  const InstallDir dir(cl.dir);
  if (cl.command == "list") return NoArguments(cl) ? RunList(dir) : kExitError;
  if (cl.command == "check") return NoArguments(cl) ? RunCheck(dir) : kExitError;
  if (cl.command == "dump") {
    const auto row = RowArgument(cl);
    return row ? RunDump(dir, *row) : kExitError;
  }
  fputs(msg::UnknownCommand(cl.command).c_str(), stderr);
  return kExitError;
}

}  // namespace
}  // namespace qb::tool

int main(int argc, char** argv) {
  using namespace qb::tool;
  // Dumps of long diaries are written in large pieces.
  static char buffer[1 << 16];
  setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  CommandLine cl;
  if (!ParseCommandLine(argc, argv, &cl)) return kExitError;
  if (cl.help) {
    Print(msg::Usage());
    return fflush(stdout) == 0 ? kExitOk : kExitError;
  }
  int status = kExitError;
  try {
    status = Run(cl);
  } catch (const std::exception& e) {
    fflush(stdout);
    fputs(msg::InternalError(e.what()).c_str(), stderr);
    return kExitError;
  }
  if (fflush(stdout) != 0 || ferror(stdout)) {
    fputs(msg::OutputFailed().c_str(), stderr);
    return kExitError;
  }
  return status;
}
