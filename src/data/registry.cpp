#include "data/registry.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

#include "data/diary_file.h"
#include "data/registry_layout.h"
#include "data/scramble.h"
#include "platform/message_service.h"  // SignedNumber
#include "platform/numbers.h"

namespace qb {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Key values beyond this shift every character out of range whatever their
// exact size, so clamping them changes nothing but keeps the arithmetic safe.
constexpr double kKeyMagnitudeLimit = 1e6;
// Every key ever made has values 1 to 10. Another value is damage, and using
// it would be worse than refusing: scrambling with it can make a CR or LF
// inside a line, so the next rewrite would leave a registry whose rows no
// longer line up.
constexpr int kLowestKeyValue = 1;
constexpr int kHighestKeyValue = 10;

int ToInt(double v, double limit = 2147483647.0) {
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::round(v), -limit, limit));
}

// Writes the lines in file order; each names the line it writes, so the
// order reads against registry_layout.h.
class LineWriter {
 public:
  explicit LineWriter(std::string* out) : out_(out) {}
  void Plain(int line, std::string_view text) {
    assert(line == written_ + 1);
    out_->append(text);
    out_->append(kLineEnd);
    written_ = line;
  }
  Status Scrambled(int line, const ScrambleKeyValues& key, std::string_view value) {
    std::string text(value);
    Status s = ScrambleText(key, true, text);
    if (s.ok()) Plain(line, text);
    return s;
  }

 private:
  std::string* out_;
  int written_ = 0;
};

class LineReader {
 public:
  explicit LineReader(std::string_view bytes) : bytes_(bytes) {}
  // Line n (after the lines before it) without its end; 62 when the file
  // has no more lines, or ends inside this one: every line the reader needs
  // is followed by at least the final line of spaces, so a line without its
  // end is a cut one and its value (" 5" of " 500") is not to be trusted.
  Status Line(int n, std::string* line) {
    assert(n > number_);
    while (number_ < n - 1) {
      Status s = Next(line);
      if (!s.ok()) return s;
    }
    return Next(line);
  }
  Status Unscrambled(int n, const ScrambleKeyValues& key, std::string* value) {
    Status s = Line(n, value);
    if (s.ok()) s = ScrambleText(key, false, *value);
    return s;
  }
  Status Number(int n, const ScrambleKeyValues& key, int* value) {
    std::string text;
    Status s = Unscrambled(n, key, &text);
    if (s.ok()) *value = ToInt(LeadingNumber(text));
    return s;
  }

 private:
  Status Next(std::string* line) {
    if (pos_ >= bytes_.size())
      return Status::Error(err::kInputPastEnd, "registry ends at line " + std::to_string(number_));
    const size_t end = bytes_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos)
      return Status::Error(err::kInputPastEnd, "registry ends inside line " + std::to_string(number_ + 1));
    line->assign(bytes_.substr(pos_, end - pos_));
    pos_ = end;
    if (pos_ < bytes_.size()) {
      const bool cr = bytes_[pos_++] == '\r';
      if (cr && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
    }
    ++number_;
    return Status::Ok();
  }

  std::string_view bytes_;
  size_t pos_ = 0;
  int number_ = 0;
};

// The values of lines 21-25, in line order.
struct Settings {
  std::string backup_on_exit, diary_count, current_diary, verify_date, gauge_threshold;
};

Status EncodeSettingsAndKey(const ScrambleKeyValues& key, const Settings& settings,
                            std::string_view reserved1, std::string_view reserved2, LineWriter& w) {
  using namespace registry;
  for (int i = 0; i < kKeyLength; ++i)
    w.Plain(kFirstKeyLine + i,
            SignedNumber(static_cast<long long>(key[static_cast<size_t>(i)]) * kKeyStorageFactor));
  Status s = w.Scrambled(kBackupOnExitLine, key, settings.backup_on_exit);
  if (s.ok()) s = w.Scrambled(kDiaryCountLine, key, settings.diary_count);
  if (s.ok()) s = w.Scrambled(kCurrentDiaryLine, key, settings.current_diary);
  if (s.ok()) s = w.Scrambled(kVerifyDateLine, key, settings.verify_date);
  if (s.ok()) s = w.Scrambled(kGaugeThresholdLine, key, settings.gauge_threshold);
  if (s.ok()) s = w.Scrambled(kReserved1Line, key, reserved1);
  if (s.ok()) s = w.Scrambled(kReserved2Line, key, reserved2);
  return s;
}

