/*
 * Builds each message as a Text from a constant template and its pieces, so that the words can be
 * looked up later, when the message is written. Small fragments (reasons, setting names, places)
 * are made by functions of their own and filled into whole sentences, and each of them is
 * translated by itself. ToolLine, UsageError and problem::Line put the frame and the line end
 * around a sentence, so what is passed to them carries neither.
 */
#pragma once
// Every text quillbook-tool writes, in one place, so its tests compare against
// the same words the tool prints. Errors and warnings go to standard error as
// whole lines; problem lines of `check` go to standard output. Names and file
// names handed in here are already converted for the terminal (UTF-8, escaped).
//
// Each message is a whole sentence marked for translation, its names and
// numbers filled in as pieces (tool_text.h); it is printed in the user's
// language (tell.h), and its English form is the string itself. The data the
// commands print (list, dump, export, search) is never translated.
//
// This header needs nothing but the standard library and the phrase, so the
// tool's tests can include it without the data layer.

#include <string>

#include "tool_text.h"

namespace qb::tool::msg {

// The messages below spell the name out in their own templates, so a change here does not reach
// them.
inline constexpr const char* kProgram = "quillbook-tool";

// The usage, in pieces a translator can take one at a time.
inline Text UsageIntro() {
  // The adjacent literals join into one template, and the whole of it is the key for the lookup.
  // Changing a single letter makes it a new text, printed in English until it is translated again.
  return QB_TR_NOOP("Quillbook",
                    "Usage: quillbook-tool [--dir DIR] COMMAND [ARGUMENTS]\n"
                    "\n"
                    "Reads a Quillbook installation (GenInfo.qbg and its diary files) without\n"
                    "changing any file (restore writes a new one). DIR is the installation\n"
                    "directory; it defaults to QUILLBOOK_DIR, else ~/Quillbook, as for the\n"
                    "program (--dir . is the current directory).\n"
                    "\n"
                    "Commands:\n");
}
inline Text UsageList() {
  // The columns are made with spaces, so a translation has to keep the indent of the continuation
  // lines itself.
  return QB_TR_NOOP("Quillbook",
                    "  list       one line per diary, separated by tabs: row, owner name, diary\n"
                    "             file name, words setting, 'password' or '-', and the entry\n"
                    "             count from the diary file's header ('?' with a warning when\n"
                    "             the diary file cannot be read; the exit status stays 0)\n");
}
inline Text UsageDump() {
  // Backslashes are doubled for the compiler: "\\n" prints as \n, and the four in a row print as
  // two. A single backslash before xHH would be read as a hexadecimal escape.
  return QB_TR_NOOP("Quillbook",
                    "  dump ROW   every entry of the diary in registry row ROW, one line each:\n"
                    "             the date (mm-dd-yyyy), a tab, and the text in UTF-8. A line\n"
                    "             break is written as \\n, a backslash as \\\\, and any other\n"
                    "             control character as \\xHH. A diary with a password asks for\n"
                    "             it on the terminal, or reads one line from standard input when\n"
                    "             that is not a terminal. The password is never taken from the\n"
                    "             command line.\n");
}
inline Text UsageExport() {
  // Refers to dump for the password, so the explanation in UsageDump has to stay there. The same
  // holds for UsageSearch.
  return QB_TR_NOOP("Quillbook",
                    "  export ROW [--from DATE] [--to DATE] [--format text|markdown|json]\n"
                    "             the entries of the diary in row ROW (those from DATE and/or to\n"
                    "             DATE, mm-dd-yyyy) in UTF-8: as text, each the date line, the\n"
                    "             text and an empty line; as Markdown, a heading with the long\n"
                    "             date per entry and the text as paragraphs; or as json, jrnl's\n"
                    "             JSON form (title, body, date, starred for a bookmarked entry)\n"
                    "             that other journal programs import. The output is NOT\n"
                    "             scrambled: keep it as safe as the diary. Password as for dump.\n");
}
inline Text UsageCheck() {
  return QB_TR_NOOP("Quillbook",
                    "  check      reads the registry and every diary file completely and prints\n"
                    "             one line per problem found\n");
}
inline Text UsageArchive() {
  // The status 1 promised here is listed again in UsageExit; the two have to agree.
  return QB_TR_NOOP("Quillbook",
                    "  archive [--dir DIR] [--diary ROW] FILE\n"
                    "             writes FILE, an encrypted archive of the installation (the\n"
                    "             registry and every diary), or of the diary in row ROW with\n"
                    "             its registry row. The passphrase is asked twice on the\n"
                    "             terminal, or read as one line of standard input when that is\n"
                    "             not a terminal; never from the command line. The tool holds\n"
                    "             the installation's lock meanwhile: while Quillbook runs on\n"
                    "             it, archive says so and ends with status 1\n");
}
inline Text UsageRestore() {
  // Leaves the ways of giving the passphrase to UsageArchive, which has to keep describing them.
  return QB_TR_NOOP("Quillbook",
                    "  restore FILE --into DIR\n"
                    "             the installation of archive FILE, byte for byte, into DIR, a\n"
                    "             new or empty folder: the whole archive is read and checked\n"
                    "             before any file takes its name, and nothing is left when it\n"
                    "             fails. Passphrase as for archive, asked once\n");
}
inline Text UsageSearch() {
  return QB_TR_NOOP("Quillbook",
                    "  search ROW TEXT [--from DATE --to DATE] [--limit N]\n"
                    "             the entries of the diary in row ROW whose text, date included,\n"
                    "             contains TEXT, letter case ignored and TEXT taken as it is\n"
                    "             (spaces included): one line each, the record number, a tab\n"
                    "             and the date. --from and --to (mm-dd-yyyy) limit the search\n"
                    "             to the entries between the two dates; --limit stops after N\n"
                    "             matches. The password is asked as for dump\n");
}
inline Text UsageConvert() {
  return QB_TR_NOOP("Quillbook",
                    "  convert --from FORMAT SOURCE --to FOLDER\n"
                    "             a journal kept in another program written as FOLDER/TempFile.mrg,\n"
                    "             the transfer file that Import Entries reads (the only file this\n"
                    "             command writes; no installation is read). FORMAT is jrnl (a\n"
                    "             file, or its YYYY/MM/DD.txt folder), jrnl-json, dayone (a\n"
                    "             .dayone folder), dayone-json, rednotebook (its data folder) or\n"
                    "             dated-files (a folder of YYYY-MM-DD.md/.txt). Each day becomes\n"
                    "             one entry; what a diary cannot keep (days after today,\n"
                    "             characters outside Windows-1252, a day too long, bookmarks) is\n"
                    "             listed on standard error. Exit status 0, or 1 with a message\n");
}
inline Text UsageOptions() {
  // The pieces of the usage are joined with nothing between them, so the empty line above this
  // heading has to come from the template itself. UsageExit does the same.
  return QB_TR_NOOP("Quillbook",
                    "\n"
                    "Options:\n"
                    "  --dir DIR  the installation directory (default QUILLBOOK_DIR or ~/Quillbook)\n"
                    "  --help     this text\n"
                    "  --version  the version of quillbook-tool\n");
}
inline Text UsageExit() {
  return QB_TR_NOOP("Quillbook",
                    "\n"
                    "Exit status: 0 success (for check: no problem found, warnings aside; for\n"
                    "search: found; for export: entries written); 1 check found problems,\n"
                    "search found nothing, export had no entry to write, convert could not\n"
                    "convert, or Quillbook holds the installation that archive is to read;\n"
                    "2 an error (a file that cannot be read, a wrong command line); 3 a wrong\n"
                    "password, or an archive that this passphrase does not open.\n");
}
inline Text Usage() {
  // The eight command pieces are filled into a template of their own, which takes the place of the
  // outer %2. A new command needs both an argument and a marker in that inner template; the outer
  // one stays as it is.
  return Say("%1%2%3%4", UsageIntro(),
             Say("%1%2%3%4%5%6%7%8", UsageList(), UsageDump(), UsageExport(), UsageCheck(), UsageArchive(),
                 UsageRestore(), UsageSearch(), UsageConvert()),
             UsageOptions(), UsageExit());
}

// --- Command line -----------------------------------------------------------

// A line of the tool's own: "quillbook-tool: " and what it says.
inline Text ToolLine(const Text& what) {
  // The line end sits in an outer template that is not marked, so no translation can lose it.
  // WrongPassword, for example, comes out as "quillbook-tool: the password is not correct." and a
  // line end.
  return Say("%1\n", Say(QB_TR_NOOP("Quillbook", "quillbook-tool: %1"), what));
}
inline Text UsageError(const Text& what) {
  // Uses the same marked template as ToolLine, so one translation serves both. `what` is a
  // sentence with its own full stop, in lower case because it follows the prefix, and the hint
  // comes on a second line.
  return Say("%1\n%2\n", Say(QB_TR_NOOP("Quillbook", "quillbook-tool: %1"), what),
             Text(QB_TR_NOOP("Quillbook", "Try 'quillbook-tool --help' for more information.")));
}
inline Text NoCommand() {
  return UsageError(QB_TR_NOOP("Quillbook", "no command given."));
}
inline Text UnknownCommand(const std::string& c) {
  // The word typed is a piece and never part of the template; joined into it, each word would make
  // a different text to look up, and none would be found.
  return UsageError(Say(QB_TR_NOOP("Quillbook", "unknown command '%1'."), c));
}
inline Text UnknownOption(const std::string& o) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "unknown option '%1'."), o));
}
inline Text MissingDir() {
  return UsageError(QB_TR_NOOP("Quillbook", "--dir needs a directory."));
}
inline Text NoHomeDirectory() {
  return UsageError(
      QB_TR_NOOP("Quillbook", "no home directory for ~/Quillbook: name the installation with --dir."));
}
inline Text MissingRow() {
  return UsageError(QB_TR_NOOP("Quillbook", "dump needs the row number of a diary."));
}
inline Text BadRow(const std::string& text) {
  // For an argument that is no row number at all, which is why it is quoted as typed. A proper
  // number that the registry does not list gets NoSuchRow.
  return UsageError(
      Say(QB_TR_NOOP("Quillbook", "'%1' is not a row number; use the numbers that 'list' shows."), text));
}
inline Text MissingSearchText() {
  return UsageError(
      QB_TR_NOOP("Quillbook", "search needs the row number of a diary and the text to look for."));
}
inline Text EmptySearchText() {
  // Apart from MissingSearchText: here the text was given but has no characters.
  return UsageError(QB_TR_NOOP("Quillbook", "the text to look for is empty."));
}
inline Text SearchTextNotStorable() {
  // RunSearch says this when the text does not convert to Windows-1252, before the registry is
  // opened or a password asked for.
  return UsageError(
      QB_TR_NOOP("Quillbook", "the text to look for has characters that no diary entry can hold."));
}
inline Text OptionNeedsValue(const std::string& o) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "%1 needs a value."), o));
}
inline Text BadSearchDate(const std::string& o, const std::string& text) {
  // %1 is the option's name and %2 the value typed: "--from" and "soon" give "--from 'soon' is not
  // a date; write it as mm-dd-yyyy."
  return UsageError(Say(QB_TR_NOOP("Quillbook", "%1 '%2' is not a date; write it as mm-dd-yyyy."), o, text));
}
inline Text FromAndToTogether() {
  // The search narrows by date as soon as --from is set and then parses --to as well, so one
  // without the other has to be refused before it starts.
  return UsageError(QB_TR_NOOP("Quillbook", "--from and --to go together."));
}
inline Text BadLimit(const std::string& text) {
  // Takes the text as typed, since it may be no number; by this wording 0 is refused too.
  return UsageError(Say(QB_TR_NOOP("Quillbook", "--limit '%1' is not a whole number of 1 or more."), text));
}
inline Text ExtraArgument(const std::string& a) {
  return UsageError(Say(QB_TR_NOOP("Quillbook", "unexpected argument '%1'."), a));
}

