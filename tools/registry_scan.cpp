/*
 * Examines a registry line by line and gathers every finding as a finished line of text, going on
 * past damage where it can. ScanRegistry gives the bytes to a Scanner, which splits them into
 * lines once and then takes the key, the settings and the rows in that order. The order matters
 * because the settings and rows unscramble only with the key, and the rows are found only through
 * the diary count. All steps write into one RegistryScan, which Run hands out at the end.
 */
#include "registry_scan.h"

#include <algorithm>

#include "data/registry.h"
#include "data/registry_layout.h"
#include "output_text.h"
#include "platform/cp1252.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

namespace problem = msg::problem;

using namespace registry;

// Lines end at CR LF, and a lone CR or LF ends one too, as the decoder reads
// them. Only as many lines as a registry can use are taken. `*last_unended`
// tells whether the last line taken is the end of the file without a line end.
std::vector<std::string_view> SplitLines(std::string_view bytes, size_t most, bool* last_unended) {
  *last_unended = false;
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < bytes.size() && lines.size() < most; ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    // CR LF is one line end: "a\r\nb" gives "a" and "b". Without this step an empty line would
    // come between them and shift the number of every later line.
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  // A rest without a line end is still a line: "a\r\nb" sets the flag, "a\r\n" leaves no rest and
  // does not. Once `most` lines are taken the rest is dropped and the flag stays false.
  if (start < bytes.size() && lines.size() < most) {
    lines.push_back(bytes.substr(start));
    *last_unended = true;
  }
  return lines;
}

// The lines are views into the caller's bytes, which must outlive the Scanner; the result holds
// strings of its own. Run moves that result out, so a Scanner serves for one run.
class Scanner {
 public:
  explicit Scanner(std::string_view bytes) : lines_(SplitLines(bytes, kMostLines, &last_unended_)) {}

  RegistryScan Run() {
    if (ScanKey() && ScanSettings()) ScanRows();
    return std::move(scan_);
  }

 private:
  // The type is written tool::Text in this class because the member function Text hides the plain
  // name.
  static tool::Text File() { return Phrase::Verbatim(std::string(kRegistryName)); }
  void ProblemAt(int line, const tool::Text& what) {
    scan_.problems.push_back(problem::Line(problem::At(File(), problem::AtLine(line)), what));
  }
  void Problem(const tool::Text& what) { scan_.problems.push_back(problem::Line(File(), what)); }
  bool Has(int line) const { return line <= static_cast<int>(lines_.size()); }
  std::string_view Raw(int line) const { return lines_[static_cast<size_t>(line - 1)]; }

  bool ScanKey() {
    if (!Has(kLastKeyLine)) {
      Problem(problem::RegistryEnds(static_cast<int>(lines_.size()), kSettingsLines));
      return false;
    }
    scan_.key_sound = true;
    for (int i = kFirstKeyLine; i <= kLastKeyLine; ++i) {
      // The file holds each key value multiplied by kKeyStorageFactor, so three times the factor
      // is kept as 3, and only 1 to 10 times the factor passes. A bad value does not end the loop,
      // so the other key lines are still reported.
      auto value = WholeNumber(Raw(i));
      if (!value || *value % kKeyStorageFactor != 0 || *value < kKeyStorageFactor ||
          *value > 10LL * kKeyStorageFactor) {
        ProblemAt(i, problem::BadKeyValue(ForOutput(Raw(i)), kKeyStorageFactor));
        scan_.key_sound = false;
        continue;
      }
      scan_.key[static_cast<size_t>(i - kFirstKeyLine)] = static_cast<int>(*value / kKeyStorageFactor);
    }
    if (!scan_.key_sound) Problem(problem::KeyUnusable());
    return scan_.key_sound;
  }

  // The unscrambled text of a line, or nothing (with a problem) when the key
  // cannot shift it back.
  std::optional<std::string> Text(int line) {
    std::string text(Raw(line));
    if (!ScrambleText(scan_.key, false, text).ok()) {
      ProblemAt(line, problem::DoesNotUnscramble());
      return std::nullopt;
    }
    return text;
  }

  // A number line checked against its range [low, high].
  std::optional<long long> Number(int line, const tool::Text& name, long long low, long long high,
                                  const std::string& range) {
    auto text = Text(line);
    if (!text) return std::nullopt;
    auto value = WholeNumber(*text);
    if (!value) {
      ProblemAt(line, problem::NotANumber(name, ForOutput(*text)));
      return std::nullopt;
    }
    // A value out of range is reported and still returned; nothing comes back only when the line
    // does not unscramble or is no number. Whoever counts with the value must clamp it first.
    if (*value < low || *value > high) ProblemAt(line, problem::OutOfRange(name, *value, range));
    return value;
  }

