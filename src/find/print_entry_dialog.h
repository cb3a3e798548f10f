#pragma once
// frmPrintEntry: the "Print Entry" dialog of the main window's menu. It
// prints the current entry as last recorded, or every entry between two
// dates, through frmPrintEntries.

#include <QDialog>

#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qb {

struct PrintJob;

class PrintEntryDialog : public QDialog, public Activatable {
 public:
  explicit PrintEntryDialog(AppContext& ctx, QWidget* parent = nullptr);
  void activate() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void onOptPrintCurrEntryClicked();
  void onOptPrintToFromClicked();
  void onCmdPrintOKClicked();
  void printDateRange();
  void printCurrentEntry();
  void runJob(const PrintJob& job);

  AppContext& ctx_;
  QRadioButton* currentEntryOption_ = nullptr;
  QRadioButton* dateRangeOption_ = nullptr;
  QLabel* fromLabel_ = nullptr;
  QLineEdit* printFromEdit_ = nullptr;
  QLabel* toLabel_ = nullptr;
  QLineEdit* printToEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace qb
