/*
 * Lets the user choose between the current entry and a range of dates, and turns that choice into
 * a PrintJob for PrintEntriesDialog. The option buttons hold the choice: they decide whether the
 * date boxes take input and which of the two print paths the Print button follows. Each path
 * checks its input first and leaves the dialog open if that fails; otherwise both end in runJob,
 * which closes the dialog.
 */
#include "find/print_entry_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "find/print_job_dialog.h"
#include "find/print_messages.h"
#include "platform/date.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/date_range_form.h"
#include "ui/next_field.h"

namespace qb {

namespace {

// The dialog's layout, in twips.
constexpr int kWidth = 4335;
constexpr int kHeight = 2610;
constexpr int kDateBoxWidth = 1215;
constexpr int kButtonWidth = twips::kWideButtonWidth;
constexpr int kButtonHeight = twips::kButtonHeight;

}  // namespace

PrintEntryDialog::PrintEntryDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmPrintEntry"));
  setWindowTitle(Translated(find::msg::print::kCaption));
  setModal(true);
  buildControls();
}

void PrintEntryDialog::buildControls() {
  currentEntryOption_ = MakeOption(this, "optPrintCurrEntry", find::msg::print::kCurrentEntry);
  // Checking the button from code does not emit clicked, so onOptPrintCurrEntryClicked does not
  // run here; activate() is what first disables the date boxes.
  currentEntryOption_->setChecked(true);
  dateRangeOption_ = MakeOption(this, "optPrintToFrom", find::msg::print::kFromTo);
  fromLabel_ = MakeLabel(this, "lblFrom", find::msg::print::kFrom);
  printFromEdit_ = new QLineEdit(this);
  printFromEdit_->setObjectName(QStringLiteral("txtPrintFrom"));
  ShowDateFormat(printFromEdit_);
  toLabel_ = MakeLabel(this, "lblTo", find::msg::print::kTo);
  printToEdit_ = new QLineEdit(this);
  printToEdit_->setObjectName(QStringLiteral("txtPrintTo"));
  ShowDateFormat(printToEdit_);
  LabelFor(fromLabel_, printFromEdit_);
  LabelFor(toLabel_, printToEdit_);
  okButton_ = MakeButton(this, "cmdPrintOK", find::msg::print::kPrint);
  cancelButton_ = MakeButton(this, "cmdPrintCancel", find::msg::print::kCancel);
  for (QWidget* w :
       std::initializer_list<QWidget*>{currentEntryOption_, dateRangeOption_, printFromEdit_, printToEdit_})
    w->installEventFilter(this);

  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(currentEntryOption_, 240, 180, 3855, 285);
  PlaceTwips(dateRangeOption_, 240, 540, 3855, 285);
  PlaceTwips(fromLabel_, 480, 990, 600, 255);
  PlaceTwips(printFromEdit_, 1080, 945, kDateBoxWidth, 315);
  PlaceTwips(toLabel_, 2415, 990, 450, 255);
  PlaceTwips(printToEdit_, 2880, 945, kDateBoxWidth, 315);
  PlaceTwips(okButton_, 720, 1680, kButtonWidth, kButtonHeight);
  PlaceTwips(cancelButton_, 2400, 1680, kButtonWidth, kButtonHeight);
  setTabOrder(currentEntryOption_, dateRangeOption_);
  setTabOrder(dateRangeOption_, printFromEdit_);
  setTabOrder(printFromEdit_, printToEdit_);
  setTabOrder(printToEdit_, okButton_);
  setTabOrder(okButton_, cancelButton_);

  connect(currentEntryOption_, &QRadioButton::clicked, this, [this] { onOptPrintCurrEntryClicked(); });
  connect(dateRangeOption_, &QRadioButton::clicked, this, [this] { onOptPrintToFromClicked(); });
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdPrintOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { reject(); });
}

