/*
 * Asks for a date range and a drive, then exports the open diary's entries in that range to the
 * drive. OK runs a chain that stops at the first refusal: tidy the dates, read the range, make the
 * drive's folder ready, confirm the disk, export. Up to the export itself, each stop leaves the
 * dialog open for another try. During the export a callback moves the gauge and the count, and the
 * result decides whether the dialog closes.
 */
#include "transfer/export_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>

#include "data/transfer_file.h"
#include "platform/date.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "transfer/transfer_controls.h"
#include "transfer/transfer_messages.h"
#include "ui/date_range_form.h"
#include "ui/drive_folders.h"
#include "ui/next_field.h"

namespace qb {

namespace tm = transfer::msg;

namespace {

// Empty when the text does not read as a date.
std::optional<Date> DateIn(const QLineEdit* box) {
  return ParseUserDate(FromQString(box->text()));
}

}  // namespace

ExportDialog::ExportDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmExport"));
  setWindowTitle(Translated(tm::kExportCaption));
  buildControls();
}

ExportDialog::~ExportDialog() = default;

void ExportDialog::buildControls() {
  promptLabel_ = MakeLabel(this, "lblExport", tm::kExportPrompt);
  exportFromLabel_ = MakeLabel(this, "lblExportFrom", tm::kExportFrom);
  exportFromEdit_ = MakeDateBox(this, "txtExportFrom");
  exportToLabel_ = MakeLabel(this, "lblExportTo", tm::kExportTo);
  exportToEdit_ = MakeDateBox(this, "txtExportTo");
  driveLabel_ = MakeLabel(this, "lblExportDrive", tm::kExportDrive);
  driveCombo_ = MakeDriveBox(this, "cboExportDrive");
  LabelFor(driveLabel_, driveCombo_);
  okButton_ = MakeNonDefaultButton(this, "cmdExportOK", tm::kOk);
  // Enter in the drive choice starts the export (the date boxes take theirs).
  okButton_->setDefault(true);
  cancelButton_ = MakeNonDefaultButton(this, "cmdExportCancel", tm::kCancel);

  exportWaitPanel_ = new QGroupBox(this);
  exportWaitPanel_->setObjectName(QStringLiteral("fraExportWait"));
  exportWaitLabel_ = MakeLabel(exportWaitPanel_, "lblExportWait", tm::kExportWait);
  exportWaitLabel_->setWordWrap(true);
  exportGauge_ = MakeGaugeBar(exportWaitPanel_, "gagExportGauge");
  exportedCountLabel_ = MakeLabel(exportWaitPanel_, "lblEntriesExported", "0");
  exportedLabel_ = MakeLabel(exportWaitPanel_, "lblExported", tm::kEntriesExported);
  gauge_ = std::make_unique<ProgressGauge>(exportGauge_);

  auto* wait = new QVBoxLayout(exportWaitPanel_);
  wait->addWidget(exportWaitLabel_);
  wait->addWidget(exportGauge_);
  auto* count = new QHBoxLayout;
  count->addWidget(exportedCountLabel_);
  count->addWidget(exportedLabel_);
  count->addStretch();
  wait->addLayout(count);
  // Shown by runExport only while there is progress to see.
  exportWaitPanel_->hide();

  auto* grid = new QGridLayout;
  grid->addWidget(exportFromLabel_, 0, 0);
  grid->addWidget(exportFromEdit_, 0, 1);
  grid->addWidget(exportToLabel_, 1, 0);
  grid->addWidget(exportToEdit_, 1, 1);
  grid->addWidget(driveLabel_, 2, 0);
  grid->addWidget(driveCombo_, 2, 1);
  grid->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(promptLabel_);
  top->addLayout(grid);
  top->addWidget(exportWaitPanel_);
  top->addLayout(buttons);
  // The window follows its layout's size, so it makes room for the wait panel and gives it back
  // when the panel is hidden.
  top->setSizeConstraint(QLayout::SetFixedSize);
  promptLabel_->setMinimumWidth(TwipsToPixelsX(4800));

  LabelFor(exportFromLabel_, exportFromEdit_);
  LabelFor(exportToLabel_, exportToEdit_);
  setTabOrder(exportFromEdit_, exportToEdit_);
  setTabOrder(exportToEdit_, driveCombo_);
  setTabOrder(driveCombo_, okButton_);
  setTabOrder(okButton_, cancelButton_);

  exportFromEdit_->installEventFilter(this);
  exportToEdit_->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdExportOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdExportCancelClicked(); });
}

// Each activation goes back to the first drive in the list; the date boxes keep what they hold.
void ExportDialog::activate() {
  driveCombo_->setCurrentIndex(0);
  exportFromEdit_->setFocus();
}

