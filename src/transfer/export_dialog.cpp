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

namespace tm = transfer_messages;

namespace {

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
  lblExport_ = MakeLabel(this, "lblExport", tm::kExportPrompt);
  lblExportFrom_ = MakeLabel(this, "lblExportFrom", tm::kExportFrom);
  txtExportFrom_ = MakeDateBox(this, "txtExportFrom");
  lblExportTo_ = MakeLabel(this, "lblExportTo", tm::kExportTo);
  txtExportTo_ = MakeDateBox(this, "txtExportTo");
  lblExportDrive_ = MakeLabel(this, "lblExportDrive", tm::kExportDrive);
  cboExportDrive_ = MakeDriveBox(this, "cboExportDrive");
  LabelFor(lblExportDrive_, cboExportDrive_);
  cmdExportOK_ = MakeNonDefaultButton(this, "cmdExportOK", tm::kOk);
  // Enter in the drive choice starts the export (the date boxes take theirs).
  cmdExportOK_->setDefault(true);
  cmdExportCancel_ = MakeNonDefaultButton(this, "cmdExportCancel", tm::kCancel);

  fraExportWait_ = new QGroupBox(this);
  fraExportWait_->setObjectName(QStringLiteral("fraExportWait"));
  lblExportWait_ = MakeLabel(fraExportWait_, "lblExportWait", tm::kExportWait);
  lblExportWait_->setWordWrap(true);
  gagExportGauge_ = MakeGaugeBar(fraExportWait_, "gagExportGauge");
  lblEntriesExported_ = MakeLabel(fraExportWait_, "lblEntriesExported", "0");
  lblExported_ = MakeLabel(fraExportWait_, "lblExported", tm::kEntriesExported);
  gauge_ = std::make_unique<ProgressGauge>(gagExportGauge_);

  auto* wait = new QVBoxLayout(fraExportWait_);
  wait->addWidget(lblExportWait_);
  wait->addWidget(gagExportGauge_);
  auto* count = new QHBoxLayout;
  count->addWidget(lblEntriesExported_);
  count->addWidget(lblExported_);
  count->addStretch();
  wait->addLayout(count);
  fraExportWait_->hide();

  auto* grid = new QGridLayout;
  grid->addWidget(lblExportFrom_, 0, 0);
  grid->addWidget(txtExportFrom_, 0, 1);
  grid->addWidget(lblExportTo_, 1, 0);
  grid->addWidget(txtExportTo_, 1, 1);
  grid->addWidget(lblExportDrive_, 2, 0);
  grid->addWidget(cboExportDrive_, 2, 1);
  grid->setColumnStretch(2, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdExportOK_);
  buttons->addWidget(cmdExportCancel_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(lblExport_);
  top->addLayout(grid);
  top->addWidget(fraExportWait_);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);
  lblExport_->setMinimumWidth(TwipsToPixelsX(4800));

  LabelFor(lblExportFrom_, txtExportFrom_);
  LabelFor(lblExportTo_, txtExportTo_);
  setTabOrder(txtExportFrom_, txtExportTo_);
  setTabOrder(txtExportTo_, cboExportDrive_);
  setTabOrder(cboExportDrive_, cmdExportOK_);
  setTabOrder(cmdExportOK_, cmdExportCancel_);

  txtExportFrom_->installEventFilter(this);
  txtExportTo_->installEventFilter(this);
  connect(cmdExportOK_, &QPushButton::clicked, this, [this] { onCmdExportOKClicked(); });
  connect(cmdExportCancel_, &QPushButton::clicked, this, [this] { onCmdExportCancelClicked(); });
}

void ExportDialog::activate() {
  cboExportDrive_->setCurrentIndex(0);
  txtExportFrom_->setFocus();
}

