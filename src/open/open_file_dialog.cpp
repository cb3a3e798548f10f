#include "open/open_file_dialog.h"

#include <QFont>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <algorithm>
#include <vector>

#include "data/diary_file.h"
#include "data/entries.h"
#include "open/open_messages.h"
#include "open/password_dialog.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/report.h"

namespace qb {

namespace {

// The dialog grows with the list: a line per diary, the buttons a fixed gap
// below the list, and the whole kept centred on the same height of the screen.
constexpr int kWidth = 4455;
constexpr int kBaseHeight = 1590;
constexpr int kHeightPerDiary = 235;
constexpr int kListLineHeight = 245;
constexpr int kButtonGapBelowList = 190;
constexpr int kVerticalCentre = 3500;
constexpr int kMargin = twips::kMargin;
constexpr int kLabelTop = 120;
constexpr int kLabelHeight = 480;
constexpr int kListTop = 660;
constexpr int kButtonWidth = twips::kButtonWidth;
constexpr int kButtonHeight = twips::kButtonHeight;
constexpr int kButtonGap = 330;
constexpr int kListPointSize = 10;

}  // namespace

OpenFileDialog::OpenFileDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmOpenFile"));
  setWindowTitle(Translated(open::msg::kOpenCaption));
  setModal(true);
  buildControls();
  fillList();
  const OpenDiaryState& s = ctx_.state;
  remembered_ = {s.CurrentDiary, s.EntryCount, s.BookmarkCount, s.RecordNumber, s.EntryText};
  if (s.DiaryCount == 1) instructionsLabel_->setText(Translated(open::msg::kSingleDiaryInstruction));
  placeControls();
  openDiaryList_->setFocus();
}

void OpenFileDialog::buildControls() {
  instructionsLabel_ = MakeLabel(this, "lblOpenFileName", open::msg::kChooseInstruction);
  instructionsLabel_->setWordWrap(true);
  instructionsLabel_->setTextFormat(Qt::PlainText);

  openDiaryList_ = new QListWidget(this);
  openDiaryList_->setObjectName(QStringLiteral("lstOpenADiary"));
  LabelFor(instructionsLabel_, openDiaryList_);
  QFont font = openDiaryList_->font();
  font.setFamily(QString::fromLatin1(open::msg::kListFont));
  font.setPointSize(kListPointSize);
  openDiaryList_->setFont(font);
  openDiaryList_->setSelectionMode(QAbstractItemView::SingleSelection);
  openDiaryList_->setUniformItemSizes(true);
  openDiaryList_->installEventFilter(this);

  okButton_ = MakeButton(this, "cmdOpenFileOK", open::msg::kOpenOk);
  cancelButton_ = MakeButton(this, "cmdCancel", open::msg::kOpenCancel);

  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdOpenFileOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdCancelClicked(); });
  connect(openDiaryList_, &QListWidget::itemDoubleClicked, this, [this] { ChoseFile(); });
}

void OpenFileDialog::fillList() {
  const OpenDiaryState& s = ctx_.state;
  // Line i (0-based) is registry row i + 1; ChoseFile relies on that.
  for (int row = 1; row <= s.DiaryCount && row <= kMaxDiaries; ++row)
    openDiaryList_->addItem(ToQString(s.Row(row).OwnerName));
  if (openDiaryList_->count() > 0) openDiaryList_->setCurrentRow(0);
}

int OpenFileDialog::widestLineTwips() const {
  // The style keeps this much room on either side of an item's text.
  const int margin =
      openDiaryList_->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, openDiaryList_) + 1;
  const QFontMetrics metrics(openDiaryList_->font());
  int widest = 0;
  for (int i = 0; i < openDiaryList_->count(); ++i)
    widest = std::max(widest, metrics.horizontalAdvance(openDiaryList_->item(i)->text()));
  return PixelsToTwipsX(widest + 2 * margin + 2 * openDiaryList_->frameWidth() + 1);
}

void OpenFileDialog::placeControls() {
  const int diaries = std::clamp(ctx_.state.DiaryCount, 0, kMaxDiaries);
  const int height = kBaseHeight + kHeightPerDiary * diaries;
  const int listHeight = kListLineHeight * diaries;
  const int buttonTop = kListTop + listHeight + kButtonGapBelowList;
  // An owner name may have 40 characters; the dialog grows to show it whole.
  const int inner = std::max(kWidth - 2 * kMargin, widestLineTwips());
  const int dialogWidth = inner + 2 * kMargin;
  setFixedSize(TwipsSize(dialogWidth, height));
  PlaceTwips(instructionsLabel_, kMargin, kLabelTop, inner, kLabelHeight);
  PlaceTwips(openDiaryList_, kMargin, kListTop, inner, listHeight);
  const int left = (dialogWidth - 2 * kButtonWidth - kButtonGap) / 2;
  PlaceTwips(okButton_, left, buttonTop, kButtonWidth, kButtonHeight);
  PlaceTwips(cancelButton_, left + kButtonWidth + kButtonGap, buttonTop, kButtonWidth, kButtonHeight);

  // Lines share the list's height evenly, so every owner is visible at once.
  if (diaries > 0) {
    const int frame = 2 * openDiaryList_->frameWidth();
    const int line = std::max(1, (openDiaryList_->height() - frame) / diaries);
    for (int i = 0; i < openDiaryList_->count(); ++i) openDiaryList_->item(i)->setSizeHint(QSize(0, line));
    openDiaryList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  }

  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->geometry();
    move(area.left() + (area.width() - width()) / 2,
         area.top() + TwipsToPixelsY(kVerticalCentre) - this->height() / 2);
  }
}

