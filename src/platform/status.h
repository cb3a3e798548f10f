#pragma once
// A small result type for everything that touches a file or the clock. The
// failure numbers are the ones the program shows in its "Error  N" titles and
// the help explains, so a Status carries exactly that number and an optional
// detail for logs and the command-line tool.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/phrase.h"

namespace qb {

namespace err {
inline constexpr int kIllegalShift = 5;  // a character the key cannot shift
// The old "type mismatch": a date text (a record's first ten characters)
// that is no date.
inline constexpr int kTypeMismatch = 13;
inline constexpr int kBadFileName = 52;
inline constexpr int kFileNotFound = 53;
inline constexpr int kFileAlreadyOpen = 55;
inline constexpr int kDeviceIO = 57;
inline constexpr int kBadRecordLength = 59;  // a length field longer than its record
inline constexpr int kDiskFull = 61;
inline constexpr int kInputPastEnd = 62;  // a record or count beyond the end of a file
// A record number below 1, or a write over the header where an entry belongs.
inline constexpr int kBadRecordNumber = 63;
inline constexpr int kPermissionDenied = 70;
inline constexpr int kDiskNotReady = 71;
inline constexpr int kPathFileAccess = 75;
inline constexpr int kPathNotFound = 76;
inline constexpr int kPrinterError = 482;  // the printer refused a page or a job
// Refused by one of the program's own rules before anything was written (a
// password code that does not match, a diary already full, no diary open):
// its Outcome names the rule for the message, and there is no old number to show.
inline constexpr int kRefused = -1;
// A diary header without any content. The reinstating window shows it as
// failure number 0, which a Status cannot carry.
inline constexpr int kEmptyHeader = -2;
}  // namespace err

// What a failure means to the person beyond its number: the same 61 is
// "Hard Drive Full" for an entry being stored and "Error  61" for the
// registry, and a refusal names the rule that refused. The data layer sets
// it where it knows which file or rule failed; each window turns it into its
// message (ui/report.h), so one failure reads the same everywhere.
enum class Outcome : unsigned char {
  kFailed,                // nothing more than its number
  kDiaryFileFailed,       // the open diary's file failed; the diary is closed, back-ups are off
  kEntryDiskFull,         // the disk filled as an entry or a header was stored; the diary stays open
  kPasswordCodeMismatch,  // the header's password code is not the registry's; the diary is closed
  kDiaryFull,             // refused: the diary counts 9999 entries
  kEntryTooLong,          // refused: the entry does not fit its record
  kRegistryIncomplete,    // refused: the registry was not read whole, so it is not rewritten
  kRegistryNotWritten,    // the registry could not be rewritten; back-ups are off
  kRegistryUnreadable,    // start-up could not read or make the registry; back-ups are off
  kRegistryDiskFull,      // start-up could not make the registry on a full disk; the program ends
};

class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  // The detail is a phrase, so the tool and the windows can say it in the
  // user's language; a plain string is its own (untranslated) phrase.
  static Status Error(int code, Phrase detail = {}) { return Status(code, std::move(detail)); }
  static Status Error(Outcome outcome, int code, Phrase detail = {}) {
    Status st(code, std::move(detail));
    st.outcome_ = outcome;
    return st;
  }

  bool ok() const { return code_ == 0; }
  int code() const { return code_; }
  const std::string& detail() const { return detail_.English(); }
  const Phrase& detail_phrase() const { return detail_; }
  bool is(int code) const { return code_ == code; }
  bool is(Outcome outcome) const { return !ok() && outcome_ == outcome; }
  Outcome outcome() const { return outcome_; }

  // The same failure, now known for what it means. An Ok stays Ok.
  Status As(Outcome outcome) && {
    if (!ok()) outcome_ = outcome;
    return std::move(*this);
  }
  Status As(Outcome outcome) const& { return Status(*this).As(outcome); }

  // This Status, after the failures of steps the operation went on past
  // (a registry that could not be rewritten once the diary file had
  // changed): they are reported first, in the order they happened, and
  // even when this Status is Ok.
  Status After(const Status& earlier) && {
    std::vector<Status> all = earlier.earlier_;
    if (!earlier.ok()) {
      Status alone = earlier;
      alone.earlier_.clear();
      all.push_back(std::move(alone));
    }
    all.insert(all.end(), earlier_.begin(), earlier_.end());
    earlier_ = std::move(all);
    return std::move(*this);
  }
  const std::vector<Status>& earlier() const { return earlier_; }
  // Ok, and nothing gone past on the way.
  bool clean() const { return ok() && earlier_.empty(); }

 private:
  Status(int code, Phrase detail) : code_(code == 0 ? err::kDeviceIO : code), detail_(std::move(detail)) {}
  int code_ = 0;
  Outcome outcome_ = Outcome::kFailed;
  Phrase detail_;
  std::vector<Status> earlier_;
};

// Ends the program: a caller took the value of a failed Result.
[[noreturn]] void ValueOfFailure(const Status& failure);

// A value or the failure that kept it from being made. Like Status it must
// not be ignored; the value is there only when ok(). Taking the value of a
// failure is a fault of the caller, and ends the program with the failure's
// number rather than going on with a made-up value.
template <typename T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}  // NOLINT: a value is a success
  Result(Status failure) : status_(std::move(failure)) {
    if (status_.ok()) status_ = Status::Error(err::kDeviceIO, "a failure without a number");
  }

  bool ok() const { return status_.ok(); }
  const Status& status() const { return status_; }
  int code() const { return status_.code(); }
  const T& value() const& { return Checked(); }
  T& value() & { return Checked(); }
  T&& value() && { return std::move(Checked()); }
  const T* operator->() const { return &Checked(); }
  const T& operator*() const { return Checked(); }
  // The value, or `fallback` for a failure: for callers whose next step is
  // the same either way.
  T value_or(T fallback) const { return ok() ? *value_ : std::move(fallback); }

 private:
  T& Checked() {
    if (!value_) ValueOfFailure(status_);
    return *value_;
  }
  const T& Checked() const {
    if (!value_) ValueOfFailure(status_);
    return *value_;
  }
  Status status_;
  std::optional<T> value_;
};

// For removing a file of our own that has done its work (a temporary file
// after a failure, a change note, a draft): a removal that fails leaves a
// file that no reader takes for a diary or a registry, and the outcome of
// the operation stands either way, so there is nothing to report.
inline void LeftoverMayStay(const Status&) {}

// For putting back what a failed step changed, on a path that then returns
// that step's failure: the first failure is the one the caller reports,
// whether or not the putting back worked.
inline void UndoAfterFailure(const Status&) {}

// Maps an errno value to the failure number the program reports.
int ErrorNumberFromErrno(int e);

}  // namespace qb
