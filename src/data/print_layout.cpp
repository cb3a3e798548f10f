#include "data/print_layout.h"

#include <memory>

#include "data/diary_file.h"

namespace qb {

namespace {

constexpr size_t kDateLength = 10;

// The texts handed to the printer keep no trailing spaces (the writer's end
// guard is one), as the entry shown in the window keeps none.
}  // namespace

Phrase PrintPageHeader(const std::string& owner) {
  return Phrase::Fill(QB_TR_NOOP("Quillbook", "The following has been printed from %1's Diary:"), {owner});
}

EntryPrinter::EntryPrinter(PrintDevice& device, const std::string& owner, std::string font_name,
                           std::function<std::string(const std::string&)> long_date)
    : device_(device),
      header_(PrintPageHeader(owner)),
      font_name_(std::move(font_name)),
      long_date_(std::move(long_date)) {}

Status EntryPrinter::PrintEntry(std::string_view record_text) {
  date_ = std::string(record_text.substr(0, std::min(record_text.size(), kDateLength)));
  // Only marks the date line as due; it goes out with the entry's first text line, which is why an
  // entry without text leaves no trace.
  date_line_ = 1;
  Status s = device_.SetFont(font_name_, kPrintFontPoints, false, false);
  if (!s.ok()) return s;

  // Positions count from 1 as in the record; the text starts at 11. A line
  // is cut at its last space (the space stays at its end) when it reaches
  // 78 characters, and the text resumes after that space; without a space
  // the 78 characters go out as they are.
  const size_t n = record_text.size();
  // The length a full line is cut to: the width itself until a space is seen, then the length up
  // to and including the latest space.
  size_t wrap = kPrintLineWidth;
  size_t last_space = 0;
  buffer_.clear();
  for (size_t i = kDateLength + 1; i <= n; ++i) {
    const char c = record_text[i - 1];
    buffer_ += c;
    // In a CR LF pair the CR has already printed the line, so the LF is just dropped.
    if (c == '\n') {
      buffer_.clear();
      continue;
    }
    if (c == '\r') {
      wrap = kPrintLineWidth;
      last_space = i;
      buffer_.pop_back();
      s = PrintBufferedLine();
      if (!s.ok()) return s;
      continue;
    }
    if (c == ' ') {
      wrap = buffer_.size();
      last_space = i;
    }
    if (i == n) {
      s = PrintBufferedLine();
      if (!s.ok()) return s;
      continue;
    }
    // With the last space as character 70 of the line, the buffer is cut to 70 and i goes back to
    // that space, so the loop's ++i resumes just after it. A space as character 78 leaves nothing
    // to read again.
    if (buffer_.size() == kPrintLineWidth) {
      buffer_.resize(wrap);
      if (wrap != kPrintLineWidth) {
        wrap = kPrintLineWidth;
        i = last_space;  // the characters after the space are read again
      }
      s = PrintBufferedLine();
      if (!s.ok()) return s;
    }
  }
  return Status::Ok();
}

Status EntryPrinter::PrintBufferedLine() {
  job_started_ = true;
  for (;;) {
    Status s;
    if (line_count_ == 0) {
      s = device_.PrintLine(header_);
      if (!s.ok()) return s;
      line_count_ = 1;
      date_line_ = 1;
    }
    // Counts the line before printing it. A 56th line starts a new page instead, and the loop
    // comes round with buffer_ untouched to print header, date block and then this line.
    if (++line_count_ > kPrintPageLines) {
      line_count_ = 0;
      s = device_.NewPage();
      if (!s.ok()) return s;
      continue;
    }
    if (date_line_ == 1) {
      // The date block takes three lines and must fit together with the text line already counted.
      // After 51 used lines it just fits (52 + 3 = 55); after 52 it moves to the next page, so a
      // date never stands at the foot without text.
      line_count_ += 3;
      if (line_count_ > kPrintPageLines) {
        line_count_ = 0;
        s = device_.NewPage();
        if (!s.ok()) return s;
        continue;
      }
      for (const std::string& line : {std::string(), "*****  " + long_date_(date_), std::string()}) {
        s = device_.PrintLine(line);
        if (!s.ok()) return s;
      }
      date_line_ = 0;
    }
    s = device_.PrintLine(buffer_);
    buffer_.clear();
    return s;
  }
}

Status ForEachEntryInRange(RandomFile& file, int record_length, const ScrambleKeyValues& key, int entry_count,
                           const Date& from, const Date& to,
                           const std::function<Status(const std::string&)>& print) {
  RecordReader reader(file, record_length);
  Status s = reader.SkipTo(2);
  if (!s.ok()) return s;
  std::string stored, content;
  bool started = false;
  for (int n = 2; n <= entry_count + 1; ++n) {
    bool end = false;
    s = reader.Next(&stored, &end);
    if (!s.ok()) return s;
    Result<std::string> decoded = DecodeRecord(key, stored);
    s = decoded.status();
    if (decoded.ok()) content = std::move(decoded).value();
    if (!s.ok()) return s;
    const auto date =
        ParseDiaryDate(std::string_view(content).substr(0, std::min(content.size(), kDateLength)));
    if (!date)
      return Status::Error(err::kTypeMismatch, "record " + std::to_string(n) + " does not start with a date");
    if (!started) {
      if (*date < from) continue;
      started = true;
    }
    if (*date > to) break;
    s = print(TrimRightSpaces(content));
    if (!s.ok()) return s;
  }
  return Status::Ok();
}

Status ForEachRecord(RandomFile& file, int record_length, const ScrambleKeyValues& key,
                     const std::vector<int>& records,
                     const std::function<Status(const std::string&)>& print) {
  RecordReader reader(file, record_length);
  std::string stored, content;
  for (int n : records) {
    Status s = reader.SkipTo(n);
    bool end = false;
    if (s.ok()) s = reader.Next(&stored, &end);
    if (s.ok()) {
      Result<std::string> decoded = DecodeRecord(key, stored);
      if (decoded.ok()) content = *decoded;
      s = decoded.status();
    }
    if (s.ok()) s = print(TrimRightSpaces(content));
    if (!s.ok()) return s;
  }
  return Status::Ok();
}

namespace {

Result<std::unique_ptr<RandomFile>> OpenForPrinting(Env& env, const OpenDiaryState& s) {
  if (s.CurrentDiary < 1 || s.CurrentDiary > kMaxDiaries)
    return Status::Error(err::kFileNotFound, "no diary is open");
  std::unique_ptr<RandomFile> file;
  Status st = env.OpenRandom(s.DiaryPath(s.CurrentDiary), OpenMode::kReadOnly, &file);
  if (!st.ok()) return st;
  return file;
}

}  // namespace

Status ForEachEntryInRange(Env& env, const OpenDiaryState& s, const Date& from, const Date& to,
                           const std::function<Status(const std::string&)>& print) {
  Result<std::unique_ptr<RandomFile>> file = OpenForPrinting(env, s);
  if (!file.ok()) return file.status();
  return ForEachEntryInRange(*file.value(), OpenDiaryPlace(s).record_length, s.ScrambleKey, s.EntryCount,
                             from, to, print);
}

Status ForEachRecord(Env& env, const OpenDiaryState& s, const std::vector<int>& records,
                     const std::function<Status(const std::string&)>& print) {
  Result<std::unique_ptr<RandomFile>> file = OpenForPrinting(env, s);
  if (!file.ok()) return file.status();
  return ForEachRecord(*file.value(), OpenDiaryPlace(s).record_length, s.ScrambleKey, records, print);
}

}  // namespace qb