// --- Why a file cannot be read ----------------------------------------------

// A sentence fragment for a failure number of the data layer.
inline Text Reason(int code) {
  // Each result is a fragment that starts in lower case, has no full stop and calls the file "it",
  // because it ends another sentence: code 53 in DiaryUnreadable gives "the diary file X cannot be
  // read: it does not exist."
  switch (code) {
    case 5:
      return QB_TR_NOOP("Quillbook", "a value in it does not unscramble with this installation's key");
    case 52:
      return QB_TR_NOOP("Quillbook", "its name is not a valid file name");
    case 53:
      return QB_TR_NOOP("Quillbook", "it does not exist");
    case 57:
      return QB_TR_NOOP("Quillbook", "the device reported an input/output error");
    case 59:
      return QB_TR_NOOP("Quillbook", "a length field is longer than its record");
    case 62:
      return QB_TR_NOOP("Quillbook", "it ends in the middle of a record");
    case 70:
      return QB_TR_NOOP("Quillbook", "permission to read it was denied");
    case 75:
      return QB_TR_NOOP("Quillbook", "it cannot be accessed");
    case 76:
      return QB_TR_NOOP("Quillbook", "its directory does not exist");
    default:
      // A code without a case still gives a usable fragment: 99 becomes "error 99 occurred while
      // reading it".
      return Say(QB_TR_NOOP("Quillbook", "error %1 occurred while reading it"), std::to_string(code));
  }
}
// The same for the registry, whose failures are about lines, not records.
inline Text RegistryReason(int code) {
  // Only 62 needs other words, as Reason speaks of a record there and the registry has lines.
  // Every other code goes on to Reason.
  if (code == 62)
    return QB_TR_NOOP("Quillbook", "it ends before the lines it must have, or lists more than 10 diaries");
  return Reason(code);
}
inline Text ReasonNotRegular() {
  // The reasons from here to ReasonNoDate have no case in Reason, so callers choose them by name
  // instead of by number.
  return QB_TR_NOOP("Quillbook", "it is not a regular file");
}
inline Text ReasonNotPlainName() {
  return QB_TR_NOOP("Quillbook", "its name in the registry is not a plain file name");
}
inline Text ReasonBadWords(long long words) {
  // The limits stand in the text itself and do not follow kMinWords and kMaxWords; ScanRow's range
  // "100..1875" is a third place to change with them.
  return Say(QB_TR_NOOP("Quillbook", "its words setting %1 is outside 100..1875"), std::to_string(words));
}
inline Text ReasonNoHeader() {
  return QB_TR_NOOP("Quillbook", "it has no header record");
}
inline Text ReasonBadDiaryCount(long long count) {
  // The upper limit is written out here as well, as it is in the range the registry scan gives for
  // the diary count.
  return Say(QB_TR_NOOP("Quillbook", "its diary count %1 is outside 0..10"), std::to_string(count));
}
// Search reads the dates as dates.
inline Text ReasonNoDate() {
  // The search puts this in place of Reason for err::kTypeMismatch, which it also sets itself when
  // the last entry's date does not parse.
  return QB_TR_NOOP("Quillbook", "an entry in it does not start with a date");
}

