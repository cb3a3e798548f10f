// dump ROW: every entry of one diary, in record order, after its password.

#include "commands.h"
#include "data/diary_file.h"
#include "entry_walk.h"
#include "output_text.h"

namespace qb::tool {
namespace {

std::string EntryLine(const std::string& content) {
  const size_t date_length = std::min<size_t>(content.size(), 10);
  // Trailing spaces are dropped as every reader drops them: the program never
  // stores them, and the writer's end guard is one of them.
  return ForOutput(content.substr(0, date_length)) + "\t" +
         ForOutput(TrimRightSpaces(content.substr(date_length))) + "\n";
}

class DumpSink : public EntrySink {
 public:
  bool Entry(const std::string& content) override { return Print(EntryLine(content)); }
};

}  // namespace

int RunDump(const InstallDir& dir, long long row_number) {
  DumpSink sink;
  return WalkEntries(dir, row_number, sink);
}

}  // namespace qb::tool
