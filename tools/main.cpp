// quillbook-tool: the command-line companion. It reads an installation's
// registry and diary files and never changes them; restore writes a new
// installation into a new or empty folder only.

#include <cstdio>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "commands.h"
#include "platform/installation_dir.h"
#include "platform/numbers.h"
#include "platform/process_privacy.h"
#include "qt/tool_language.h"
#include "quillbook_version.h"
#include "registry_scan.h"
#include "tell.h"
#include "tool_messages.h"

namespace qb::tool {

namespace {

// When help or version is set, the three other fields stay empty, because parsing stops before
// them.
struct CommandLine {
  std::string dir;
  std::string command;
  std::vector<std::string> arguments;
  bool help = false;
  bool version = false;
};

// Fills `cl`, or prints what is wrong and returns false.
bool ParseCommandLine(int argc, char** argv, CommandLine* cl) {
  std::vector<std::string> args(argv + 1, argv + argc);
  for (const std::string& a : args) {
    if (a == "--help" || a == "-h") cl->help = true;
    if (a == "--version") cl->version = true;
  }
  if (cl->help || cl->version) return true;
  size_t i = 0;
  while (i < args.size() && args[i].starts_with("-")) {
    if (args[i] != "--dir") {
      Tell(msg::UnknownOption(args[i]));
      return false;
    }
    if (i + 1 >= args.size() || args[i + 1].empty()) {
      Tell(msg::MissingDir());
      return false;
    }
    cl->dir = args[i + 1];
    i += 2;
  }
  if (cl->dir.empty()) cl->dir = DefaultInstallationDirectory();
  if (cl->dir.empty()) {
    Tell(msg::NoHomeDirectory());
    return false;
  }
  if (i >= args.size()) {
    Tell(msg::NoCommand());
    return false;
  }
  cl->command = args[i++];
  cl->arguments.assign(args.begin() + static_cast<long>(i), args.end());
  return true;
}

bool NoArguments(const CommandLine& cl) {
  if (cl.arguments.empty()) return true;
  Tell(msg::ExtraArgument(cl.arguments.front()));
  return false;
}

std::optional<long long> RowArgument(const CommandLine& cl) {
  if (cl.arguments.empty()) {
    Tell(msg::MissingRow());
    return std::nullopt;
  }
  if (cl.arguments.size() > 1) {
    Tell(msg::ExtraArgument(cl.arguments[1]));
    return std::nullopt;
  }
  const std::string& text = cl.arguments.front();
  const auto row = WholeNumber(text);
  if (!row || text.find(' ') != std::string::npos) {
    Tell(msg::BadRow(text));
    return std::nullopt;
  }
  return row;
}

// search ROW TEXT [--from DATE --to DATE] [--limit N]. TEXT is taken as it
// stands, even when it starts with a '-'.
bool SearchArguments(const CommandLine& cl, long long* row, SearchOptions* options) {
  const std::vector<std::string>& a = cl.arguments;
  if (a.size() < 2) {
    Tell(msg::MissingSearchText());
    return false;
  }
  const auto r = WholeNumber(a[0]);
  if (!r || a[0].find(' ') != std::string::npos) {
    Tell(msg::BadRow(a[0]));
    return false;
  }
  *row = *r;
  options->text = a[1];
  if (options->text.empty()) {
    Tell(msg::EmptySearchText());
    return false;
  }
  for (size_t i = 2; i < a.size(); i += 2) {
    const std::string& option = a[i];
    if (option != "--from" && option != "--to" && option != "--limit") {
      Tell(option.starts_with("-") ? msg::UnknownOption(option) : msg::ExtraArgument(option));
      return false;
    }
    if (i + 1 >= a.size()) {
      Tell(msg::OptionNeedsValue(option));
      return false;
    }
    const std::string& value = a[i + 1];
    if (option == "--from") options->from = value;
    if (option == "--to") options->to = value;
    if (option == "--limit") {
      const auto n = WholeNumber(value);
      if (!n || *n < 1 || value.find(' ') != std::string::npos) {
        Tell(msg::BadLimit(value));
        return false;
      }
      options->limit = *n;
    }
  }
  if (options->from.empty() != options->to.empty()) {
    Tell(msg::FromAndToTogether());
    return false;
  }
  return true;
}

int Run(const CommandLine& cl) {
  const InstallDir dir(cl.dir);
  if (cl.command == "list") return NoArguments(cl) ? RunList(dir) : kExitError;
  if (cl.command == "check") return NoArguments(cl) ? RunCheck(dir) : kExitError;
  if (cl.command == "dump") {
    const auto row = RowArgument(cl);
    return row ? RunDump(dir, *row) : kExitError;
  }
  if (cl.command == "export") return RunExport(dir, cl.arguments);
  if (cl.command == "convert") return RunConvert(cl.arguments);
  if (cl.command == "archive") return RunArchive(cl.dir, cl.arguments);
  if (cl.command == "restore") return RunRestore(cl.arguments);
  if (cl.command == "search") {
    long long row = 0;
    SearchOptions options;
    return SearchArguments(cl, &row, &options) ? RunSearch(dir, row, options) : kExitError;
  }
  Tell(msg::UnknownCommand(cl.command));
  return kExitError;
}

}  // namespace
}  // namespace qb::tool

int main(int argc, char** argv) {
  using namespace qb::tool;
  // A typed password and the entries it prints stay out of core files, and
  // what it writes (a transfer file, an archive) is the user's alone.
  qb::KeepProcessPrivate();
  // Dumps of long diaries are written in large pieces.
  static char buffer[1 << 16];
  setvbuf(stdout, buffer, _IOFBF, sizeof buffer);
  // Every message, from the first on the command line, in the user's language.
  SpeakTheUsersLanguage();
  CommandLine cl;
  if (!ParseCommandLine(argc, argv, &cl)) return kExitError;
  if (cl.help || cl.version) {
    if (cl.help)
      PrintText(msg::Usage());
    else
      Print(std::string(msg::kProgram) + " " QUILLBOOK_VERSION "\n");
    return fflush(stdout) == 0 ? kExitOk : kExitError;
  }
  int status = kExitError;
  try {
    status = Run(cl);
  } catch (const std::exception& e) {
    fflush(stdout);
    Tell(msg::InternalError(e.what()));
    return kExitError;
  }
  if (fflush(stdout) != 0 || ferror(stdout)) {
    Tell(msg::OutputFailed());
    return kExitError;
  }
  return status;
}