void OpenFileDialog::activate() {
  // With a single diary there is nothing to choose: open it (or ask for its
  // password) at once, but only on the first activation of this showing.
  if (singleDiaryHandled_ == 0 && ctx_.state.DiaryCount == 1) {
    singleDiaryHandled_ = 1;
    ChoseFile();
  }
}

void OpenFileDialog::ChoseFile() {
  OpenDiaryState& s = ctx_.state;
  if (s.DiaryCount < 1) return;
  s.CurrentDiary = openDiaryList_->currentRow() + 1;
  // Only a diary that really was open can be "already open"; with none open
  // there is nothing to warn about.
  if (remembered_.CurrentDiary > 0 && s.CurrentDiary == remembered_.CurrentDiary) {
    ctx_.messages().show(open::msg::AlreadyOpen(s.Row(s.CurrentDiary).OwnerName));
    openDiaryList_->setFocus();
    return;
  }
  if (s.CurrentDiary < 1) s.CurrentDiary = 1;

  bool drive_failed = false;
  if (!diaryFilePresent(&drive_failed)) {
    if (!drive_failed) ctx_.messages().show(open::msg::DiaryFileNotFound(s.Row(s.CurrentDiary).OwnerName));
    return;
  }
  if (!s.Row(s.CurrentDiary).PasswordCode.empty()) {
    ShowPasswordPrompt(ctx_, this);
    if (s.CurrentDiary == 0) {
      openDiaryList_->setFocus();
      return;
    }
  }
  OKToOpen();
}

bool OpenFileDialog::diaryFilePresent(bool* drive_failed) {
  const OpenDiaryState& s = ctx_.state;
  std::vector<std::string> names;
  Status st = ctx_.env().ListDirectory(s.AppPath, &names);
  if (!st.ok()) {
    *drive_failed = true;
    ctx_.messages().show(open::msg::DriveFailure(st.code()));
    return false;
  }
  // The listing, not a lookup by path, decides: a file whose name differs
  // only in letter case is another file and does not count.
  const std::string& name = s.Row(s.CurrentDiary).DiaryFileName;
  if (name.empty() || std::find(names.begin(), names.end(), name) == names.end()) return false;
  return !ctx_.env().DirectoryExists(s.DiaryPath(s.CurrentDiary));
}

void OpenFileDialog::OKToOpen() {
  OpenDiaryState& s = ctx_.state;
  if (s.CurrentDiary < 1 || s.CurrentDiary > s.DiaryCount) return;
  s.RecordNumber = 0;
  hide();
  repaintMain();
  s.BookmarkCount = 0;
  s.SuppressChangeOnce = true;
  s.EntryText.clear();
  ctx_.mainWindow().setEditorText(std::string());
  ctx_.mainWindow().setEditorGrey();
  // A failure, or a header that disagrees with the registry, is reported
  // there and leaves no diary open; the dialog still counts as having opened,
  // so the diary of before is not put back over that report.
  AlreadyReported(ReadCurrentEntry(ctx_));
  openedByDialog_ = 1;
  accept();
}

void OpenFileDialog::done(int r) {
  if (!closed_) {
    closed_ = true;
    if (openedByDialog_ != 1) restoreRemembered();
    const OpenDiaryState& s = ctx_.state;
    const bool open = s.CurrentDiary >= 1 && s.CurrentDiary <= s.DiaryCount;
    ctx_.mainWindow().setEditorMaxLength(open ? EditorMaxLength(s.Row(s.CurrentDiary).WordsSetting) : 0);
  }
  QDialog::done(r);
}

void OpenFileDialog::restoreRemembered() {
  OpenDiaryState& s = ctx_.state;
  s.CurrentDiary = remembered_.CurrentDiary;
  s.EntryCount = remembered_.EntryCount;
  s.BookmarkCount = remembered_.BookmarkCount;
  s.RecordNumber = remembered_.RecordNumber;
  s.EntryText = remembered_.EntryText;
  ctx_.mainWindow().setEditorText(TrimSpaces(s.EntryText));
  repaintMain();
}

bool OpenFileDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the list chooses, like OK; the key goes no further, so it
  // neither beeps nor reaches a button.
  if (watched == openDiaryList_ && IsEnterKey(event)) {
    ChoseFile();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void OpenFileDialog::repaintMain() {
  ctx_.mainWindow().repaintMain();
}

}  // namespace qb
