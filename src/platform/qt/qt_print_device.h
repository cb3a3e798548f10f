#pragma once
// The printer of the entry printing over a QPrinter: lines are drawn top to
// bottom in the font set last, one page per NewPage. The printer is chosen in
// the standard print dialog (a printer, or a PDF file).

#include <QPainter>
#include <QPrinter>
#include <memory>

#include "platform/print_device.h"

class QWidget;

namespace qb {

class QtPrintDevice : public PrintDevice {
 public:
  explicit QtPrintDevice(std::unique_ptr<QPrinter> printer);
  ~QtPrintDevice() override;
  Status SetFont(const std::string& name, int points, bool bold, bool italic) override;
  Status PrintLine(std::string_view text) override;
  Status NewPage() override;
  Status EndDocument() override;
  void CancelDocument() override;

 private:
  Status Begin();
  void Abort();
  std::unique_ptr<QPrinter> printer_;
  QPainter painter_;
  QFont font_;
  double y_ = 0;
  bool begun_ = false, finished_ = false;
};

// Asks for the printer in the standard print dialog; null when cancelled.
class QtPrintDeviceSource : public PrintDeviceSource {
 public:
  explicit QtPrintDeviceSource(QWidget* parent = nullptr) : parent_(parent) {}
  std::unique_ptr<PrintDevice> Choose() override;

 private:
  QWidget* parent_;
};

}  // namespace qb