bool IsMissing(const Status& s) {
  return s.is(err::kFileNotFound) || s.is(err::kPathNotFound);
}

// Disk full ends the program (the registry cannot be kept); anything else
// lets start-up go on without back-ups.
RegistryRead LoadFailure(OpenDiaryState& s, Status st) {
  if (st.is(err::kDiskFull)) return {RegistryLoad::kEndProcess, std::move(st).As(Outcome::kRegistryDiskFull)};
  s.BackupOnExit = 0;
  s.RegistryComplete = false;
  return {RegistryLoad::kFailed, std::move(st).As(Outcome::kRegistryUnreadable)};
}

unsigned long long ClockSeed() {
  const auto wall = std::chrono::system_clock::now().time_since_epoch().count();
  const auto steady = std::chrono::steady_clock::now().time_since_epoch().count();
  return static_cast<unsigned long long>(wall) ^ (static_cast<unsigned long long>(steady) << 17);
}

}  // namespace

Result<std::string> EncodeRegistry(const Registry& values, int final_spaces) {
  using namespace registry;
  if (values.DiaryCount < 0 || values.DiaryCount > kMaxDiaries)
    return Status::Error(err::kInputPastEnd,
                         "diary count " + std::to_string(values.DiaryCount) + " out of range");
  std::string bytes;
  LineWriter w(&bytes);
  const Settings settings = {SignedNumber(values.BackupOnExit), SignedNumber(values.DiaryCount),
                             SignedNumber(values.CurrentDiary), SignedNumber(values.VerifyDateAtStartup),
                             SignedNumber(values.GaugeThresholdWords)};
  Status st = EncodeSettingsAndKey(values.ScrambleKey, settings, values.Reserved1, values.Reserved2, w);
  for (int r = 1; st.ok() && r <= values.DiaryCount; ++r) {
    const RegistryRow& row = values.Row(r);
    st = w.Scrambled(RowLineNumber(r, kRowFileName), values.ScrambleKey, row.DiaryFileName);
    if (st.ok()) st = w.Scrambled(RowLineNumber(r, kRowOwnerName), values.ScrambleKey, row.OwnerName);
    if (st.ok()) st = w.Scrambled(RowLineNumber(r, kRowPasswordCode), values.ScrambleKey, row.PasswordCode);
    if (st.ok())
      st =
          w.Scrambled(RowLineNumber(r, kRowWordsSetting), values.ScrambleKey, SignedNumber(row.WordsSetting));
  }
  if (!st.ok()) return st;
  w.Plain(ClosingLine(values.DiaryCount), std::string(static_cast<size_t>(std::max(final_spaces, 0)), ' '));
  return bytes;
}

Status DecodeRegistry(std::string_view bytes, Registry* values) {
  using namespace registry;
  LineReader in(bytes);
  std::string line;
  for (int i = 0; i < kKeyLength; ++i) {
    Status st = in.Line(kFirstKeyLine + i, &line);
    if (!st.ok()) return st;
    values->ScrambleKey[static_cast<size_t>(i)] =
        ToInt(LeadingNumber(line) / kKeyStorageFactor, kKeyMagnitudeLimit);
  }
  for (int i = 0; i < kKeyLength; ++i) {
    const int k = values->ScrambleKey[static_cast<size_t>(i)];
    if (k < kLowestKeyValue || k > kHighestKeyValue)
      return Status::Error(err::kIllegalShift, "key value " + std::to_string(i + 1) + " is " +
                                                   std::to_string(k) + ", not 1 to 10");
  }
  const ScrambleKeyValues& key = values->ScrambleKey;
  int count = 0;
  Status st = in.Number(kBackupOnExitLine, key, &values->BackupOnExit);
  if (st.ok()) st = in.Number(kDiaryCountLine, key, &count);
  if (st.ok() && (count < 0 || count > kMaxDiaries))
    st = Status::Error(err::kInputPastEnd, "registry lists " + std::to_string(count) + " diaries");
  if (!st.ok()) return st;
  values->DiaryCount = count;
  st = in.Number(kCurrentDiaryLine, key, &values->CurrentDiary);
  if (st.ok()) st = in.Number(kVerifyDateLine, key, &values->VerifyDateAtStartup);
  if (st.ok()) st = in.Number(kGaugeThresholdLine, key, &values->GaugeThresholdWords);
  if (st.ok()) st = in.Unscrambled(kReserved1Line, key, &values->Reserved1);
  if (st.ok()) st = in.Unscrambled(kReserved2Line, key, &values->Reserved2);
  for (int r = 1; st.ok() && r <= count; ++r) {
    RegistryRow& row = values->Row(r);
    st = in.Unscrambled(RowLineNumber(r, kRowFileName), key, &row.DiaryFileName);
    if (st.ok()) st = in.Unscrambled(RowLineNumber(r, kRowOwnerName), key, &row.OwnerName);
    if (st.ok()) st = in.Unscrambled(RowLineNumber(r, kRowPasswordCode), key, &row.PasswordCode);
    if (st.ok()) st = in.Number(RowLineNumber(r, kRowWordsSetting), key, &row.WordsSetting);
  }
  return st;
}