// The state of the boxes is derived from the option buttons each time, so a repeated activation
// keeps the user's choice and typed dates.
void PrintEntryDialog::activate() {
  printFromEdit_->setEnabled(dateRangeOption_->isChecked());
  printToEdit_->setEnabled(dateRangeOption_->isChecked());
  (dateRangeOption_->isChecked() ? dateRangeOption_ : currentEntryOption_)->setFocus();
}

// Besides being disabled the boxes are emptied, so a range typed earlier is gone when the user
// switches back to it.
void PrintEntryDialog::onOptPrintCurrEntryClicked() {
  for (QLineEdit* box : {printFromEdit_, printToEdit_}) {
    box->clear();
    box->setEnabled(false);
  }
}

void PrintEntryDialog::onOptPrintToFromClicked() {
  printFromEdit_->setEnabled(true);
  printToEdit_->setEnabled(true);
  printFromEdit_->setFocus();
}

// Sees the keys of both options and both date boxes before they do. Returning true uses the key
// up; whatever is not handled here goes on to QDialog.
bool PrintEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == currentEntryOption_ || watched == dateRangeOption_) && IsOptionStepKey(event)) {
    // The arrow keys choose the other option the way a click does, focus and all.
    QRadioButton* other = watched == currentEntryOption_ ? dateRangeOption_ : currentEntryOption_;
    // Focus has to move before the click: choosing the range runs onOptPrintToFromClicked, which
    // passes the focus on to the From box, and a later setFocus would take it back.
    other->setFocus();
    other->click();
    return true;
  }
  if (IsEnterKey(event)) {
    // Enter moves on; it never prints by itself.
    if (watched == printFromEdit_ || watched == printToEdit_) {
      // The key stops here, so it does not travel on to the dialog, where Enter would press the
      // default button.
      MoveToNextField(static_cast<QWidget*>(watched));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void PrintEntryDialog::onCmdPrintOKClicked() {
  if (dateRangeOption_->isChecked()) {
    printDateRange();
  } else {
    printCurrentEntry();
  }
}

// ReadDateRange gets the boxes and the two message builders, and an empty result ends the attempt
// with nothing printed. The texts are copied only after it has accepted them, because printEntries
// parses them again and treats an unreadable date as a failure that closes the diary.
void PrintEntryDialog::printDateRange() {
  DateRangeForm form;
  form.from = printFromEdit_;
  form.to = printToEdit_;
  form.invalid = find::msg::print::InvalidDate;
  form.outside = find::msg::print::InvalidDateRange;
  if (!ReadDateRange(ctx_, form)) return;
  // The job takes the boxes' texts as typed, From first.
  PrintJob job;
  job.mode = PrintJob::kDateRange;
  job.from = FromQString(printFromEdit_->text());
  job.to = FromQString(printToEdit_->text());
  runJob(job);
}

void PrintEntryDialog::printCurrentEntry() {
  // The entry as last recorded: what the editor holds beyond it is not printed.
  if (ctx_.state.EntryText.empty()) {
    ctx_.messages().show(find::msg::print::EntryBlank());
    cancelButton_->setFocus();
    return;
  }
  PrintJob job;
  job.mode = PrintJob::kCurrentEntry;
  // The record is put together as date plus text, the form PrintJob asks for. A date that can't be
  // parsed goes in as it is stored instead of stopping the print.
  const auto date = ParseDiaryDate(ctx_.state.EntryDate);
  job.record_text = (date ? FormatDiaryDate(*date) : ctx_.state.EntryDate) + ctx_.state.EntryText;
  runJob(job);
}

// This dialog is hidden while the job runs, so the printing window gets this dialog's parent as
// its own. accept() follows whatever the outcome: a cancelled printer choice or a failed print
// closes this dialog too.
void PrintEntryDialog::runJob(const PrintJob& job) {
  hide();
  ctx_.mainWindow().repaintMain();
  PrintEntriesDialog printing(ctx_, job, parentWidget());
  ctx_.runner.run(printing);
  accept();
}

}  // namespace qb