// --- Errors and warnings (standard error) -----------------------------------

inline Text RegistryUnreadable(const std::string& path, const Text& reason) {
  // `reason` arrives as a Text and is looked up by itself. Passed on as a plain string, it would
  // lose the template that its translation is found by.
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "the registry file %1 cannot be read: %2."), path, reason));
}
inline Text NoSuchRow(long long row, int count) {
  // Without this case an installation with no diaries would be told that its registry lists rows 1
  // to 0.
  if (count == 0) return ToolLine(QB_TR_NOOP("Quillbook", "this installation has no diaries."));
  return ToolLine(
      Say(QB_TR_NOOP("Quillbook", "there is no diary in row %1; the registry lists rows 1 to %2."),
          std::to_string(row), std::to_string(count)));
}
inline Text HeaderNotOfThisInstallation() {
  // A bare fragment with neither prefix nor line end, so it has to be filled into a sentence that
  // supplies them.
  return QB_TR_NOOP("Quillbook",
                    "its header holds no entry count and words setting of this installation's diaries (is it "
                    "scrambled with another key?)");
}
inline Text ListWarning(int row, const std::string& file, const Text& reason) {
  // The word "warning" belongs to the template and is translated with it. The usage promises that
  // list still ends with status 0 after this line.
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "warning: row %1: the diary file %2 cannot be read: %3."),
                      std::to_string(row), file, reason));
}
inline Text DiaryUnreadable(const std::string& file, const Text& reason) {
  // `file` is the name already prepared for the terminal, such as RowDiary::name, and not the raw
  // name from the registry row. The function of the same name in namespace problem takes no file,
  // as the place stands before it there.
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "the diary file %1 cannot be read: %2."), file, reason));
}
inline Text RecordUnreadable(const std::string& file, int record, const Text& reason) {
  // Promises that the record is left out, so it suits a caller that goes on with the next record
  // and not one that stops.
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "%1: record %2 cannot be read: %3; it is left out."), file,
                      std::to_string(record), reason));
}
inline Text DiaryEndsEarly(const std::string& file, long long records, long long count) {
  // `records` includes the header and `count` does not. A header that counts 6 entries needs 7
  // records, so a file with 6 records gets this message with 6 and 6.
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "%1 ends after record %2, but its header counts %3 entries."),
                      file, std::to_string(records), std::to_string(count)));
}
inline Text BadEntryCount(const std::string& file, const std::string& field) {
  // Takes the field as text, because a damaged count may not be a number at all.
  return ToolLine(
      Say(QB_TR_NOOP("Quillbook", "%1: the entry count \"%2\" in the header is damaged."), file, field));
}
inline Text PasswordCodeMismatch(const std::string& file) {
  return ToolLine(
      Say(QB_TR_NOOP("Quillbook",
                     "the password code in %1 does not match the registry; the diary file may be damaged."),
          file));
}
inline Text RangeAfterLastEntry(const std::string& last_entry_date) {
  // For a range that starts after the last entry. The date is the one read from that entry,
  // already prepared for the terminal.
  return ToolLine(
      Say(QB_TR_NOOP("Quillbook", "the last entry in this diary is dated %1; nothing to search after it."),
          last_entry_date));
}
inline Text NoEntryInRange() {
  // Covers two cases of the search: no entry on or before the later date, and two dates that both
  // fall in a gap between entries.
  return ToolLine(QB_TR_NOOP("Quillbook", "no entry of this diary lies within the dates given."));
}
inline Text NoEntriesToSearch() {
  // RunSearch ends with kExitProblems after this, the same status as for a search without a match,
  // since an empty diary is no error.
  return ToolLine(QB_TR_NOOP("Quillbook", "this diary has no entries; nothing to search."));
}
inline Text PasswordPrompt(const std::string& owner) {
  // No prefix and no line end, so that the answer is typed on the same line. The space at the end
  // is part of the marked template, and a translation has to keep it.
  return Say(QB_TR_NOOP("Quillbook", "Password for the diary of %1: "), owner);
}
inline Text WrongPassword() {
  return ToolLine(QB_TR_NOOP("Quillbook", "the password is not correct."));
}
inline Text OutputFailed() {
  return ToolLine(QB_TR_NOOP("Quillbook", "the output could not be written."));
}
inline Text InternalError(const std::string& what) {
  return ToolLine(Say(QB_TR_NOOP("Quillbook", "an internal error stopped the command: %1."), what));
}

