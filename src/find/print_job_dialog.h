#pragma once
// frmPrintEntries: the "Printing..." window. When it is activated it asks for
// the printer (the standard print dialog; cancelling it prints nothing), lays
// out the entries of its job with the entry print routine, sends the document
// and closes itself. A failure closes the diary, as a precaution, with its
// message.

#include <QDialog>
#include <string>
#include <vector>

#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QLabel;

namespace qb {

// What one print job prints (the print mode and what it needs).
struct PrintJob {
  enum Mode { kDateRange = 0, kCurrentEntry = 1, kSearchMatches = 2 };
  Mode mode = kCurrentEntry;
  std::string record_text;   // kCurrentEntry: date "mm-dd-yyyy" + entry text
  std::string from, to;      // kDateRange: the dates as typed, From not after To
  std::vector<int> records;  // kSearchMatches: the ticked records, in list order
};

// The system's long date form of a "mm-dd-yyyy" date, as the date line shows it.
std::string PrintLongDate(const std::string& diary_date);

class PrintEntriesDialog : public QDialog, public Activatable {
 public:
  PrintEntriesDialog(AppContext& ctx, PrintJob job, QWidget* parent = nullptr);
  void activate() override;

 private:
  Status printEntries(PrintDevice& device, bool* routine_failed, bool* job_started);
  void closeDiaryAfter(const Message& m);

  AppContext& ctx_;
  PrintJob job_;
  QLabel* printingLabel_ = nullptr;
  bool done_ = false;
};

}  // namespace qb
