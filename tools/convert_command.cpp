// convert --from FORMAT SOURCE --to FOLDER: a journal of another program
// written as FOLDER/TempFile.mrg, the transfer file that Import Entries
// reads. No installation is read or written.

#include <cstdio>
#include <optional>

#include "commands.h"
#include "convert_messages.h"
#include "data/journal_days.h"
#include "data/journal_transfer.h"
#include "data/transfer_file.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "tell.h"

namespace qb::tool {
namespace {

// The format is optional because the name typed may match none. Once ParseConvert has returned
// true it is set and both strings are non-empty, which RunConvert relies on when it dereferences
// it.
struct ConvertRequest {
  std::optional<JournalFormat> format;
  std::string source, folder;
};

// The constant false lets ParseConvert report and refuse in one return; RunConvert drops it with
// the comma operator and returns its exit status instead.
bool ConvertFail(const Text& message) {
  Tell(message);
  return false;
}

// UTF-8 as it stands, with every control character written as \xHH, so a
// file name or a journal's text cannot act on the terminal.
std::string ForTerminal(std::string_view utf8);

// What a failure says, fit for the terminal and still translatable.
tool::Text ShownDetail(const Status& s) {
  return tool::Text(s.detail_phrase().Recoded([](const std::string& t) { return ForTerminal(t); }));
}

std::string ForTerminal(std::string_view utf8) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  for (char ch : utf8) {
    // Where char is signed, a byte of a multi-byte character would be negative, pass the test
    // below as less than 0x20 and index the digits out of range.
    const auto c = static_cast<unsigned char>(ch);
    // Escape, 0x1B, is written as \x1b: the high half 1 and the low half 11 pick the digits '1'
    // and 'b'. A tab or line break is written out too, which keeps a name on one line.
    if (c < 0x20 || c == 0x7F) {
      out += "\\x";
      out += kDigits[c >> 4];
      out += kDigits[c & 0x0F];
    } else {
      out += ch;
    }
  }
  return out;
}

// Takes the two options in either order and stops at the first mistake, after its message; the
// request may then be partly filled and must not be used.
bool ParseConvert(const std::vector<std::string>& args, ConvertRequest* r) {
  bool to_given = false, from_given = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--from") {
      if (from_given) return ConvertFail(msg::ConvertRepeatedOption(a));
      if (i + 1 >= args.size()) return ConvertFail(msg::ConvertUsage());
      from_given = true;
      r->format = JournalFormatNamed(args[i + 1]);
      // Tested before the source is looked for, so a misspelt format is named even when nothing
      // follows it.
      if (!r->format) return ConvertFail(msg::ConvertBadFormat(ForTerminal(args[i + 1])));
      if (i + 2 >= args.size() || args[i + 2].empty()) return ConvertFail(msg::ConvertUsage());
      r->source = args[i + 2];
      // Steps over the format and the source; the loop's own increment then moves past the option
      // itself.
      i += 2;
    } else if (a == "--to") {
      if (to_given) return ConvertFail(msg::ConvertRepeatedOption(a));
      if (i + 1 >= args.size() || args[i + 1].empty()) return ConvertFail(msg::ConvertUsage());
      to_given = true;
      r->folder = args[++i];
    } else if (a.starts_with("-")) {
      return ConvertFail(msg::UnknownOption(ForTerminal(a)));
    } else {
      return ConvertFail(msg::ExtraArgument(ForTerminal(a)));
    }
  }
  return (from_given && to_given) || ConvertFail(msg::ConvertUsage());
}

}  // namespace

int RunConvert(const std::vector<std::string>& arguments) {
  ConvertRequest r;
  if (!ParseConvert(arguments, &r)) return kExitProblems;
  Env& env = *Env::Default();
  // The folder must exist already, as it is not created here, and a wrong one is reported before
  // the journal is read.
  if (!env.DirectoryExists(r.folder))
    return ConvertFail(msg::ConvertNoFolder(ForTerminal(r.folder))), kExitProblems;
  Result<std::vector<JournalEntry>> entries = ReadJournal(env, *r.format, r.source);
  if (!entries.ok()) return ConvertFail(msg::ConvertUnreadable(ShownDetail(entries.status()))), kExitProblems;
  ProgramClock clock;
  const JournalDays days = JoinJournalDays(std::move(entries).value(), clock.Today());
  // Items left out and bookmarks not carried are only reported and leave the exit status alone.
  // They come before the test for an empty result, so the user sees what was dropped before
  // reading that nothing remains.
  for (const JournalLeftOut& item : days.left_out)
    Tell(msg::ConvertLeftOut(
        DescribeLeftOut(item).Recoded([](const std::string& s) { return ForTerminal(s); })));
  for (const JournalDay& d : days.days)
    if (!d.bookmark.empty())
      Tell(msg::ConvertBookmarkNotCarried(FormatDiaryDate(d.date), ForTerminal(cp1252::ToUtf8(d.bookmark))));
  if (days.days.empty()) return ConvertFail(msg::ConvertNothing(ForTerminal(r.source))), kExitProblems;
  const std::string path = JoinPath(r.folder, std::string(kTransferFileName));
  Status s = WriteJournalTransfer(env, days, path);
  if (!s.ok()) return ConvertFail(msg::ConvertNotWritten(ForTerminal(path), ShownDetail(s))), kExitProblems;
  // The transfer file is already written at this point; a summary that cannot be printed still
  // turns the exit status into 1.
  return PrintText(
             msg::ConvertDone(days.entries_found, days.days.size(), days.days_joined, ForTerminal(path)))
             ? kExitOk
             : kExitProblems;
}

}  // namespace qb::tool