// --- Problems found by check (standard output, one line each) ---------------

namespace problem {

// `where` is a file name, perhaps with its row and a line or record (At).
inline Text At(const Text& where, const Text& what) {
  return Say(QB_TR_NOOP("Quillbook", "%1: %2"), where, what);
}
inline Text Line(const Text& where, const Text& what) {
  // Ends the line, so it goes around the outermost At only.
  return Say("%1\n", At(where, what));
}
inline Text AtLine(int line) {
  return Say(QB_TR_NOOP("Quillbook", "line %1"), std::to_string(line));
}
inline Text AtRecord(long long record) {
  // Records count from 1 and the header is record 1, so the first entry is record 2.
  return Say(QB_TR_NOOP("Quillbook", "record %1"), std::to_string(record));
}
inline Text DiaryOfRow(const std::string& file, int row) {
  // Stands as `where` in At. The row number keeps two rows apart even if both name the same file.
  return Say(QB_TR_NOOP("Quillbook", "%1 (row %2)"), file, std::to_string(row));
}

inline Text RegistryEnds(int lines, int needed) {
  return Say(QB_TR_NOOP("Quillbook", "the registry ends after line %1; its contents need at least %2 lines"),
             std::to_string(lines), std::to_string(needed));
}
inline Text BadKeyValue(const std::string& text, int factor) {
  // %2 is used twice, as the factor and as the lowest value. With a factor of 7 the text would ask
  // for a multiple of 7 from 7 to 70, the same limits that ScanKey tests.
  return Say(QB_TR_NOOP("Quillbook", "the key value \"%1\" is not a multiple of %2 from %2 to %3"), text,
             std::to_string(factor), std::to_string(10 * factor));
}
inline Text RegistryOversized() {
  // The size named here is fixed text, so it has to change together with the limit that the
  // reading code uses.
  return QB_TR_NOOP("Quillbook",
                    "the file is larger than a megabyte; a registry is a few kilobytes, and only its first "
                    "megabyte is read");
}
inline Text ClosingLineMissing() {
  // ScanClosingLine reports at most one of this and the next two: the line is absent, or lacks its
  // line end, or holds something other than spaces.
  return QB_TR_NOOP(
      "Quillbook",
      "the closing line of spaces after the last row is missing; the file may have been cut short");
}
inline Text ClosingLineCut() {
  return QB_TR_NOOP("Quillbook", "the closing line of spaces has no line end; the file was cut short");
}
inline Text ClosingLineNotSpaces() {
  return QB_TR_NOOP(
      "Quillbook",
      "the line after the last row is not the closing line of spaces; the diary count may be too "
      "small");
}
inline Text KeyUnusable() {
  // Comes once, after the lines that name the bad key values, and without a line number because it
  // concerns the rest of the file.
  return QB_TR_NOOP("Quillbook", "the remaining lines cannot be checked without a sound key");
}
inline Text DoesNotUnscramble() {
  return QB_TR_NOOP("Quillbook", "the line does not unscramble with the key");
}
// The registry's settings by the names its problems give them.
inline Text BackupSetting() {
  // These names fill %1 of NotANumber and OutOfRange, where they begin the sentence, so they bring
  // their own article: "the diary count is 12, outside 0..10".
  return QB_TR_NOOP("Quillbook", "the back-up setting");
}
inline Text DiaryCountSetting() {
  return QB_TR_NOOP("Quillbook", "the diary count");
}
inline Text CurrentDiarySetting() {
  return QB_TR_NOOP("Quillbook", "the current diary");
}
inline Text DateCheckSetting() {
  return QB_TR_NOOP("Quillbook", "the date check setting");
}
inline Text GaugeThresholdSetting() {
  return QB_TR_NOOP("Quillbook", "the gauge threshold");
}
inline Text RowWordsSetting(int row) {
  // Carries the row in front of the name, so the finished problem reads "row 2: the words setting
  // is 90, outside 100..1875".
  return Say(QB_TR_NOOP("Quillbook", "row %1: the words setting"), std::to_string(row));
}
inline Text NotANumber(const Text& name, const std::string& text) {
  // The quotes let an empty line show as "" in the message.
  return Say(QB_TR_NOOP("Quillbook", "%1 reads \"%2\", which is not a whole number"), name, text);
}
inline Text OutOfRange(const Text& name, long long value, const std::string& range) {
  // `range` is ready text and is not compared with `value` here; the caller keeps it in step with
  // the limits it tested.
  return Say(QB_TR_NOOP("Quillbook", "%1 is %2, outside %3"), name, std::to_string(value), range);
}
inline Text RowFileNameNotPlain(int row, const std::string& name) {
  return Say(QB_TR_NOOP("Quillbook", "row %1: the diary file name \"%2\" is not a plain file name"),
             std::to_string(row), name);
}
inline Text RowOwnerEmpty(int row) {
  return Say(QB_TR_NOOP("Quillbook", "row %1: the owner name is empty"), std::to_string(row));
}
inline Text RowPasswordTooLong(int row, size_t length) {
  // `length` is the size in bytes, which equals the number of characters because the code is in
  // Windows-1252, one byte each. The 15 is written here and in CheckPasswordCode.
  return Say(
      QB_TR_NOOP("Quillbook", "row %1: the password code has %2 characters; at most 15 fit the diary header"),
      std::to_string(row), std::to_string(length));
}
inline Text RowPasswordNotUpper(int row) {
  return Say(QB_TR_NOOP("Quillbook",
                        "row %1: the password code is not in upper case, so no typed password matches it"),
             std::to_string(row));
}
inline Text RowPasswordSpaces(int row) {
  return Say(
      QB_TR_NOOP("Quillbook",
                 "row %1: the password code has surrounding spaces, which the diary header cannot hold"),
      std::to_string(row));
}
inline Text DecoderRefuses(const Text& reason) {
  return Say(QB_TR_NOOP("Quillbook", "the program cannot read this registry: %1"), reason);
}

inline Text DiaryUnreadable(const Text& reason) {
  // Leaves the file out because At already puts it in front. RecordReadFailed has the same
  // template, so the two share one translation.
  return Say(QB_TR_NOOP("Quillbook", "cannot be read: %1"), reason);
}
inline Text DiaryNotChecked(const Text& why) {
  // `why` is a fragment such as RegistryWordsDamaged, which gives "not checked: its words setting
  // in the registry is damaged".
  return Say(QB_TR_NOOP("Quillbook", "not checked: %1"), why);
}
inline Text RegistryWordsDamaged() {
  return QB_TR_NOOP("Quillbook", "its words setting in the registry is damaged");
}
inline Text EmptyFile() {
  // Needs a message of its own: 0 is a multiple of any record length, so SizeNotMultiple could not
  // describe an empty file.
  return QB_TR_NOOP("Quillbook", "the file is empty; it has no header record");
}
// A file size that is no whole number of records: what a write cut short
// at the end of the file leaves.
inline Text SizeNotMultiple(unsigned long long size, int length) {
  // `length` must be above zero, as it divides below. A size of 1050 with records of 500 gives a
  // partial record of 50 bytes after 2 whole records.
  const auto l = static_cast<unsigned long long>(length);
  return Say(
      QB_TR_NOOP("Quillbook",
                 "the file ends in a partial record of %1 bytes after %2 whole records (the file size %3 "
                 "is not a multiple of the record length %4)"),
      std::to_string(size % l), std::to_string(size / l), std::to_string(size), std::to_string(length));
}
inline Text LengthFieldTooLong(unsigned long long field, int length) {
  // Two bytes of the record are not available for content, so with a length of 500 the largest
  // field allowed is 498.
  return Say(QB_TR_NOOP("Quillbook", "the length field %1 is longer than the record (at most %2)"),
             std::to_string(field), std::to_string(length - 2));
}
inline Text RecordCut() {
  return QB_TR_NOOP("Quillbook", "the file ends in the middle of this record");
}
inline Text RecordReadFailed(const Text& reason) {
  return Say(QB_TR_NOOP("Quillbook", "cannot be read: %1"), reason);
}
inline Text RecordDoesNotUnscramble() {
  return QB_TR_NOOP("Quillbook", "the record does not unscramble with the key");
}
inline Text HeaderCountDamaged(const std::string& field) {
  // For a field that is no whole number. One that is a number but too large or below zero goes to
  // HeaderCountTooLarge or HeaderCountNegative.
  return Say(QB_TR_NOOP("Quillbook", "the entry count \"%1\" in the header is not a whole number"), field);
}
inline Text HeaderCountTooLarge(long long count) {
  return Say(QB_TR_NOOP("Quillbook", "the header counts %1 entries; at most 9999 fit the header"),
             std::to_string(count));
}
inline Text HeaderCountNegative(long long count) {
  // Names no limit, as the minus sign shows what is wrong: "the header counts -3 entries".
  return Say(QB_TR_NOOP("Quillbook", "the header counts %1 entries"), std::to_string(count));
}
inline Text CountBeyondFile(long long count, unsigned long long records) {
  // One record is the header, so 5 records hold 4 entries. The test for 0 is needed because the
  // number is unsigned, and 0 - 1 would wrap to a huge value.
  return Say(QB_TR_NOOP("Quillbook", "the header counts %1 entries, but the file holds records for only %2"),
             std::to_string(count), std::to_string(records == 0 ? 0 : records - 1));
}
inline Text HeaderPasswordMismatch() {
  return QB_TR_NOOP("Quillbook", "the password code in the header does not match the registry row");
}
inline Text HeaderWordsMismatch(const std::string& field, int words) {
  // The header's side is text because it may be damaged; the registry's side is a number already
  // read.
  return Say(QB_TR_NOOP("Quillbook", "the header's words setting \"%1\" differs from the registry's %2"),
             field, std::to_string(words));
}
inline Text TooManyBookmarks(long long count) {
  // This 25 is a number of bookmarks; the 25 in BookmarksCut is the length of one.
  return Say(QB_TR_NOOP("Quillbook", "the header holds %1 bookmarks; at most 25 are possible"),
             std::to_string(count));
}
inline Text HeaderTooShort(size_t characters) {
  // Counts the characters of the header's content, whose variable part begins only after the 99
  // fixed ones.
  return Say(QB_TR_NOOP("Quillbook", "the header holds %1 characters, fewer than its 99 fixed ones"),
             std::to_string(characters));
}
// The header's fields by the names its problems give them, and the forms
// they must have.
inline Text FontSizeField() {
  // These names follow "the" in HeaderFieldNotOfItsForm, so unlike the registry's setting names
  // they have no article.
  return QB_TR_NOOP("Quillbook", "font size");
}
inline Text BoldField() {
  return QB_TR_NOOP("Quillbook", "bold setting");
}
inline Text ItalicField() {
  return QB_TR_NOOP("Quillbook", "italic setting");
}
inline Text UnderlineField() {
  return QB_TR_NOOP("Quillbook", "underline setting");
}
inline Text StrikethroughField() {
  return QB_TR_NOOP("Quillbook", "strikethrough setting");
}
inline Text ColourField() {
  return QB_TR_NOOP("Quillbook", "text colour");
}
inline Text BookmarkRecordField(size_t bookmark) {
  // The bookmark's number is filled in here, before the name becomes a piece of the larger
  // sentence.
  return Say(QB_TR_NOOP("Quillbook", "record number of bookmark %1"), std::to_string(bookmark));
}
inline Text FormSize() {
  // The forms end that same sentence after "is not", so they bring an article where one is needed.
  return QB_TR_NOOP("Quillbook", "a size");
}
inline Text FormTrueOrFalse() {
  return QB_TR_NOOP("Quillbook", "True or False");
}
inline Text FormColour() {
  return QB_TR_NOOP("Quillbook", "a colour");
}
inline Text FormWholeNumber() {
  return QB_TR_NOOP("Quillbook", "a whole number");
}
inline Text HeaderFieldNotOfItsForm(const Text& field, const std::string& value, const Text& form) {
  // Font size, "x" and a size give: the font size "x" in the header is not a size.
  return Say(QB_TR_NOOP("Quillbook", "the %1 \"%2\" in the header is not %3"), field, value, form);
}
inline Text BookmarksCut(size_t characters) {
  // For a total that does not divide by 25: 60 characters are two bookmarks and 10 characters
  // over.
  return Say(QB_TR_NOOP("Quillbook", "the bookmarks take %1 characters, not 25 for each"),
             std::to_string(characters));
}
// A bookmark that names no entry: entries move (an import, a removed entry)
// and leave bookmarks as they were, so this is a warning, not a problem.
inline Text BookmarkNotAnEntry(int bookmark, const std::string& name, long long record) {
  // Record 1 does exist, so it gets a sentence that says what is there. Other numbers that are no
  // entry, such as 0, get the general one below.
  if (record == 1)
    return Say(QB_TR_NOOP("Quillbook",
                          "warning: bookmark %1 \"%2\" points at record 1, the header, not at an entry; the "
                          "program cannot go to it"),
               std::to_string(bookmark), name);
  return Say(
      QB_TR_NOOP("Quillbook",
                 "warning: bookmark %1 \"%2\" points at record %3, not at an entry; the program cannot go "
                 "to it"),
      std::to_string(bookmark), name, std::to_string(record));
}
inline Text BookmarkPastLastEntry(int bookmark, const std::string& name, long long record, long long last) {
  // `last` is a record number and not the entry count: with 10 entries the last is record 11, so a
  // bookmark at 12 is past it.
  return Say(
      QB_TR_NOOP("Quillbook",
                 "warning: bookmark %1 \"%2\" points at record %3, past the last entry (record %4); the "
                 "program cannot go to it"),
      std::to_string(bookmark), name, std::to_string(record), std::to_string(last));
}
inline Text BadDate(const std::string& text) {
  return Say(QB_TR_NOOP("Quillbook", "the date \"%1\" is not a valid date"), text);
}
inline Text DateNotAscending(const std::string& date, const std::string& previous) {
  // "Does not come after" covers an equal date as well as an earlier one, so two entries of the
  // same day get this text too.
  return Say(QB_TR_NOOP("Quillbook", "the date %1 does not come after the previous entry's %2"), date,
             previous);
}
inline Text MoreProblems(long long n) {
  // `n` is the number of problems left out, not the total found in the file.
  return Say(QB_TR_NOOP("Quillbook", "%1 further problems in this file are not listed"), std::to_string(n));
}

}  // namespace problem

}  // namespace qb::tool::msg
