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

namespace qb {

namespace tm = transfer_messages;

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
  lblImport_ = MakeLabel(input_, "lblImport", tm::kImportInsert);
  lblDrive2_ = MakeLabel(input_, "lblDrive2", tm::kImportDrive);
  cboImportDrive_ = MakeDriveBox(input_, "cboImportDrive");
  NameField(cboImportDrive_, Translated(tm::kImportDriveName));
  lblClickOK_ = MakeLabel(input_, "lblClickOK", tm::kImportClickOK);
  cmdImportOK_ = MakeNonDefaultButton(input_, "cmdImportOK", tm::kOk);
  // Enter in the drive choice, where the dialog opens, starts the import.
  cmdImportOK_->setDefault(true);
  cmdImportCancel_ = MakeNonDefaultButton(input_, "cmdImportCancel", tm::kCancel);
  auto* drive = new QHBoxLayout;
  drive->addWidget(lblDrive2_);
  drive->addWidget(cboImportDrive_);
  drive->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdImportOK_);
  buttons->addWidget(cmdImportCancel_);
  auto* in = new QVBoxLayout(input_);
  in->addWidget(lblImport_);
  in->addLayout(drive);
  in->addWidget(lblClickOK_);
  in->addStretch();
  in->addLayout(buttons);

  fraImporting_ = new QGroupBox(this);
  fraImporting_->setObjectName(QStringLiteral("fraImporting"));
  lblImportingWait_ = MakeLabel(fraImporting_, "lblImportingWait", tm::kImportingWait);
  lblImportingWait_->setWordWrap(true);
  gagImportWait_ = MakeGaugeBar(fraImporting_, "gagImportWait");
  gauge_ = std::make_unique<ProgressGauge>(gagImportWait_);
  auto* wait = new QVBoxLayout(fraImporting_);
  wait->addStretch();
  wait->addWidget(lblImportingWait_);
  wait->addWidget(gagImportWait_);
  wait->addStretch();

  fraImportLost_ = new QGroupBox(this);
  fraImportLost_->setObjectName(QStringLiteral("fraImportLost"));
  lblLost_ = MakeLabel(fraImportLost_, "lblLost", tm::kLost);
  lblLost_->setWordWrap(true);
  lblLostEntriesBox_ = MakeLabel(fraImportLost_, "lblLostEntriesBox", tm::kLostEntriesBox);
  lstLostEntries_ = new QListWidget(fraImportLost_);
  lstLostEntries_->setObjectName(QStringLiteral("lstLostEntries"));
  LabelFor(lblLostEntriesBox_, lstLostEntries_);
  lstLostEntries_->setFixedHeight(TwipsToPixelsY(1200));
  lblReconfigureSetting_ = MakeLabel(fraImportLost_, "lblReconfigureSetting", tm::kReconfigureSetting);
  // The number sits over the blank gap of the caption around it, on the
  // caption's first line however tall the face makes the label.
  lblReconfigureSetting_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblReconTo_ = MakeLabel(lblReconfigureSetting_, "lblReconTo", "");
  lblReconTo_->setAlignment(Qt::AlignCenter);
  const QFontMetrics fm(lblReconfigureSetting_->font());
  lblReconTo_->setGeometry(fm.horizontalAdvance(Translated(tm::kReconfigureSettingLead)), 0,
                           fm.horizontalAdvance(Translated(tm::kReconfigureSettingGap)), fm.height());
  lblLostEntries_ = MakeLabel(fraImportLost_, "lblLostEntries", tm::kLostEntriesHelp);
  lblLostEntries_->setWordWrap(true);
  cmdImportLostOK_ = MakeNonDefaultButton(fraImportLost_, "cmdImportLostOK", tm::kOk);
  auto* lost_ok = new QHBoxLayout;
  lost_ok->addStretch();
  lost_ok->addWidget(cmdImportLostOK_);
  auto* lost = new QVBoxLayout(fraImportLost_);
  lost->addWidget(lblLost_);
  lost->addWidget(lblLostEntriesBox_);
  lost->addWidget(lstLostEntries_);
  lost->addWidget(lblReconfigureSetting_);
  lost->addWidget(lblLostEntries_);
  lost->addLayout(lost_ok);

  pages_->addWidget(input_);
  pages_->addWidget(fraImporting_);
  pages_->addWidget(fraImportLost_);
  showFace(input_);

  setTabOrder(cboImportDrive_, cmdImportOK_);
  setTabOrder(cmdImportOK_, cmdImportCancel_);
  cmdImportLostOK_->installEventFilter(this);
  connect(cmdImportOK_, &QPushButton::clicked, this, [this] { onCmdImportOKClicked(); });
  connect(cmdImportCancel_, &QPushButton::clicked, this, [this] { unload(QDialog::Rejected); });
  connect(cmdImportLostOK_, &QPushButton::clicked, this, [this] { unload(QDialog::Accepted); });
}