  bool ScanSettings() {
    if (!Has(kSettingsLines)) {
      Problem(problem::RegistryEnds(static_cast<int>(lines_.size()), kSettingsLines));
      return false;
    }
    (void)Number(kBackupOnExitLine, problem::BackupSetting(), 0, 1, "0..1");
    scan_.diary_count = Number(kDiaryCountLine, problem::DiaryCountSetting(), 0, kMaxDiaries, "0..10");
    // A count of -1 or an unreadable one allows 0 rows here, and one above kMaxDiaries allows
    // kMaxDiaries, while diary_count keeps the value as read.
    const long long rows = scan_.diary_count ? std::clamp<long long>(*scan_.diary_count, 0, kMaxDiaries) : 0;
    (void)Number(kCurrentDiaryLine, problem::CurrentDiarySetting(), 0, rows, "0.." + std::to_string(rows));
    (void)Number(kVerifyDateLine, problem::DateCheckSetting(), 0, 1, "0..1");
    (void)Number(kGaugeThresholdLine, problem::GaugeThresholdSetting(), 0, 1000000, "0..1000000");
    (void)Text(kReserved1Line);
    (void)Text(kReserved2Line);
    return true;
  }

  void ScanRows() {
    const long long count = scan_.diary_count ? std::clamp<long long>(*scan_.diary_count, 0, kMaxDiaries) : 0;
    for (int r = 1; r <= count; ++r) {
      // ScanRow fetches its lines without asking Has, so this test of the words setting's line
      // relies on that line being the last of the row.
      if (!Has(RowLineNumber(r, kRowWordsSetting))) {
        Problem(
            problem::RegistryEnds(static_cast<int>(lines_.size()), ClosingLine(static_cast<int>(count)) - 1));
        return;
      }
      scan_.rows.push_back(ScanRow(r));
    }
    // Equal only when the count was read and needed no clamping. With any other count the place of
    // the closing line is unknown, and a check there would report a false problem.
    if (scan_.diary_count == count) ScanClosingLine(ClosingLine(static_cast<int>(count)));
  }

  // The program never reads the closing line, but a row's line where it
  // belongs means the count lost a diary, and its absence a file cut short.
  void ScanClosingLine(int line) {
    if (!Has(line)) {
      Problem(problem::ClosingLineMissing());
    } else if (Raw(line).find_first_not_of(' ') != std::string_view::npos) {
      ProblemAt(line, problem::ClosingLineNotSpaces());
    } else if (line == static_cast<int>(lines_.size()) && last_unended_) {
      // Every writer ends the closing line, so one without its end is the
      // start of a file cut short.
      ProblemAt(line, problem::ClosingLineCut());
    }
  }

  ScannedRow ScanRow(int r) {
    ScannedRow row;
    const int name_line = RowLineNumber(r, kRowFileName);
    if (auto name = Text(name_line)) {
      row.file_name = *name;
      if (!IsPlainFileName(row.file_name))
        ProblemAt(name_line, problem::RowFileNameNotPlain(r, ForOutput(*name)));
    }
    const int owner_line = RowLineNumber(r, kRowOwnerName);
    if (auto owner = Text(owner_line)) {
      row.owner_name = *owner;
      if (owner->empty()) ProblemAt(owner_line, problem::RowOwnerEmpty(r));
    }
    const int code_line = RowLineNumber(r, kRowPasswordCode);
    if (auto code = Text(code_line)) {
      row.password_code = *code;
      CheckPasswordCode(r, code_line, *code);
    }
    row.words = Number(RowLineNumber(r, kRowWordsSetting), problem::RowWordsSetting(r), kMinWords, kMaxWords,
                       "100..1875");
    return row;
  }

  // The tests are independent, so " ab" is reported both for its case and for its space. An empty
  // code passes them all, and the test for empty keeps front() and back() off an empty string.
  void CheckPasswordCode(int r, int line, const std::string& code) {
    if (code.size() > 15) ProblemAt(line, problem::RowPasswordTooLong(r, code.size()));
    if (cp1252::ToUpper(code) != code) ProblemAt(line, problem::RowPasswordNotUpper(r));
    if (!code.empty() && (code.front() == ' ' || code.back() == ' '))
      ProblemAt(line, problem::RowPasswordSpaces(r));
  }

  // Must stay declared before lines_: members are initialized in this order, and SplitLines sets
  // the flag while lines_ is built. Declared later, its own initializer would put it back to
  // false.
  bool last_unended_ = false;
  std::vector<std::string_view> lines_;
  RegistryScan scan_;
};

}  // namespace

RegistryScan ScanRegistry(std::string_view bytes) {
  return Scanner(bytes).Run();
}

bool IsPlainFileName(std::string_view name) {
  // Only the whole names "." and ".." are refused here; "..x" passes.
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name) {
    if (c == '/' || c == '\0') return false;
  }
  return true;
}

}  // namespace qb::tool
