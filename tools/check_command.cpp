// check: reads the registry and every diary file through and prints one line
// per problem. It looks only at what the program relies on when it reads.

#include <cmath>
#include <cstdio>
#include <optional>

#include "commands.h"
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/header_check.h"
#include "data/registry.h"
#include "output_text.h"
#include "platform/date.h"
#include "platform/numbers.h"
#include "registry_scan.h"
#include "tell.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

namespace problem = msg::problem;

// Past this many, a file's problems are counted rather than listed: a diary
// read with the wrong key would otherwise fill the screen with one line per entry.
constexpr long long kMostListedPerFile = 50;

// Where the problems of one file go, with the per-file limit.
class ProblemList {
 public:
  explicit ProblemList(Text where) : where_(std::move(where)) {}
  ~ProblemList() {
    if (count_ > kMostListedPerFile) {
      PrintText(problem::Line(where_, problem::MoreProblems(count_ - kMostListedPerFile)));
    }
  }
  ProblemList(const ProblemList&) = delete;
  ProblemList& operator=(const ProblemList&) = delete;

  void Add(const Text& what) {
    if (++count_ <= kMostListedPerFile) PrintText(problem::Line(where_, what));
  }
  void AddAt(const Text& at, const Text& what) {
    if (++count_ <= kMostListedPerFile) PrintText(problem::Line(problem::At(where_, at), what));
  }
  // A finding that does not make the file unsound: listed, not counted.
  void WarnAt(const Text& at, const Text& what) { PrintText(problem::Line(problem::At(where_, at), what)); }
  long long count() const { return count_; }

 private:
  Text where_;
  long long count_ = 0;
};

// The bookmark count the header's length claims, before the reader's cap at 25.
long long StoredBookmarkCount(const DiaryHeader& header) {
  if (header.Length() <= static_cast<size_t>(kHeaderFixedLength)) return 0;
  return std::lround(static_cast<double>(header.Length() - kHeaderFixedLength) / kBookmarkFieldLength);
}

class DiaryChecker {
 public:
  DiaryChecker(const InstallDir& dir, const ScrambleKeyValues& key, int r, const ScannedRow& row)
      : dir_(dir), key_(key), row_(row), problems_(problem::DiaryOfRow(ForOutput(row.file_name), r)) {}

  long long Run() {
    Check();
    return problems_.count();
  }

 private:
  void Check() {
    if (!row_.words || *row_.words < kMinWords || *row_.words > kMaxWords) {
      problems_.Add(problem::DiaryNotChecked(problem::RegistryWordsDamaged()));
      return;
    }
    const Outcome opened = OpenDiary(dir_, row_.file_name, *row_.words, &diary_);
    if (!opened.ok()) {
      problems_.Add(problem::DiaryUnreadable(opened.reason));
      return;
    }
    if (diary_.size == 0) {
      problems_.Add(problem::EmptyFile());
      return;
    }
    const auto length = static_cast<uint64_t>(diary_.record_length);
    if (diary_.size % length != 0) problems_.Add(problem::SizeNotMultiple(diary_.size, diary_.record_length));
    RecordReader reader(*diary_.file, diary_.record_length);
    std::string header;
    if (ReadRecord(reader, 1, &header) != Read::kContent) return;
    const DiaryHeader decoded = DiaryHeader::Decode(header);
    const auto count = CheckHeader(decoded);
    if (count) CheckBookmarkTargets(decoded, *count);
    if (count) CheckEntries(reader, *count);
  }

  enum class Read { kContent, kSkipped, kStop };

  // The content of record n; otherwise the problem is listed, and kStop says
  // that the records after it cannot be reached.
  Read ReadRecord(RecordReader& reader, long long n, std::string* content) {
    std::string stored;
    bool end = false;
    Status s = reader.Next(&stored, &end);
    if (s.ok() && end) s = Status::Error(err::kInputPastEnd);
    if (s.is(err::kBadRecordLength)) {
      problems_.AddAt(problem::AtRecord(n),
                      problem::LengthFieldTooLong(LengthField(n), diary_.record_length));
      s = reader.SkipTo(static_cast<int>(n + 1));
      if (s.ok()) return Read::kSkipped;
      problems_.AddAt(problem::AtRecord(n + 1), problem::RecordReadFailed(msg::Reason(s.code())));
      return Read::kStop;
    }
    if (s.is(err::kInputPastEnd)) {
      problems_.AddAt(problem::AtRecord(n), problem::RecordCut());
      return Read::kStop;
    }
    if (!s.ok()) {
      problems_.AddAt(problem::AtRecord(n), problem::RecordReadFailed(msg::Reason(s.code())));
      return Read::kStop;
    }
    Result<std::string> decoded = DecodeRecord(key_, stored);
    if (!decoded.ok()) {
      problems_.AddAt(problem::AtRecord(n), problem::RecordDoesNotUnscramble());
      return Read::kSkipped;
    }
    *content = std::move(decoded).value();
    return Read::kContent;
  }

