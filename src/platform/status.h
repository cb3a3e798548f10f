#pragma once
// A small result type for everything that touches a file or the clock. The
// failure numbers are the ones the program shows in its "Error  N" titles and
// the help explains, so a Status carries exactly that number and an optional
// detail for logs and the command-line tool.

#include <optional>
#include <string>
#include <utility>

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
// the operation has shown its message, and there is no old number to show.
inline constexpr int kRefused = -1;
// A diary header without any content. The reinstating window shows it as
// failure number 0, which a Status cannot carry.
inline constexpr int kEmptyHeader = -2;
}  // namespace err

class [[nodiscard]] Status {
 public:
  Status() = default;
  static Status Ok() { return Status(); }
  static Status Error(int code, std::string detail = {}) { return Status(code, std::move(detail)); }

  bool ok() const { return code_ == 0; }
  int code() const { return code_; }
  const std::string& detail() const { return detail_; }
  bool is(int code) const { return code_ == code; }

 private:
  Status(int code, std::string detail)
      : code_(code == 0 ? err::kDeviceIO : code), detail_(std::move(detail)) {}
  int code_ = 0;
  std::string detail_;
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

// For a caller whose next step is the same whatever the outcome, because the
// operation has shown its own failure and left the state to match (a closed
// diary, back-ups switched off). Says so where the reader of the call sees it.
inline void AlreadyReported(const Status&) {}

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