void ImportDialog::activate() {
  cboImportDrive_->setCurrentIndex(0);
  saved_row_ = ctx_.state.CurrentDiary;
  cboImportDrive_->setFocus();
  if (preset_transfer_.empty()) return;
  transfer_path_ = preset_transfer_;
  if (!ReadTransferHeader(ctx_.env(), transfer_path_, &header_).ok()) {
    ctx_.messages().show(tm::ImportFailed());
    unload(QDialog::Rejected);
    return;
  }
  ImportNow();
}

void ImportDialog::MergeOnActivation(std::string transfer_path) {
  preset_transfer_ = std::move(transfer_path);
}

bool ImportDialog::eventFilter(QObject* watched, QEvent* event) {
  // The lost-entries OK keeps the focus while its frame shows: there is
  // nothing else there to go to. A message box taking it for a moment is left alone.
  if (watched == cmdImportLostOK_ && event->type() == QEvent::FocusOut && fraImportLost_->isVisible()) {
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    if (r == Qt::TabFocusReason || r == Qt::BacktabFocusReason || r == Qt::MouseFocusReason ||
        r == Qt::OtherFocusReason)
      cmdImportLostOK_->setFocus();
  }
  return QDialog::eventFilter(watched, event);
}

void ImportDialog::onCmdImportOKClicked() {
  const char drive = DriveLetterOf(cboImportDrive_);
  if (!DriveFolderReady(ctx_, drive, this)) {
    ctx_.messages().show(tm::ImportFailed());
    cmdImportOK_->setFocus();
    return;
  }
  Status st = ctx_.drives.PathOf(drive, std::string(kTransferFileName), &transfer_path_);
  if (st.ok()) st = ReadTransferHeader(ctx_.env(), transfer_path_, &header_);
  uint64_t diary_size = 0;
  if (st.ok()) {
    st = ctx_.env().FileSize(ctx_.state.DiaryPath(ctx_.state.CurrentDiary), &diary_size);
  }
  if (!st.ok()) {
    ctx_.messages().show(tm::ImportFailed());
    cmdImportOK_->setFocus();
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
  pages_->setCurrentWidget(fraImporting_);
  fraImporting_->repaint();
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
    AlreadyReported(ReadCurrentEntry(s, ctx_.services));
    if (!preset_transfer_.empty()) {
      unload(QDialog::Rejected);
      return;
    }
    showFace(input_);
    cmdImportOK_->setFocus();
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
  lstLostEntries_->clear();
  for (const std::string& d : outcome_.lost_dates) lstLostEntries_->addItem(ToQString(d));
  // A list with the focus shows it on its current row.
  if (lstLostEntries_->count() > 0) lstLostEntries_->setCurrentRow(0);
  if (outcome_.needed_words > kMaxWords) {
    lblReconTo_->hide();
    lblLostEntries_->hide();
    lblReconfigureSetting_->hide();
    setWindowTitle(Translated(tm::kImportCaptionLost));
    lblLost_->setText(Translated(tm::kLostAtLimit));
  } else {
    lblReconTo_->setText(QString::number(outcome_.needed_words));
  }
  showFace(fraImportLost_);
  // The panel's one button is the dialog's now: Enter presses it as Space does.
  cmdImportLostOK_->setDefault(true);
  cmdImportLostOK_->setFocus();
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
    AlreadyReported(ReadCurrentEntry(s, ctx_.services));
  }
}

void ImportDialog::reject() {
  unload(QDialog::Rejected);
}

}  // namespace qb