bool ExportDialog::eventFilter(QObject* watched, QEvent* event) {
  // Stays null for objects other than the two date boxes, whose events go straight to the base
  // class.
  auto* box = watched == exportFromEdit_ ? exportFromEdit_
              : watched == exportToEdit_ ? exportToEdit_
                                         : nullptr;
  if (box == nullptr) return QDialog::eventFilter(watched, event);
  if (IsEnterKey(event)) {
    if (box == exportFromEdit_) {
      // Moving on takes the focus away, and the FocusOut branch below then tidies this box.
      MoveToNextField(exportFromEdit_);
    } else {
      tidyDate(exportToEdit_);
      onCmdExportOKClicked();
    }
    // Swallows the key. Passed on, Enter would also press the default OK button: too early from
    // the first box, a second time from the other.
    return true;
  }
  // Only tidies and does not consume the event, since the box needs its own FocusOut handling as
  // well.
  if (event->type() == QEvent::FocusOut) tidyDate(box);
  return QDialog::eventFilter(watched, event);
}

// Rewrites a readable date in the diary's format. Text that is no date stays as typed, so the user
// can correct it.
void ExportDialog::tidyDate(QLineEdit* box) {
  if (const std::optional<Date> d = DateIn(box)) box->setText(ToQString(FormatDiaryDate(*d)));
}

void ExportDialog::onCmdExportOKClicked() {
  // A click on OK takes the focus from a date box, which tidies it; Enter and
  // Alt+O do not, so both boxes are tidied here the same way.
  tidyDate(exportFromEdit_);
  tidyDate(exportToEdit_);
  DateRangeForm form;
  form.from = exportFromEdit_;
  form.to = exportToEdit_;
  form.invalid = tm::InvalidDate;
  form.outside = tm::OutsideDiary;
  form.repaint_on_swap = true;
  const std::optional<DateRange> range = ReadDateRange(ctx_, form);
  // No range means the dates were not accepted; the dialog stays open with both boxes as they are.
  if (!range) return;
  const char drive = DriveLetterOf(driveCombo_);
  if (!DriveFolderReady(ctx_, drive, this)) {
    // The folder chooser was cancelled: the user's choice, not a fault of the
    // disk, so nothing is said; OK tries again.
    okButton_->setFocus();
    return;
  }
  // The question quotes the boxes as they stand after ReadDateRange, so the user confirms the
  // dates seen in the window.
  const Answer a = ctx_.messages().show(
      tm::InsertBlankDisk(FromQString(exportFromEdit_->text()), FromQString(exportToEdit_->text()), drive));
  // An answer other than Ok stops before runExport, so nothing has been exported yet.
  if (a != Answer::Ok) {
    cancelButton_->setFocus();
    return;
  }
  runExport(drive, range->from, range->to);
}

void ExportDialog::runExport(char drive, const Date& from, const Date& to) {
  OpenDiaryState& s = ctx_.state;
  exportWaitPanel_->show();
  exportWaitPanel_->repaint();
  // With 12 entries the gauge runs to 13. A range may end well before the last record, so the code
  // after the export sets the gauge to its maximum itself.
  gauge_->setMax(s.EntryCount + 1);
  gauge_->setValue(0);
  exportedCountLabel_->setText(QStringLiteral("0"));

  // The number of gauge paints when the label was last drawn. The callback captures it by
  // reference, so the value it stores is there on the next call.
  int painted = gauge_->paints();
  const Result<ExportOutcome> exported = ExportToDrive(
      ctx_.env(), ctx_.drives, drive, OpenDiarySource(s), from, to, [&](int record, int so_far) {
        gauge_->setValue(record);
        exportedCountLabel_->setText(QString::number(so_far));
        gauge_->repaint();
        // The count shows whenever the gauge does, not on every record.
        if (gauge_->paints() != painted) {
          painted = gauge_->paints();
          exportedCountLabel_->repaint();
        }
      });
  // Must come before the general failure test, which closes the dialog: here the user can choose
  // another drive and press OK again.
  if (exported.status().is(err::kDiskNotReady)) {
    // A drive folder that is missing, or holds the installation, counts as
    // not ready: nothing in it is deleted.
    exportWaitPanel_->hide();
    ctx_.messages().show(tm::DiskError(drive));
    okButton_->setFocus();
    return;
  }
  if (!exported.ok()) {
    // Other failures end the dialog; it is closed first, so the message appears without it.
    HideAndClose(*this, ctx_, QDialog::Rejected);
    ctx_.messages().show(tm::ExportFailed(exported.code()));
    return;
  }
  const ExportOutcome& outcome = *exported;
  exportedCountLabel_->setText(QString::number(outcome.exported));
  gauge_->setValue(gauge_->max());
  gauge_->repaint();
  // A full disk is not a failed Result: the outcome is Ok with disk_full set, and last_date goes
  // into the message. If no entry was exported either, the message below follows and the dialog
  // stays open.
  if (outcome.disk_full) ctx_.messages().show(tm::ExportDiskFull(outcome.last_date));
  // An empty range is no failure; the dialog stays so that other dates can be tried.
  if (outcome.exported == 0) {
    ctx_.messages().show(tm::NothingExported());
    exportWaitPanel_->hide();
    cancelButton_->setFocus();
    return;
  }
  ctx_.messages().show(tm::ExportSuccessful());
  HideAndClose(*this, ctx_, QDialog::Accepted);
}

void ExportDialog::onCmdExportCancelClicked() {
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

// Esc and the title bar's close button end here, and so close the dialog the same way as Cancel.
void ExportDialog::reject() {
  onCmdExportCancelClicked();
}

}  // namespace qb
