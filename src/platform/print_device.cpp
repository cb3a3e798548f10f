#include "platform/print_device.h"

namespace qb {

namespace {

// Hands every call on to a device the source keeps, so that a test can look
// at what was printed after the job has let go of its device.
class ForwardingDevice : public PrintDevice {
 public:
  explicit ForwardingDevice(PrintDevice& to) : to_(to) {}
  Status SetFont(const std::string& name, int points, bool bold, bool italic) override {
    return to_.SetFont(name, points, bold, italic);
  }
  Status PrintLine(std::string_view text) override { return to_.PrintLine(text); }
  Status NewPage() override { return to_.NewPage(); }
  Status EndDocument() override { return to_.EndDocument(); }
  void CancelDocument() override { to_.CancelDocument(); }

 private:
  PrintDevice& to_;
};

}  // namespace

std::unique_ptr<PrintDevice> RecordingPrintSource::Choose() {
  ++chosen;
  if (cancel) return nullptr;
  return std::make_unique<ForwardingDevice>(device);
}

}  // namespace qb