  // The raw 16-bit length field of record n, for the message.
  unsigned LengthField(long long n) {
    std::string two;
    const uint64_t offset = static_cast<uint64_t>(n - 1) * static_cast<uint64_t>(diary_.record_length);
    if (!diary_.file->ReadAt(offset, 2, &two).ok() || two.size() < 2) return 0;
    return static_cast<unsigned char>(two[0]) | static_cast<unsigned>(static_cast<unsigned char>(two[1]))
                                                    << 8;
  }

  // The fields after the count, password and words setting: the editor font
  // and the bookmarks, each in the form every writer stores it.
  void CheckLooks(const DiaryHeader& header) {
    const Text at = problem::AtRecord(1);
    if (header.Length() < static_cast<size_t>(kHeaderFixedLength)) {
      problems_.AddAt(at, problem::HeaderTooShort(header.Length()));
      return;
    }
    const std::string size = header.Text(header::kFontSize);
    if (!IsFontSize(size))
      problems_.AddAt(at,
                      problem::HeaderFieldNotOfItsForm(problem::FontSizeField(), size, problem::FormSize()));
    struct Flag {
      Text name;
      HeaderFieldSpan field;
    };
    for (const Flag& f :
         {Flag{problem::BoldField(), header::kBold}, Flag{problem::ItalicField(), header::kItalic},
          Flag{problem::UnderlineField(), header::kUnderline},
          Flag{problem::StrikethroughField(), header::kStrikethrough}}) {
      const std::string value = header.Text(f.field);
      if (value != "True" && value != "False")
        problems_.AddAt(
            at, problem::HeaderFieldNotOfItsForm(f.name, ForOutput(value), problem::FormTrueOrFalse()));
    }
    const std::string colour = header.Text(header::kColour);
    const auto rgb = WholeNumber(colour);
    if (!rgb || *rgb < 0 || *rgb > 0xFFFFFF)
      problems_.AddAt(at, problem::HeaderFieldNotOfItsForm(problem::ColourField(), ForOutput(colour),
                                                           problem::FormColour()));
    const size_t marks = header.Length() - kHeaderFixedLength;
    if (marks % kBookmarkFieldLength != 0) problems_.AddAt(at, problem::BookmarksCut(marks));
    for (size_t b = 0; b < marks / kBookmarkFieldLength; ++b) {
      const std::string record = header.Text(header::BookmarkRecord(static_cast<int>(b) + 1));
      if (!WholeNumber(record)) {
        problems_.AddAt(at, problem::HeaderFieldNotOfItsForm(problem::BookmarkRecordField(b + 1),
                                                             ForOutput(record), problem::FormWholeNumber()));
      }
    }
  }

  // Each bookmark the program loads (at most 25) against the entries: one
  // naming the header or a record past the last entry cannot be gone to. 0,
  // the current day, and a field not of its form (listed above) are passed.
  void CheckBookmarkTargets(const DiaryHeader& header, long long count) {
    const Text at = problem::AtRecord(1);
    const std::vector<Bookmark>& marks = header.Bookmarks();
    for (size_t i = 0; i < marks.size(); ++i) {
      const auto record = WholeNumber(marks[i].RecordNumber);
      if (!record || *record == 0) continue;
      const int number = static_cast<int>(i) + 1;
      const std::string name = ForOutput(marks[i].Name);
      if (*record < 2)
        problems_.WarnAt(at, problem::BookmarkNotAnEntry(number, name, *record));
      else if (*record > count + 1)
        problems_.WarnAt(at, problem::BookmarkPastLastEntry(number, name, *record, count + 1));
    }
  }

  // Digits with an optional fraction, as the font command stores a size.
  static bool IsFontSize(const std::string& text) {
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    auto digits = [](const std::string& t) { return t.find_first_not_of("0123456789") == std::string::npos; };
    return !whole.empty() && digits(whole) && digits(fraction) && LeadingNumber(text) > 0;
  }