Result<std::string> EncodeKeyDisk(const std::array<int, kKeyLength>& key) {
  // The key disk carries its settings without the sign blank, except the
  // gauge threshold, in the form every installation's key disk reader
  // expects; they read back as the same numbers.
  const Settings settings = {"1", "0", "0", "0", " 500"};
  std::string bytes;
  LineWriter w(&bytes);
  Status s = EncodeSettingsAndKey(key, settings, kReserved1Initial, kReserved2Initial, w);
  if (!s.ok()) return s;
  w.Plain(registry::ClosingLine(0), std::string(kKeyDiskFinalSpaces, ' '));
  return bytes;
}

std::array<int, kKeyLength> NewScrambleKey(unsigned long long seed) {
  std::mt19937_64 gen(seed);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  std::array<int, kKeyLength> key{};
  for (int& k : key) k = std::clamp(static_cast<int>(10 * unit(gen)) + 1, 1, 10);
  return key;
}

RegistryRead ReadRegistry(OpenDiaryState& s, Services& svc) {
  std::string bytes;
  Status st = ReadFilePrefix(*svc.env, s.RegistryPath(), kMaxRegistryBytes, &bytes);
  if (IsMissing(st)) return CreateRegistry(s, svc);
  if (st.ok()) st = DecodeRegistry(bytes, &s);
  if (!st.ok()) return LoadFailure(s, std::move(st));
  s.RegistryComplete = true;
  return {RegistryLoad::kRead, Status::Ok()};
}

RegistryRead CreateRegistry(OpenDiaryState& s, Services& svc) {
  s.ScrambleKey = NewScrambleKey(ClockSeed());
  s.BackupOnExit = 1;
  s.DiaryCount = 0;
  s.CurrentDiary = 0;
  s.VerifyDateAtStartup = 0;
  s.GaugeThresholdWords = 500;
  s.Reserved1 = std::string(kReserved1Initial);
  s.Reserved2 = std::string(kReserved2Initial);
  s.FirstRun = true;
  const Result<std::string> bytes = EncodeRegistry(s, kCreatedFinalSpaces);
  // Written like every rewrite: a failure leaves no torn file behind, so
  // there is never a half-made registry to delete.
  Status st = bytes.ok() ? WriteFileAtomically(*svc.env, s.RegistryPath(), *bytes) : bytes.status();
  if (!st.ok()) return LoadFailure(s, std::move(st));
  s.RegistryComplete = true;
  return {RegistryLoad::kCreated, Status::Ok()};
}

Status RegistryWritable(const OpenDiaryState& s) {
  if (s.RegistryComplete) return Status::Ok();
  return Status::Error(Outcome::kRegistryIncomplete, err::kRefused, "the registry was not read whole");
}

Status WriteRegistry(OpenDiaryState& s, Services& svc) {
  // The windows ask before they change anything; this is the last guard,
  // for a writer that forgot to.
  if (Status writable = RegistryWritable(s); !writable.ok()) return writable;
  const Result<std::string> bytes = EncodeRegistry(s, RewrittenFinalSpaces(s.DiaryCount));
  Status st = bytes.ok() ? WriteFileAtomically(*svc.env, s.RegistryPath(), *bytes) : bytes.status();
  if (st.ok()) return st;
  s.BackupOnExit = 0;
  return std::move(st).As(Outcome::kRegistryNotWritten);
}

}  // namespace qb
