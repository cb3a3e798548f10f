#pragma once
// Every text quillbook-tool writes, in one place, so its tests compare against
// the same words the tool prints. Errors and warnings go to standard error as
// whole lines; problem lines of `check` go to standard output. Names and file
// names handed in here are already converted for the terminal (UTF-8, escaped).
//
// This header needs nothing but the standard library, so the tool's tests can
// include it without the data layer.

#include <string>

namespace qb::tool::msg {

inline constexpr const char* kProgram = "quillbook-tool";

inline std::string Usage() {
  return "Usage: quillbook-tool [--dir DIR] COMMAND [ARGUMENTS]\n"
         "\n"
         "Reads a Quillbook installation (GenInfo.qbg and its diary files) without\n"
         "changing any file (restore writes a new one). DIR is the installation\n"
         "directory; it defaults to QUILLBOOK_DIR, else ~/Quillbook, as for the\n"
         "program (--dir . is the current directory).\n"
         "\n"
         "Commands:\n"
         "  list       one line per diary, separated by tabs: row, owner name, diary\n"
         "             file name, words setting, 'password' or '-', and the entry\n"
         "             count from the diary file's header ('?' with a warning when\n"
         "             the diary file cannot be read; the exit status stays 0)\n"
         "  dump ROW   every entry of the diary in registry row ROW, one line each:\n"
         "             the date (mm-dd-yyyy), a tab, and the text in UTF-8. A line\n"
         "             break is written as \\n, a backslash as \\\\, and any other\n"
         "             control character as \\xHH. A diary with a password asks for\n"
         "             it on the terminal, or reads one line from standard input when\n"
         "             that is not a terminal. The password is never taken from the\n"
         "             command line.\n"
         "  export ROW [--from DATE] [--to DATE] [--format text|markdown|json]\n"
         "             the entries of the diary in row ROW (those from DATE and/or to\n"
         "             DATE, mm-dd-yyyy) in UTF-8: as text, each the date line, the\n"
         "             text and an empty line; as Markdown, a heading with the long\n"
         "             date per entry and the text as paragraphs; or as json, jrnl's\n"
         "             JSON form (title, body, date, starred for a bookmarked entry)\n"
         "             that other journal programs import. The output is NOT\n"
         "             scrambled: keep it as safe as the diary. Password as for dump.\n"
         "  check      reads the registry and every diary file completely and prints\n"
         "             one line per problem found\n"
         "  archive [--dir DIR] [--diary ROW] FILE\n"
         "             writes FILE, an encrypted archive of the installation (the\n"
         "             registry and every diary), or of the diary in row ROW with\n"
         "             its registry row. The passphrase is asked twice on the\n"
         "             terminal, or read as one line of standard input when that is\n"
         "             not a terminal; never from the command line. The tool holds\n"
         "             the installation's lock meanwhile: while Quillbook runs on\n"
         "             it, archive says so and ends with status 1\n"
         "  restore FILE --into DIR\n"
         "             the installation of archive FILE, byte for byte, into DIR, a\n"
         "             new or empty folder: the whole archive is read and checked\n"
         "             before any file takes its name, and nothing is left when it\n"
         "             fails. Passphrase as for archive, asked once\n"
         "  search ROW TEXT [--from DATE --to DATE] [--limit N]\n"
         "             the entries of the diary in row ROW whose text, date included,\n"
         "             contains TEXT, letter case ignored and TEXT taken as it is\n"
         "             (spaces included): one line each, the record number, a tab\n"
         "             and the date. --from and --to (mm-dd-yyyy) limit the search\n"
         "             to the entries between the two dates; --limit stops after N\n"
         "             matches. The password is asked as for dump\n"
         "  convert --from FORMAT SOURCE --to FOLDER\n"
         "             a journal kept in another program written as FOLDER/TempFile.mrg,\n"
         "             the transfer file that Import Entries reads (the only file this\n"
         "             command writes; no installation is read). FORMAT is jrnl (a\n"
         "             file, or its YYYY/MM/DD.txt folder), jrnl-json, dayone (a\n"
         "             .dayone folder), dayone-json, rednotebook (its data folder) or\n"
         "             dated-files (a folder of YYYY-MM-DD.md/.txt). Each day becomes\n"
         "             one entry; what a diary cannot keep (days after today,\n"
         "             characters outside Windows-1252, a day too long, bookmarks) is\n"
         "             listed on standard error. Exit status 0, or 1 with a message\n"
         "\n"
         "Options:\n"
         "  --dir DIR  the installation directory (default QUILLBOOK_DIR or ~/Quillbook)\n"
         "  --help     this text\n"
         "  --version  the version of quillbook-tool\n"
         "\n"
         "Exit status: 0 success (for check: no problem found, warnings aside; for\n"
         "search: found; for export: entries written); 1 check found problems,\n"
         "search found nothing, export had no entry to write, convert could not\n"
         "convert, or Quillbook holds the installation that archive is to read;\n"
         "2 an error (a file that cannot be read, a wrong command line); 3 a wrong\n"
         "password, or an archive that this passphrase does not open.\n";
}

// --- Command line -----------------------------------------------------------

inline std::string UsageError(const std::string& what) {
  return std::string(kProgram) + ": " + what + "\nTry 'quillbook-tool --help' for more information.\n";
}
inline std::string NoCommand() {
  return UsageError("no command given.");
}
inline std::string UnknownCommand(const std::string& c) {
  return UsageError("unknown command '" + c + "'.");
}
inline std::string UnknownOption(const std::string& o) {
  return UsageError("unknown option '" + o + "'.");
}
inline std::string MissingDir() {
  return UsageError("--dir needs a directory.");
}
inline std::string NoHomeDirectory() {
  return UsageError("no home directory for ~/Quillbook: name the installation with --dir.");
}
inline std::string MissingRow() {
  return UsageError("dump needs the row number of a diary.");
}
inline std::string BadRow(const std::string& text) {
  return UsageError("'" + text + "' is not a row number; use the numbers that 'list' shows.");
}
inline std::string MissingSearchText() {
  return UsageError("search needs the row number of a diary and the text to look for.");
}
inline std::string EmptySearchText() {
  return UsageError("the text to look for is empty.");
}
inline std::string SearchTextNotStorable() {
  return UsageError("the text to look for has characters that no diary entry can hold.");
}
inline std::string OptionNeedsValue(const std::string& o) {
  return UsageError(o + " needs a value.");
}
inline std::string BadSearchDate(const std::string& o, const std::string& text) {
  return UsageError(o + " '" + text + "' is not a date; write it as mm-dd-yyyy.");
}
inline std::string FromAndToTogether() {
  return UsageError("--from and --to go together.");
}
inline std::string BadLimit(const std::string& text) {
  return UsageError("--limit '" + text + "' is not a whole number of 1 or more.");
}
inline std::string ExtraArgument(const std::string& a) {
  return UsageError("unexpected argument '" + a + "'.");
}

// --- Why a file cannot be read ----------------------------------------------

// A sentence fragment for a failure number of the data layer.
inline std::string Reason(int code) {
  switch (code) {
    case 5:
      return "a value in it does not unscramble with this installation's key";
    case 52:
      return "its name is not a valid file name";
    case 53:
      return "it does not exist";
    case 57:
      return "the device reported an input/output error";
    case 59:
      return "a length field is longer than its record";
    case 62:
      return "it ends in the middle of a record";
    case 70:
      return "permission to read it was denied";
    case 75:
      return "it cannot be accessed";
    case 76:
      return "its directory does not exist";
    default:
      return "error " + std::to_string(code) + " occurred while reading it";
  }
}
// The same for the registry, whose failures are about lines, not records.
inline std::string RegistryReason(int code) {
  if (code == 62) return "it ends before the lines it must have, or lists more than 10 diaries";
  return Reason(code);
}
inline std::string ReasonNotRegular() {
  return "it is not a regular file";
}
inline std::string ReasonNotPlainName() {
  return "its name in the registry is not a plain file name";
}
inline std::string ReasonBadWords(long long words) {
  return "its words setting " + std::to_string(words) + " is outside 100..1875";
}
inline std::string ReasonNoHeader() {
  return "it has no header record";
}
inline std::string ReasonBadDiaryCount(long long count) {
  return "its diary count " + std::to_string(count) + " is outside 0..10";
}

// --- Errors and warnings (standard error) -----------------------------------

inline std::string RegistryUnreadable(const std::string& path, const std::string& reason) {
  return std::string(kProgram) + ": the registry file " + path + " cannot be read: " + reason + ".\n";
}
inline std::string NoSuchRow(long long row, int count) {
  if (count == 0) return std::string(kProgram) + ": this installation has no diaries.\n";
  return std::string(kProgram) + ": there is no diary in row " + std::to_string(row) +
         "; the registry lists rows 1 to " + std::to_string(count) + ".\n";
}
inline std::string HeaderNotOfThisInstallation() {
  return "its header holds no entry count and words setting of this installation's diaries (is it "
         "scrambled with another key?)";
}
inline std::string ListWarning(int row, const std::string& file, const std::string& reason) {
  return std::string(kProgram) + ": warning: row " + std::to_string(row) + ": the diary file " + file +
         " cannot be read: " + reason + ".\n";
}
inline std::string DiaryUnreadable(const std::string& file, const std::string& reason) {
  return std::string(kProgram) + ": the diary file " + file + " cannot be read: " + reason + ".\n";
}
inline std::string RecordUnreadable(const std::string& file, int record, const std::string& reason) {
  return std::string(kProgram) + ": " + file + ": record " + std::to_string(record) +
         " cannot be read: " + reason + "; it is left out.\n";
}
inline std::string DiaryEndsEarly(const std::string& file, long long records, long long count) {
  return std::string(kProgram) + ": " + file + " ends after record " + std::to_string(records) +
         ", but its header counts " + std::to_string(count) + " entries.\n";
}
inline std::string BadEntryCount(const std::string& file, const std::string& field) {
  return std::string(kProgram) + ": " + file + ": the entry count \"" + field +
         "\" in the header is damaged.\n";
}
inline std::string PasswordCodeMismatch(const std::string& file) {
  return std::string(kProgram) + ": the password code in " + file +
         " does not match the registry; the diary file may be damaged.\n";
}
inline std::string RangeAfterLastEntry(const std::string& last_entry_date) {
  return std::string(kProgram) + ": the last entry in this diary is dated " + last_entry_date +
         "; nothing to search after it.\n";
}
inline std::string NoEntryInRange() {
  return std::string(kProgram) + ": no entry of this diary lies within the dates given.\n";
}
inline std::string NoEntriesToSearch() {
  return std::string(kProgram) + ": this diary has no entries; nothing to search.\n";
}
inline std::string PasswordPrompt(const std::string& owner) {
  return "Password for the diary of " + owner + ": ";
}
inline std::string WrongPassword() {
  return std::string(kProgram) + ": the password is not correct.\n";
}
inline std::string OutputFailed() {
  return std::string(kProgram) + ": the output could not be written.\n";
}
inline std::string InternalError(const std::string& what) {
  return std::string(kProgram) + ": an internal error stopped the command: " + what + ".\n";
}

// --- Problems found by check (standard output, one line each) ---------------

namespace problem {

inline std::string Line(const std::string& where, const std::string& what) {
  return where + ": " + what + "\n";
}
inline std::string AtLine(int line) {
  return "line " + std::to_string(line);
}
inline std::string AtRecord(long long record) {
  return "record " + std::to_string(record);
}

inline std::string RegistryEnds(int lines, int needed) {
  return "the registry ends after line " + std::to_string(lines) + "; its contents need at least " +
         std::to_string(needed) + " lines";
}
inline std::string BadKeyValue(const std::string& text, int factor) {
  return "the key value \"" + text + "\" is not a multiple of " + std::to_string(factor) + " from " +
         std::to_string(factor) + " to " + std::to_string(10 * factor);
}
inline std::string RegistryOversized() {
  return "the file is larger than a megabyte; a registry is a few kilobytes, and only its first megabyte is "
         "read";
}
inline std::string ClosingLineMissing() {
  return "the closing line of spaces after the last row is missing; the file may have been cut short";
}
inline std::string ClosingLineCut() {
  return "the closing line of spaces has no line end; the file was cut short";
}
inline std::string ClosingLineNotSpaces() {
  return "the line after the last row is not the closing line of spaces; the diary count may be too small";
}
inline std::string KeyUnusable() {
  return "the remaining lines cannot be checked without a sound key";
}
inline std::string DoesNotUnscramble() {
  return "the line does not unscramble with the key";
}
inline std::string NotANumber(const std::string& name, const std::string& text) {
  return name + " reads \"" + text + "\", which is not a whole number";
}
inline std::string OutOfRange(const std::string& name, long long value, const std::string& range) {
  return name + " is " + std::to_string(value) + ", outside " + range;
}
inline std::string RowFileNameNotPlain(int row, const std::string& name) {
  return "row " + std::to_string(row) + ": the diary file name \"" + name + "\" is not a plain file name";
}
inline std::string RowOwnerEmpty(int row) {
  return "row " + std::to_string(row) + ": the owner name is empty";
}
inline std::string RowPasswordTooLong(int row, size_t length) {
  return "row " + std::to_string(row) + ": the password code has " + std::to_string(length) +
         " characters; at most 15 fit the diary header";
}
inline std::string RowPasswordNotUpper(int row) {
  return "row " + std::to_string(row) +
         ": the password code is not in upper case, so no typed password matches it";
}
inline std::string RowPasswordSpaces(int row) {
  return "row " + std::to_string(row) +
         ": the password code has surrounding spaces, which the diary header cannot hold";
}
inline std::string DecoderRefuses(const std::string& reason) {
  return "the program cannot read this registry: " + reason;
}

inline std::string DiaryUnreadable(const std::string& reason) {
  return "cannot be read: " + reason;
}
inline std::string DiaryNotChecked(const std::string& why) {
  return "not checked: " + why;
}
inline std::string RegistryWordsDamaged() {
  return "its words setting in the registry is damaged";
}
inline std::string EmptyFile() {
  return "the file is empty; it has no header record";
}
// A file size that is no whole number of records: what a write cut short
// at the end of the file leaves.
inline std::string SizeNotMultiple(unsigned long long size, int length) {
  const auto l = static_cast<unsigned long long>(length);
  return "the file ends in a partial record of " + std::to_string(size % l) + " bytes after " +
         std::to_string(size / l) + " whole records (the file size " + std::to_string(size) +
         " is not a multiple of the record length " + std::to_string(length) + ")";
}
inline std::string LengthFieldTooLong(unsigned long long field, int length) {
  return "the length field " + std::to_string(field) + " is longer than the record (at most " +
         std::to_string(length - 2) + ")";
}
inline std::string RecordCut() {
  return "the file ends in the middle of this record";
}
inline std::string RecordReadFailed(const std::string& reason) {
  return "cannot be read: " + reason;
}
inline std::string RecordDoesNotUnscramble() {
  return "the record does not unscramble with the key";
}
inline std::string HeaderCountDamaged(const std::string& field) {
  return "the entry count \"" + field + "\" in the header is not a whole number";
}
inline std::string HeaderCountTooLarge(long long count) {
  return "the header counts " + std::to_string(count) + " entries; at most 9999 fit the header";
}
inline std::string HeaderCountNegative(long long count) {
  return "the header counts " + std::to_string(count) + " entries";
}
inline std::string CountBeyondFile(long long count, unsigned long long records) {
  return "the header counts " + std::to_string(count) + " entries, but the file holds records for only " +
         std::to_string(records == 0 ? 0 : records - 1);
}
inline std::string HeaderPasswordMismatch() {
  return "the password code in the header does not match the registry row";
}
inline std::string HeaderWordsMismatch(const std::string& field, int words) {
  return "the header's words setting \"" + field + "\" differs from the registry's " + std::to_string(words);
}
inline std::string TooManyBookmarks(long long count) {
  return "the header holds " + std::to_string(count) + " bookmarks; at most 25 are possible";
}
inline std::string HeaderTooShort(size_t characters) {
  return "the header holds " + std::to_string(characters) + " characters, fewer than its 99 fixed ones";
}
inline std::string HeaderFieldNotOfItsForm(const std::string& field, const std::string& value,
                                           const std::string& form) {
  return "the " + field + " \"" + value + "\" in the header is not " + form;
}
inline std::string BookmarksCut(size_t characters) {
  return "the bookmarks take " + std::to_string(characters) + " characters, not 25 for each";
}
// A bookmark that names no entry: entries move (an import, a removed entry)
// and leave bookmarks as they were, so this is a warning, not a problem.
inline std::string BookmarkNotAnEntry(int bookmark, const std::string& name, long long record) {
  return "warning: bookmark " + std::to_string(bookmark) + " \"" + name + "\" points at record " +
         std::to_string(record) + (record == 1 ? ", the header," : ",") +
         " not at an entry; the program cannot go to it";
}
inline std::string BookmarkPastLastEntry(int bookmark, const std::string& name, long long record,
                                         long long last) {
  return "warning: bookmark " + std::to_string(bookmark) + " \"" + name + "\" points at record " +
         std::to_string(record) + ", past the last entry (record " + std::to_string(last) +
         "); the program cannot go to it";
}
inline std::string BadDate(const std::string& text) {
  return "the date \"" + text + "\" is not a valid date";
}
inline std::string DateNotAscending(const std::string& date, const std::string& previous) {
  return "the date " + date + " does not come after the previous entry's " + previous;
}
inline std::string MoreProblems(long long n) {
  return std::to_string(n) + " further problems in this file are not listed";
}

}  // namespace problem

}  // namespace qb::tool::msg
