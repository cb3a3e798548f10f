#include "platform/qt/qt_print_device.h"

#include <QFontMetricsF>
#include <QPrintDialog>

#include "platform/qt/qt_text.h"

namespace qb {

namespace {

// The layout counts 55 lines a page; the line height leaves room for them
// whatever the paper.
constexpr int kPageLines = 55;

Status PrinterFailure(const char* what) {
  return Status::Error(err::kPrinterError, what);
}

// Printed text is laid out letter by letter, without the font's shaping: a
// ligature would put one glyph for "ffi" into the PDF, and text copied out of
// it ("oﬃce") could no longer be searched as it was typed.
QFont PrintFont(const QString& name, int points, bool bold, bool italic) {
  QFont font(name, points, bold ? QFont::Bold : QFont::Normal, italic);
  font.setStyleStrategy(QFont::PreferNoShaping);
  return font;
}

}  // namespace

QtPrintDevice::QtPrintDevice(std::unique_ptr<QPrinter> printer)
    : printer_(std::move(printer)), font_(PrintFont(QStringLiteral("Sans Serif"), 11, false, false)) {}

QtPrintDevice::~QtPrintDevice() {
  // A document neither ended nor cancelled is not sent half done.
  if (begun_ && !finished_) Abort();
}

Status QtPrintDevice::Begin() {
  if (begun_) return Status::Ok();
  if (!painter_.begin(printer_.get())) return PrinterFailure("the printer cannot be opened");
  begun_ = true;
  painter_.setFont(font_);
  y_ = 0;
  return Status::Ok();
}

Status QtPrintDevice::SetFont(const std::string& name, int points, bool bold, bool italic) {
  font_ = PrintFont(ToQString(name), points, bold, italic);
  if (begun_) painter_.setFont(font_);
  return Status::Ok();
}

Status QtPrintDevice::PrintLine(std::string_view text) {
  Status s = Begin();
  if (!s.ok()) return s;
  const QRectF page = printer_->pageLayout().paintRectPixels(printer_->resolution());
  const QFontMetricsF metrics(painter_.font(), printer_.get());
  const double height = std::min(metrics.lineSpacing(), page.height() / kPageLines);
  const QString line = ToQString(std::string(text));
  const double advance = metrics.horizontalAdvance(line);
  if (advance > page.width() && advance > 0) {
    // 78 wide letters without a space are wider than a page at 11 points:
    // such a line is narrowed to fit rather than run off the paper's edge.
    painter_.save();
    painter_.translate(0, y_ + metrics.ascent());
    painter_.scale(page.width() / advance, 1.0);
    painter_.drawText(QPointF(0, 0), line);
    painter_.restore();
  } else {
    painter_.drawText(QPointF(0, y_ + metrics.ascent()), line);
  }
  y_ += height;
  return Status::Ok();
}

Status QtPrintDevice::NewPage() {
  Status s = Begin();
  if (!s.ok()) return s;
  if (!printer_->newPage()) return PrinterFailure("the printer cannot start a new page");
  y_ = 0;
  return Status::Ok();
}

Status QtPrintDevice::EndDocument() {
  if (!begun_) {
    finished_ = true;
    return Status::Ok();
  }
  finished_ = true;
  if (!painter_.end()) return PrinterFailure("the document could not be sent to the printer");
  return Status::Ok();
}

void QtPrintDevice::CancelDocument() {
  Abort();
}

void QtPrintDevice::Abort() {
  finished_ = true;
  if (!begun_) return;
  printer_->abort();
  if (painter_.isActive()) painter_.end();
}

std::unique_ptr<PrintDevice> QtPrintDeviceSource::Choose() {
  auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
  // Margins a reader expects of a printed page; the dialog may change them.
  printer->setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
  QPrintDialog dialog(printer.get(), parent_);
  if (dialog.exec() != QDialog::Accepted) return nullptr;
  return std::make_unique<QtPrintDevice>(std::move(printer));
}

}  // namespace qb