bool ExportDialog::eventFilter(QObject* watched, QEvent* event) {
  auto* box = watched == txtExportFrom_ ? txtExportFrom_ : watched == txtExportTo_ ? txtExportTo_ : nullptr;
  if (box == nullptr) return QDialog::eventFilter(watched, event);
  if (IsEnterKey(event)) {
    if (box == txtExportFrom_) {
      MoveToNextField(txtExportFrom_);
    } else {
      tidyDate(txtExportTo_);
      onCmdExportOKClicked();
    }
    return true;
  }
  if (event->type() == QEvent::FocusOut) tidyDate(box);
  return QDialog::eventFilter(watched, event);
}

void ExportDialog::tidyDate(QLineEdit* box) {
  if (const std::optional<Date> d = DateIn(box)) box->setText(ToQString(FormatDiaryDate(*d)));
}

void ExportDialog::onCmdExportOKClicked() {
  // A click on OK takes the focus from a date box, which tidies it; Enter and
  // Alt+O do not, so both boxes are tidied here the same way.
  tidyDate(txtExportFrom_);
  tidyDate(txtExportTo_);
  DateRangeForm form;
  form.from = txtExportFrom_;
  form.to = txtExportTo_;
  form.invalid = tm::InvalidDate;
  form.outside = tm::OutsideDiary;
  form.repaint_on_swap = true;
  const std::optional<DateRange> range = ReadDateRange(ctx_, form);
  if (!range) return;
  const char drive = DriveLetterOf(cboExportDrive_);
  if (!DriveFolderReady(ctx_, drive, this)) {
    // The folder chooser was cancelled: the user's choice, not a fault of the
    // disk, so nothing is said; OK tries again.
    cmdExportOK_->setFocus();
    return;
  }
  const Answer a = ctx_.messages().show(
      tm::InsertBlankDisk(FromQString(txtExportFrom_->text()), FromQString(txtExportTo_->text()), drive));
  if (a != Answer::Ok) {
    cmdExportCancel_->setFocus();
    return;
  }
  runExport(drive, range->from, range->to);
}

void ExportDialog::runExport(char drive, const Date& from, const Date& to) {
  OpenDiaryState& s = ctx_.state;
  fraExportWait_->show();
  fraExportWait_->repaint();
  gauge_->setMax(s.EntryCount + 1);
  gauge_->setValue(0);
  lblEntriesExported_->setText(QStringLiteral("0"));

  int painted = gauge_->paints();
  const Result<ExportOutcome> exported = ExportToDrive(
      ctx_.env(), ctx_.drives, drive, OpenDiarySource(s), from, to, [&](int record, int so_far) {
        gauge_->setValue(record);
        lblEntriesExported_->setText(QString::number(so_far));
        gauge_->repaint();
        // The count shows whenever the gauge does, not on every record.
        if (gauge_->paints() != painted) {
          painted = gauge_->paints();
          lblEntriesExported_->repaint();
        }
      });
  if (exported.status().is(err::kDiskNotReady)) {
    // A drive folder that is missing, or holds the installation, counts as
    // not ready: nothing in it is deleted.
    fraExportWait_->hide();
    ctx_.messages().show(tm::DiskError(drive));
    cmdExportOK_->setFocus();
    return;
  }
  if (!exported.ok()) {
    HideAndClose(*this, ctx_, QDialog::Rejected);
    ctx_.messages().show(tm::ExportFailed(exported.code()));
    return;
  }
  const ExportOutcome& outcome = *exported;
  lblEntriesExported_->setText(QString::number(outcome.exported));
  gauge_->setValue(gauge_->max());
  gauge_->repaint();
  if (outcome.disk_full) ctx_.messages().show(tm::ExportDiskFull(outcome.last_date));
  if (outcome.exported == 0) {
    ctx_.messages().show(tm::NothingExported());
    fraExportWait_->hide();
    cmdExportCancel_->setFocus();
    return;
  }
  ctx_.messages().show(tm::ExportSuccessful());
  HideAndClose(*this, ctx_, QDialog::Accepted);
}

void ExportDialog::onCmdExportCancelClicked() {
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

void ExportDialog::reject() {
  onCmdExportCancelClicked();
}

}  // namespace qb
