/*
 * Runs one print job from start to end inside activate(): choose a device, lay out the entries
 * through EntryPrinter, then end the document. Two flags filled by printEntries sort the failures,
 * since a failed layout and a failed read or send get different messages. Both kinds close the
 * diary, while a cancelled printer choice leaves it open.
 */
#include "find/print_job_dialog.h"

#include <QDate>
#include <QLabel>
#include <QLocale>

#include "data/failure.h"
#include "data/print_layout.h"
#include "find/print_messages.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_print_device.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"

namespace qb {

namespace {

constexpr int kWidth = 3600;
constexpr int kHeight = 1095;

}  // namespace

// Text that does not parse as a diary date comes back unchanged, so a damaged date still prints.
std::string PrintLongDate(const std::string& diary_date) {
  const auto d = ParseDiaryDate(diary_date);
  if (!d) return diary_date;
  return FromQString(QLocale().toString(QDate(d->year, d->month, d->day), QLocale::LongFormat));
}

PrintEntriesDialog::PrintEntriesDialog(AppContext& ctx, PrintJob job, QWidget* parent)
    : QDialog(parent), ctx_(ctx), job_(std::move(job)) {
  setObjectName(QStringLiteral("frmPrintEntries"));
  setWindowTitle(Translated(find::msg::print::kPrintingCaption));
  setModal(true);
  printingLabel_ = MakeLabel(this, "lblPrinting", find::msg::print::kPrinting);
  printingLabel_->setAlignment(Qt::AlignCenter);
  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(printingLabel_, 120, 360, kWidth - 240, 315);
}

void PrintEntriesDialog::activate() {
  // Set before the printer is chosen, so that a further activation, during or after the job, can't
  // start it again.
  if (done_) return;
  done_ = true;
  // Paints at once, because the work below keeps control until the job is over.
  repaint();

  QtPrintDeviceSource dialog_source(this);
  PrintDeviceSource* source = ctx_.printers != nullptr ? ctx_.printers : &dialog_source;
  std::unique_ptr<PrintDevice> device = source->Choose();
  if (!device) {
    // The print dialog was cancelled: nothing to print, nothing failed.
    hide();
    reject();
    return;
  }

  bool routine_failed = false, job_started = false;
  Status s = printEntries(*device, &routine_failed, &job_started);
  if (routine_failed) {
    device->CancelDocument();
    closeDiaryAfter(find::msg::print::CantPrint());
    return;
  }
  if (s.ok()) s = device->EndDocument();
  if (!s.ok()) {
    // A read can fail before any page was begun; then there is no document to cancel.
    if (job_started) device->CancelDocument();
    closeDiaryAfter(find::msg::print::PrintFailed(s.code()));
    return;
  }
  hide();
  accept();
}

Status PrintEntriesDialog::printEntries(PrintDevice& device, bool* routine_failed, bool* job_started) {
  OpenDiaryState& st = ctx_.state;
  const std::string owner = st.CurrentDiary >= 1 && st.CurrentDiary <= kMaxDiaries
                                ? st.Row(st.CurrentDiary).OwnerName
                                : std::string();
  EntryPrinter printer(device, owner, st.Font.Name, PrintLongDate);
  printer.SetHeader(FromQString(Translated(PrintPageHeader(owner))));
  // Only PrintEntry raises routine_failed. An error in reading a record leaves it false and so
  // reaches the user with its code.
  auto print = [&](const std::string& text) {
    Status s = printer.PrintEntry(text);
    *job_started = printer.job_started();
    if (!s.ok()) *routine_failed = true;
    return s;
  };
  if (job_.mode == PrintJob::kCurrentEntry) return print(job_.record_text);

  if (job_.mode == PrintJob::kSearchMatches) return ForEachRecord(ctx_.env(), st, job_.records, print);
  const auto from = ParseUserDate(job_.from);
  const auto to = ParseUserDate(job_.to);
  if (!from || !to) return Status::Error(err::kTypeMismatch, "the date range is not a pair of dates");
  return ForEachEntryInRange(ctx_.env(), st, *from, *to, print);
}

// The message is shown while the diary is still open; its state is closed only after that, and
// reject() comes last.
void PrintEntriesDialog::closeDiaryAfter(const Message& m) {
  hide();
  ctx_.messages().show(m);
  CloseDiaryState(ctx_.state);
  reject();
}

}  // namespace qb
