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
  setWindowTitle(Translated(printmsg::kCaption));
  setModal(true);
  buildControls();
}

void PrintEntryDialog::buildControls() {
  optPrintCurrEntry_ = MakeOption(this, "optPrintCurrEntry", printmsg::kCurrentEntry);
  optPrintCurrEntry_->setChecked(true);
  optPrintToFrom_ = MakeOption(this, "optPrintToFrom", printmsg::kFromTo);
  lblFrom_ = MakeLabel(this, "lblFrom", printmsg::kFrom);
  txtPrintFrom_ = new QLineEdit(this);
  txtPrintFrom_->setObjectName(QStringLiteral("txtPrintFrom"));
  ShowDateFormat(txtPrintFrom_);
  lblTo_ = MakeLabel(this, "lblTo", printmsg::kTo);
  txtPrintTo_ = new QLineEdit(this);
  txtPrintTo_->setObjectName(QStringLiteral("txtPrintTo"));
  ShowDateFormat(txtPrintTo_);
  LabelFor(lblFrom_, txtPrintFrom_);
  LabelFor(lblTo_, txtPrintTo_);
  cmdPrintOK_ = MakeButton(this, "cmdPrintOK", printmsg::kPrint);
  cmdPrintCancel_ = MakeButton(this, "cmdPrintCancel", printmsg::kCancel);
  for (QWidget* w :
       std::initializer_list<QWidget*>{optPrintCurrEntry_, optPrintToFrom_, txtPrintFrom_, txtPrintTo_})
    w->installEventFilter(this);

  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(optPrintCurrEntry_, 240, 180, 3855, 285);
  PlaceTwips(optPrintToFrom_, 240, 540, 3855, 285);
  PlaceTwips(lblFrom_, 480, 990, 600, 255);
  PlaceTwips(txtPrintFrom_, 1080, 945, kDateBoxWidth, 315);
  PlaceTwips(lblTo_, 2415, 990, 450, 255);
  PlaceTwips(txtPrintTo_, 2880, 945, kDateBoxWidth, 315);
  PlaceTwips(cmdPrintOK_, 720, 1680, kButtonWidth, kButtonHeight);
  PlaceTwips(cmdPrintCancel_, 2400, 1680, kButtonWidth, kButtonHeight);
  setTabOrder(optPrintCurrEntry_, optPrintToFrom_);
  setTabOrder(optPrintToFrom_, txtPrintFrom_);
  setTabOrder(txtPrintFrom_, txtPrintTo_);
  setTabOrder(txtPrintTo_, cmdPrintOK_);
  setTabOrder(cmdPrintOK_, cmdPrintCancel_);

  connect(optPrintCurrEntry_, &QRadioButton::clicked, this, [this] { onOptPrintCurrEntryClicked(); });
  connect(optPrintToFrom_, &QRadioButton::clicked, this, [this] { onOptPrintToFromClicked(); });
  connect(cmdPrintOK_, &QPushButton::clicked, this, [this] { onCmdPrintOKClicked(); });
  connect(cmdPrintCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void PrintEntryDialog::activate() {
  txtPrintFrom_->setEnabled(optPrintToFrom_->isChecked());
  txtPrintTo_->setEnabled(optPrintToFrom_->isChecked());
  (optPrintToFrom_->isChecked() ? optPrintToFrom_ : optPrintCurrEntry_)->setFocus();
}

void PrintEntryDialog::onOptPrintCurrEntryClicked() {
  for (QLineEdit* box : {txtPrintFrom_, txtPrintTo_}) {
    box->clear();
    box->setEnabled(false);
  }
}

void PrintEntryDialog::onOptPrintToFromClicked() {
  txtPrintFrom_->setEnabled(true);
  txtPrintTo_->setEnabled(true);
  txtPrintFrom_->setFocus();
}

bool PrintEntryDialog::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == optPrintCurrEntry_ || watched == optPrintToFrom_) && IsOptionStepKey(event)) {
    // The arrow keys choose the other option the way a click does, focus and all.
    QRadioButton* other = watched == optPrintCurrEntry_ ? optPrintToFrom_ : optPrintCurrEntry_;
    other->setFocus();
    other->click();
    return true;
  }
  if (IsEnterKey(event)) {
    // Enter moves on; it never prints by itself.
    if (watched == txtPrintFrom_ || watched == txtPrintTo_) {
      MoveToNextField(static_cast<QWidget*>(watched));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void PrintEntryDialog::onCmdPrintOKClicked() {
  if (optPrintToFrom_->isChecked()) {
    printDateRange();
  } else {
    printCurrentEntry();
  }
}

void PrintEntryDialog::printDateRange() {
  DateRangeForm form;
  form.from = txtPrintFrom_;
  form.to = txtPrintTo_;
  form.invalid = printmsg::InvalidDate;
  form.outside = printmsg::InvalidDateRange;
  if (!ReadDateRange(ctx_, form)) return;
  // The job takes the boxes' texts as typed, From first.
  PrintJob job;
  job.mode = PrintJob::kDateRange;
  job.from = FromQString(txtPrintFrom_->text());
  job.to = FromQString(txtPrintTo_->text());
  runJob(job);
}

void PrintEntryDialog::printCurrentEntry() {
  // The entry as last recorded: what the editor holds beyond it is not printed.
  if (ctx_.state.EntryText.empty()) {
    ctx_.messages().show(printmsg::EntryBlank());
    cmdPrintCancel_->setFocus();
    return;
  }
  PrintJob job;
  job.mode = PrintJob::kCurrentEntry;
  const auto date = ParseDiaryDate(ctx_.state.EntryDate);
  job.record_text = (date ? FormatDiaryDate(*date) : ctx_.state.EntryDate) + ctx_.state.EntryText;
  runJob(job);
}

void PrintEntryDialog::runJob(const PrintJob& job) {
  hide();
  ctx_.mainWindow().repaintMain();
  PrintEntriesDialog printing(ctx_, job, parentWidget());
  ctx_.runner.run(printing);
  accept();
}

}  // namespace qb
