#include "transfer/import_dialog.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "data/entries.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "transfer/transfer_controls.h"
#include "transfer/transfer_messages.h"
#include "ui/drive_folders.h"
#include "ui/report.h"

namespace qb {

namespace tm = transfer::msg;

namespace {
constexpr int kWidth = 5400;
}  // namespace

ImportDialog::ImportDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmImport"));
  setWindowTitle(Translated(tm::kImportCaption));
  buildControls();
}

ImportDialog::~ImportDialog() = default;

void ImportDialog::buildControls() {
  // Three faces in one place: the input, the progress and the lost entries;
  // each frame covers the dialog while it shows.
  pages_ = new QStackedLayout(this);

  input_ = new QWidget(this);
  promptLabel_ = MakeLabel(input_, "lblImport", tm::kImportInsert);
  driveLabel_ = MakeLabel(input_, "lblDrive2", tm::kImportDrive);
  driveCombo_ = MakeDriveBox(input_, "cboImportDrive");
  NameField(driveCombo_, Translated(tm::kImportDriveName));
  clickOkLabel_ = MakeLabel(input_, "lblClickOK", tm::kImportClickOK);
  okButton_ = MakeNonDefaultButton(input_, "cmdImportOK", tm::kOk);
  // Enter in the drive choice, where the dialog opens, starts the import.
  okButton_->setDefault(true);
  cancelButton_ = MakeNonDefaultButton(input_, "cmdImportCancel", tm::kCancel);
  auto* drive = new QHBoxLayout;
  drive->addWidget(driveLabel_);
  drive->addWidget(driveCombo_);
  drive->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);
  auto* in = new QVBoxLayout(input_);
  in->addWidget(promptLabel_);
  in->addLayout(drive);
  in->addWidget(clickOkLabel_);
  in->addStretch();
  in->addLayout(buttons);

  importingPanel_ = new QGroupBox(this);
  importingPanel_->setObjectName(QStringLiteral("fraImporting"));
  importingWaitLabel_ = MakeLabel(importingPanel_, "lblImportingWait", tm::kImportingWait);
  importingWaitLabel_->setWordWrap(true);
  importGauge_ = MakeGaugeBar(importingPanel_, "gagImportWait");
  gauge_ = std::make_unique<ProgressGauge>(importGauge_);
  auto* wait = new QVBoxLayout(importingPanel_);
  wait->addStretch();
  wait->addWidget(importingWaitLabel_);
  wait->addWidget(importGauge_);
  wait->addStretch();

  importLostPanel_ = new QGroupBox(this);
  importLostPanel_->setObjectName(QStringLiteral("fraImportLost"));
  lostLabel_ = MakeLabel(importLostPanel_, "lblLost", tm::kLost);
  lostLabel_->setWordWrap(true);
  lostEntriesBoxLabel_ = MakeLabel(importLostPanel_, "lblLostEntriesBox", tm::kLostEntriesBox);
  lostEntriesList_ = new QListWidget(importLostPanel_);
  lostEntriesList_->setObjectName(QStringLiteral("lstLostEntries"));
  LabelFor(lostEntriesBoxLabel_, lostEntriesList_);
  lostEntriesList_->setFixedHeight(TwipsToPixelsY(1200));
  reconfigureSettingLabel_ = MakeLabel(importLostPanel_, "lblReconfigureSetting", tm::kReconfigureSetting);
  // The number sits over the blank gap of the caption around it, on the
  // caption's first line however tall the face makes the label.
  reconfigureSettingLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  reconfigureToLabel_ = MakeLabel(reconfigureSettingLabel_, "lblReconTo", "");
  reconfigureToLabel_->setAlignment(Qt::AlignCenter);
  const QFontMetrics fm(reconfigureSettingLabel_->font());
  reconfigureToLabel_->setGeometry(fm.horizontalAdvance(Translated(tm::kReconfigureSettingLead)), 0,
                                   fm.horizontalAdvance(Translated(tm::kReconfigureSettingGap)), fm.height());
  lostEntriesLabel_ = MakeLabel(importLostPanel_, "lblLostEntries", tm::kLostEntriesHelp);
  lostEntriesLabel_->setWordWrap(true);
  lostOkButton_ = MakeNonDefaultButton(importLostPanel_, "cmdImportLostOK", tm::kOk);
  auto* lost_ok = new QHBoxLayout;
  lost_ok->addStretch();
  lost_ok->addWidget(lostOkButton_);
  auto* lost = new QVBoxLayout(importLostPanel_);
  lost->addWidget(lostLabel_);
  lost->addWidget(lostEntriesBoxLabel_);
  lost->addWidget(lostEntriesList_);
  lost->addWidget(reconfigureSettingLabel_);
  lost->addWidget(lostEntriesLabel_);
  lost->addLayout(lost_ok);

  pages_->addWidget(input_);
  pages_->addWidget(importingPanel_);
  pages_->addWidget(importLostPanel_);
  showFace(input_);

  setTabOrder(driveCombo_, okButton_);
  setTabOrder(okButton_, cancelButton_);
  lostOkButton_->installEventFilter(this);
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdImportOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { unload(QDialog::Rejected); });
  connect(lostOkButton_, &QPushButton::clicked, this, [this] { unload(QDialog::Accepted); });
}