  // The header's fields against the registry row and the file; the entry
  // count when it can be used to find the entries.
  std::optional<long long> CheckHeader(const DiaryHeader& header) {
    const Text at = problem::AtRecord(1);
    CheckLooks(header);
    if (header.PasswordCode() != row_.password_code) problems_.AddAt(at, problem::HeaderPasswordMismatch());
    const std::string words_field = header.Text(header::kWords);
    if (WholeNumber(words_field) != row_.words) {
      problems_.AddAt(at,
                      problem::HeaderWordsMismatch(ForOutput(words_field), static_cast<int>(*row_.words)));
    }
    if (const long long bookmarks = StoredBookmarkCount(header); bookmarks > kMaxBookmarks) {
      problems_.AddAt(at, problem::TooManyBookmarks(bookmarks));
    }
    const std::string count_field = header.Text(header::kEntryCount);
    const auto count = WholeNumber(count_field);
    if (!count) {
      problems_.AddAt(at, problem::HeaderCountDamaged(ForOutput(count_field)));
      return std::nullopt;
    }
    if (*count < 0) {
      problems_.AddAt(at, problem::HeaderCountNegative(*count));
      return std::nullopt;
    }
    if (*count > kMaxEntries) problems_.AddAt(at, problem::HeaderCountTooLarge(*count));
    if (!FileHoldsEntries(diary_.size, *count, diary_.record_length)) {
      problems_.AddAt(at, problem::CountBeyondFile(*count, diary_.records()));
    }
    return count;
  }

  // Records 2 .. count + 1 that the file holds whole: each must unscramble and
  // start with a valid date later than the one before.
  void CheckEntries(RecordReader& reader, long long count) {
    const auto last =
        static_cast<long long>(std::min<uint64_t>(static_cast<uint64_t>(count) + 1, diary_.records()));
    std::optional<Date> previous;
    std::string previous_text, content;
    for (long long n = 2; n <= last; ++n) {
      const Read read = ReadRecord(reader, n, &content);
      if (read == Read::kStop) return;
      if (read == Read::kSkipped) continue;
      const std::string date_text = content.substr(0, std::min<size_t>(content.size(), 10));
      const auto date = ParseDiaryDate(date_text);
      if (!date) {
        problems_.AddAt(problem::AtRecord(n), problem::BadDate(ForOutput(date_text)));
        continue;
      }
      if (previous && !(*date > *previous)) {
        problems_.AddAt(problem::AtRecord(n), problem::DateNotAscending(date_text, previous_text));
      }
      previous = date;
      previous_text = date_text;
    }
  }

  const InstallDir& dir_;
  const ScrambleKeyValues& key_;
  const ScannedRow& row_;
  ProblemList problems_;
  OpenedDiary diary_;
};

// Where the registry's own problems are.
Text RegistryWhere() {
  return Phrase::Verbatim(std::string(kRegistryName));
}

// The data layer's own reading of the registry, so that a file the line scan
// passes but the program would refuse is not called sound.
long long CrossCheckDecoder(const std::string& bytes) {
  OpenDiaryState s;
  Status status = DecodeRegistry(bytes, &s);
  if (status.ok()) return 0;
  PrintText(problem::Line(RegistryWhere(), problem::DecoderRefuses(msg::RegistryReason(status.code()))));
  return 1;
}

}  // namespace

int RunCheck(const InstallDir& dir) {
  std::string bytes;
  bool oversized = false;
  const Outcome read = ReadRegistryBytes(dir, &bytes, &oversized);
  if (!read.ok()) {
    Tell(msg::RegistryUnreadable(dir.RegistryPath(), read.reason));
    return kExitError;
  }
  if (oversized) PrintText(problem::Line(RegistryWhere(), problem::RegistryOversized()));
  const RegistryScan scan = ScanRegistry(bytes);
  long long found = static_cast<long long>(scan.problems.size()) + (oversized ? 1 : 0);
  for (const Text& line : scan.problems) PrintText(line);
  if (found == 0) found += CrossCheckDecoder(bytes);
  if (scan.key_sound) {
    for (size_t i = 0; i < scan.rows.size(); ++i) {
      found += DiaryChecker(dir, scan.key, static_cast<int>(i + 1), scan.rows[i]).Run();
    }
  }
  return found == 0 ? kExitOk : kExitProblems;
}

}  // namespace qb::tool
