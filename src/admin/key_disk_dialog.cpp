/*
 * Lets the user pick drive A or B and writes a key disk there from the open state's ScrambleKey.
 * Make Disk runs in a fixed order: the drive must be ready, the user must agree to lose its
 * contents, and only then is MakeKeyDisk() called. A drive that is not ready leaves the dialog
 * open for another try, while other outcomes close it, one of them with the result that ends the
 * program.
 */
#include "admin/key_disk_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "admin/admin_messages.h"
#include "data/key_disk.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/drive_folders.h"

namespace qb {

namespace {

// The dialog's layout, in twips; the controls stand inside the frame.
constexpr int kWidth = 6300;
constexpr int kHeight = 3000;
constexpr int kMargin = 180;
// kMargin lies between window and frame, kInner between the frame and its controls.
constexpr int kInner = 180;
constexpr int kInstrTop = 360;
constexpr int kInstrHeight = 720;
constexpr int kDriveTop = 1260;
constexpr int kRowHeight = twips::kFieldHeight;
constexpr int kDriveLabelWidth = 600;
constexpr int kComboWidth = 720;
constexpr int kButtonWidth = 1335;
constexpr int kButtonHeight = twips::kTallButtonHeight;
constexpr int kCancelTop = 1980;
constexpr int kCancelLabelWidth = 3600;

QString Text(const char* text) {
  return Translated(text);
}

}  // namespace

KeyDiskDialog::KeyDiskDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmKeyDisk"));
  setWindowTitle(Text(admin::msg::kKeyCaption));
  setModal(true);
  buildControls();
  placeControls();
  // Tab would otherwise follow the order of creation, in which the drive list comes before Make
  // Disk.
  setTabOrder(makeDiskButton_, driveCombo_);
  setTabOrder(driveCombo_, cancelButton_);
  makeDiskButton_->setFocus();
}

void KeyDiskDialog::buildControls() {
  // The other controls are children of this frame, so their positions in placeControls() count
  // from its corner, not the window's.
  createKeyDiskPanel_ = new QGroupBox(Text(admin::msg::kKeyFrame), this);
  createKeyDiskPanel_->setObjectName(QStringLiteral("fraCreateKeyDisk"));
  auto label = [this](const char* name, const char* text, bool wrap) {
    auto* l = MakeLabel(createKeyDiskPanel_, name, text);
    l->setWordWrap(wrap);
    return l;
  };
  instructions2Label_ = label("lblKeyInstr2", admin::msg::kKeyInstr2, true);
  driveLabel_ = label("lblKeyDrive", admin::msg::kKeyDriveLabel, false);
  cancelNoteLabel_ = label("lblKeyCancel", admin::msg::kKeyCancelLabel, false);
  cancelNoteLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  driveCombo_ = new QComboBox(createKeyDiskPanel_);
  driveCombo_->setObjectName(QStringLiteral("cboKeyDiskDrive"));
  // The letters are not translated, because onCmdMakeDiskClicked() compares the chosen text with
  // "B".
  driveCombo_->addItems({QStringLiteral("A"), QStringLiteral("B")});
  driveCombo_->setCurrentIndex(0);
  LabelFor(driveLabel_, driveCombo_);

  makeDiskButton_ = MakeButton(createKeyDiskPanel_, "cmdMakeDisk", admin::msg::kMakeDiskButton);
  // Enter in the drive choice goes on to Make Disk, never to a Cancel that
  // had the focus before.
  makeDiskButton_->setDefault(true);
  cancelButton_ = MakeButton(createKeyDiskPanel_, "cmdKeyCancel", admin::msg::kCancelButton);
  connect(makeDiskButton_, &QPushButton::clicked, this, [this] { onCmdMakeDiskClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdKeyCancelClicked(); });
}

void KeyDiskDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  const int frame_width = kWidth - 2 * kMargin;
  PlaceTwips(createKeyDiskPanel_, kMargin, kMargin, frame_width, kHeight - 2 * kMargin);
  const int inner = frame_width - 2 * kInner;
  PlaceTwips(instructions2Label_, kInner, kInstrTop, inner, kInstrHeight);
  // The drive list follows its label, which is longer in some languages.
  const int drive_label = WidthForTextTwips(driveLabel_, kDriveLabelWidth);
  PlaceTwips(driveLabel_, kInner, kDriveTop + 60, drive_label, kRowHeight);
  PlaceTwips(driveCombo_, kInner + drive_label, kDriveTop, kComboWidth, kRowHeight + 60);
  // Both buttons share this left edge: the frame is 6300 - 360 = 5940 wide, so they start at 5940
  // - 180 - 1335 = 4425. The cancel note ends 120 before that and starts at 705.
  const int button_left = frame_width - kInner - kButtonWidth;
  PlaceTwips(makeDiskButton_, button_left, kDriveTop, kButtonWidth, kButtonHeight);
  PlaceTwips(cancelButton_, button_left, kCancelTop, kButtonWidth, kButtonHeight);
  PlaceTwips(cancelNoteLabel_, button_left - 120 - kCancelLabelWidth, kCancelTop, kCancelLabelWidth,
             kButtonHeight);
}

void KeyDiskDialog::onCmdMakeDiskClicked() {
  // Whatever is not "B" counts as A, so the drive is one of the two letters.
  const char drive = driveCombo_->currentText() == QStringLiteral("B") ? 'B' : 'A';
  // Checked before the warning, so nobody is asked to give up the contents of a drive that cannot
  // be used.
  if (!DriveFolderReady(ctx_, drive, this)) {
    ctx_.messages().show(admin::msg::DiskNotReady());
    makeDiskButton_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // Any answer but Ok closes the whole dialog with nothing written; it does not go back to the
  // drive choice.
  if (ctx_.messages().show(admin::msg::ContentsErased(drive)) != Answer::Ok) {
    reject();
    return;
  }
  // The drive can still turn out not ready here, although the check above passed, which is why
  // that case is handled a second time below.
  const Status st = MakeKeyDisk(ctx_.env(), ctx_.drives, drive, ctx_.state.ScrambleKey);
  if (st.ok()) {
    ctx_.messages().show(admin::msg::KeyDiskCreated());
    accept();
  } else if (st.is(err::kDiskNotReady)) {
    ctx_.messages().show(admin::msg::DiskNotReady());
    makeDiskButton_->setFocus(Qt::OtherFocusReason);
  } else if (st.is(err::kFileAlreadyOpen)) {
    // Every file is closed on every path, so only the system can report
    // this: something outside the program holds the drive's files. "Disk
    // Error" then ends the program, so nothing goes on writing to a drive
    // whose state it no longer knows.
    ctx_.messages().show(admin::msg::DiskError());
    // The dialog is finished with its result set before the callback runs. The callback is
    // optional, hence the test.
    done(kEndProgram);
    if (onEndProgram) onEndProgram();
  } else {
    // Any remaining failure is shown with its code and closes the dialog as a cancel does, so a
    // caller sees acceptance only when the disk was made.
    ctx_.messages().show(admin::msg::KeyDiskFailed(st.code()));
    reject();
  }
}

void KeyDiskDialog::onCmdKeyCancelClicked() {
  reject();
}

}  // namespace qb