void ImportDialog::activate() {
  driveCombo_->setCurrentIndex(0);
  saved_row_ = ctx_.state.CurrentDiary;
  driveCombo_->setFocus();
  if (preset_transfer_.empty()) return;
  transfer_path_ = preset_transfer_;
  const Result<TransferHeader> read = ReadTransferHeader(ctx_.env(), transfer_path_);
  if (read.ok()) header_ = *read;
  if (!read.ok()) {
    ctx_.messages().show(tm::ImportFailed());
    unload(QDialog::Rejected);
    return;
  }
  ImportNow();
}

void ImportDialog::mergeOnActivation(std::string transfer_path) {
  preset_transfer_ = std::move(transfer_path);
}

bool ImportDialog::eventFilter(QObject* watched, QEvent* event) {
  // The lost-entries OK keeps the focus while its frame shows: there is
  // nothing else there to go to. A message box taking it for a moment is left alone.
  if (watched == lostOkButton_ && event->type() == QEvent::FocusOut && importLostPanel_->isVisible()) {
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
        r == Qt::OtherFocusReason)
      lostOkButton_->setFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void ImportDialog::onCmdImportOKClicked() {
  const char drive = DriveLetterOf(driveCombo_);
  if (!DriveFolderReady(ctx_, drive, this)) {
    ctx_.messages().show(tm::ImportFailed());
    okButton_->setFocus();
    return;
  }
  Status st = ctx_.drives.PathOf(drive, std::string(kTransferFileName), &transfer_path_);
  if (st.ok()) {
    Result<TransferHeader> read_header = ReadTransferHeader(ctx_.env(), transfer_path_);
    if (read_header.ok()) header_ = *read_header;
    st = read_header.status();
  }
  uint64_t diary_size = 0;
  if (st.ok()) {
    st = ctx_.env().FileSize(ctx_.state.DiaryPath(ctx_.state.CurrentDiary), &diary_size);
  }
  if (!st.ok()) {
    ctx_.messages().show(tm::ImportFailed());
    okButton_->setFocus();
    return;
  }
  const Answer a = ctx_.messages().show(tm::ImportSpace(diary_size + header_.file_size));
  if (a != Answer::Ok) {
    unload(QDialog::Rejected);
    return;
  }
  ImportNow();
}

void ImportDialog::ImportNow() {
  OpenDiaryState& s = ctx_.state;
  gauge_->setMax(MergeGaugeMax(s.EntryCount, header_.count));
  gauge_->setValue(0);
  pages_->setCurrentWidget(importingPanel_);
  importingPanel_->repaint();
  const Status st = MergeTransfer(ctx_.env(), OpenDiarySource(s), transfer_path_, header_,
                                  s.AppPath + std::string(kMergeFileName), &outcome_, [this](long value) {
                                    gauge_->setValue(value);
                                    gauge_->repaint();
                                  });
  if (!st.ok()) {
    ctx_.messages().show(st.is(kTooManyEntries) ? tm::ImportTooManyEntries() : tm::ImportFailed());
    // The diary stays open. A merge whose directory could not be synced is in
    // place already, so the diary is read again: what is shown and counted
    // is what its file holds.
    s.RecordNumber = 0;
    AlreadyReported(ReadCurrentEntry(ctx_));
    if (!preset_transfer_.empty()) {
      unload(QDialog::Rejected);
      return;
    }
    showFace(input_);
    okButton_->setFocus();
    return;
  }
  merged_ = true;
  gauge_->setValue(gauge_->max());
  gauge_->repaint();
  Duplicate();
  if (!outcome_.lost_dates.empty()) {
    showLostEntries();
    closeDiaryUntilUnload();
    // The editor shows nothing while the list of lost dates waits for OK.
    ctx_.mainWindow().setEditorText("");
    return;
  }
  // An empty transfer file has already been reported as nothing imported.
  if (outcome_.duplicates == 0 && header_.count > 0) ctx_.messages().show(tm::ImportSuccessful());
  closeDiaryUntilUnload();
  unload(QDialog::Accepted);
}

void ImportDialog::Duplicate() {
  if (outcome_.duplicates == header_.count) {
    ctx_.messages().show(tm::NothingImported());
    return;
  }
  if (ctx_.state.BookmarkCount > 0) ctx_.messages().show(tm::BookmarkNote());
  if (outcome_.duplicates > 0) ctx_.messages().show(tm::Duplicates(outcome_.duplicates));
}

void ImportDialog::showLostEntries() {
  lostEntriesList_->clear();
  for (const std::string& d : outcome_.lost_dates) lostEntriesList_->addItem(ToQString(d));
  // A list with the focus shows it on its current row.
  if (lostEntriesList_->count() > 0) lostEntriesList_->setCurrentRow(0);
  if (outcome_.needed_words > kMaxWords) {
    reconfigureToLabel_->hide();
    lostEntriesLabel_->hide();
    reconfigureSettingLabel_->hide();
    setWindowTitle(Translated(tm::kImportCaptionLost));
    lostLabel_->setText(Translated(tm::kLostAtLimit));
  } else {
    reconfigureToLabel_->setText(QString::number(outcome_.needed_words));
  }
  showFace(importLostPanel_);
  // The panel's one button is the dialog's now: Enter presses it as Space does.
  lostOkButton_->setDefault(true);
  lostOkButton_->setFocus();
}

void ImportDialog::showFace(QWidget* face) {
  pages_->setCurrentWidget(face);
  // The faces differ in height; the window keeps no room for a face it is
  // not showing. The progress face takes the place of the input as it is.
  const QMargins m = pages_->contentsMargins();
  const int width = TwipsToPixelsX(kWidth);
  const int inner = width - m.left() - m.right();
  QLayout* l = face->layout();
  const int height = l->hasHeightForWidth() ? l->totalHeightForWidth(inner) : l->totalSizeHint().height();
  setFixedSize(width, height + m.top() + m.bottom());
}

void ImportDialog::closeDiaryUntilUnload() {
  OpenDiaryState& s = ctx_.state;
  s.RecordNumber = 0;
  s.CurrentDiary = 0;
  s.EntryCount = 0;
  s.EntryText.clear();
}

void ImportDialog::unload(int result) {
  HideAndClose(*this, ctx_, result);
  OpenDiaryState& s = ctx_.state;
  if (s.CurrentDiary == 0 && saved_row_ > 0) {
    s.CurrentDiary = saved_row_;
    s.RecordNumber = 0;
    // A failure has been shown and has closed the diary.
    AlreadyReported(ReadCurrentEntry(ctx_));
  }
}

void ImportDialog::reject() {
  unload(QDialog::Rejected);
}

}  // namespace qb
