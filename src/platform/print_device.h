#pragma once
// A printer with text lines, as the entry printing uses it. The program's
// device draws on a QPrinter chosen in the standard print dialog (a printer
// or a PDF file); tests use the recording one, which keeps every page and
// line and can be told to fail. Texts are Windows-1252 bytes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace qb {

class PrintDevice {
 public:
  virtual ~PrintDevice() = default;
  virtual Status SetFont(const std::string& name, int points, bool bold, bool italic) = 0;
  // Prints `text` as one line and moves to the next one.
  virtual Status PrintLine(std::string_view text) = 0;
  virtual Status NewPage() = 0;
  // Sends the document to the printer (or finishes the file).
  virtual Status EndDocument() = 0;
  // Throws the document away; nothing of it is printed.
  virtual void CancelDocument() = 0;
};

// Where a print job gets its device: the program asks the user in the print
// dialog; null means the user cancelled, which prints nothing and is no
// failure.
class PrintDeviceSource {
 public:
  virtual ~PrintDeviceSource() = default;
  virtual std::unique_ptr<PrintDevice> Choose() = 0;
};

// Keeps what was printed: pages of lines, the fonts set, and how the
// document ended. `fail_line` > 0 makes that (1-based) PrintLine call fail
// with `fail_code`; `fail_end` makes EndDocument fail.
class RecordingPrintDevice : public PrintDevice {
 public:
  Status SetFont(const std::string& name, int points, bool bold, bool italic) override {
    fonts.push_back(name + " " + std::to_string(points) + (bold ? " bold" : "") + (italic ? " italic" : ""));
    return Status::Ok();
  }
  Status PrintLine(std::string_view text) override {
    if (fail_line > 0 && ++lines_printed == fail_line) return Status::Error(fail_code, "printer failure");
    if (pages.empty()) pages.emplace_back();
    pages.back().emplace_back(text);
    return Status::Ok();
  }
  Status NewPage() override {
    if (pages.empty()) pages.emplace_back();
    pages.emplace_back();
    return Status::Ok();
  }
  Status EndDocument() override {
    if (fail_end) return Status::Error(fail_code, "printer failure");
    ended = true;
    return Status::Ok();
  }
  void CancelDocument() override { cancelled = true; }

  std::vector<std::vector<std::string>> pages;
  std::vector<std::string> fonts;
  bool ended = false, cancelled = false;
  int fail_line = 0;
  bool fail_end = false;
  int fail_code = err::kPrinterError;

 private:
  int lines_printed = 0;
};

// A source whose jobs all print on its one recording device, or that
// reports a cancelled print dialog when `cancel` is set.
class RecordingPrintSource : public PrintDeviceSource {
 public:
  std::unique_ptr<PrintDevice> Choose() override;
  RecordingPrintDevice device;
  bool cancel = false;
  int chosen = 0;  // how often a device was asked for
};

}  // namespace qb
