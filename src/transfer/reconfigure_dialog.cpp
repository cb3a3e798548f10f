/*
 * Changes how many words an entry of the open diary can hold, in two windows run one after the
 * other. The first measures the longest record when it is activated, which gives the lowest
 * setting allowed, and then checks the number typed against that, the current setting and
 * kMaxWords. Once the user has agreed to the disk space needed, it closes and runs the second
 * window, which rewrites the diary as soon as it is activated and then reports. Both passes run
 * inside activate(), without going back to the event loop, so the gauges are repainted by hand
 * from the progress callbacks.
 */
#include "transfer/reconfigure_dialog.h"
#include "platform/numbers.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QVBoxLayout>
#include <cmath>

#include "data/diary_file.h"
#include "data/failure.h"
#include "data/reconfigure.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "transfer/transfer_controls.h"
#include "transfer/transfer_messages.h"
#include "ui/report.h"

namespace qb {

namespace tm = transfer::msg;

int TypedWords(const std::string& text) {
  const double v = LeadingNumber(text);
  // NaN, infinities and negative numbers all count as no number.
  if (!std::isfinite(v) || v < 0) return 0;
  // The cap has to come before the cast, because converting a double beyond the range of int is
  // undefined. 5e9 becomes 1000000 and 75.9 becomes 75.
  return v > 1e6 ? 1000000 : static_cast<int>(std::trunc(v));
}

// ---- frmReconfigure ----

ReconfigureDialog::ReconfigureDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmReconfigure"));
  setWindowTitle(Translated(tm::kReconfigureCaption));
  buildControls();
}

ReconfigureDialog::~ReconfigureDialog() = default;

void ReconfigureDialog::buildControls() {
  // This panel is added to no layout, so activate() must give it its geometry. As the first child
  // made, it also lies beneath the others until raise() is called.
  reconfigureWaitPanel_ = new QGroupBox(this);
  reconfigureWaitPanel_->setObjectName(QStringLiteral("fraReconfigureWait"));
  reconfigureWaitLabel_ = MakeLabel(reconfigureWaitPanel_, "lblReconfigureWait", tm::kReconfigureWait);
  reconfigureWaitLabel_->setWordWrap(true);
  waitGaugeBar_ = MakeGaugeBar(reconfigureWaitPanel_, "Gauge5");
  gauge_ = std::make_unique<ProgressGauge>(waitGaugeBar_);
  auto* wait = new QVBoxLayout(reconfigureWaitPanel_);
  wait->addWidget(reconfigureWaitLabel_);
  wait->addWidget(waitGaugeBar_);
  // A group box does not paint a background by itself; without this the controls underneath would
  // show through while the panel covers them.
  reconfigureWaitPanel_->setAutoFillBackground(true);
  reconfigureWaitPanel_->hide();

  currentSettingLabel_ = MakeLabel(this, "lblCurrent", "");
  currentSettingLabel_->setWordWrap(true);
  newMaxWordsLabel_ = MakeLabel(this, "lblNewMax", tm::kNewMax);
  newMaxWordsLabel_->setWordWrap(true);
  maxWordsEdit_ = new QLineEdit(this);
  maxWordsEdit_->setObjectName(QStringLiteral("txtMaxWords"));
  LabelFor(newMaxWordsLabel_, maxWordsEdit_);
  // Four characters keep plain digits to 9999 at most; the real range is checked when the button
  // is clicked.
  maxWordsEdit_->setMaxLength(4);
  maxWordsEdit_->setFixedWidth(TwipsToPixelsX(800));
  allowedRangeLabel_ = MakeLabel(this, "lblMinMax", "");
  allowedRangeLabel_->setWordWrap(true);
  reconfigureButton_ = MakeNonDefaultButton(this, "cmdReconfigure", tm::kReconfigureButton);
  cancelButton_ = MakeNonDefaultButton(this, "cmdCancel", tm::kCancel);

  auto* field = new QHBoxLayout;
  field->addWidget(maxWordsEdit_);
  field->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(reconfigureButton_);
  buttons->addWidget(cancelButton_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(currentSettingLabel_);
  top->addWidget(newMaxWordsLabel_);
  top->addLayout(field);
  top->addWidget(allowedRangeLabel_);
  top->addLayout(buttons);
  setFixedWidth(TwipsToPixelsX(5600));

  setTabOrder(maxWordsEdit_, reconfigureButton_);
  setTabOrder(reconfigureButton_, cancelButton_);
  maxWordsEdit_->installEventFilter(this);
  connect(reconfigureButton_, &QPushButton::clicked, this, [this] { onCmdReconfigureClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this,
          [this] { HideAndClose(*this, ctx_, QDialog::Rejected); });
}

void ReconfigureDialog::activate() {
  OpenDiaryState& s = ctx_.state;
  // The frame covers the dialog while the file is measured: laid out among
  // the other controls, it would be squeezed into the room they leave.
  // The frame is all the window shows then, and the window is only as tall
  // as the frame's text and gauge; a minimum set here lets the covered
  // controls be squeezed under it.
  const int frame_height = reconfigureWaitPanel_->sizeHint().height();
  setMinimumHeight(frame_height);
  resize(width(), frame_height);
  reconfigureWaitPanel_->setGeometry(rect());
  reconfigureWaitPanel_->raise();
  reconfigureWaitPanel_->show();
  // The measuring starts in this same call, before the event loop can deliver a queued paint, so
  // the panel has to be drawn at once.
  reconfigureWaitPanel_->repaint();
  gauge_->setMax(s.EntryCount + 1);
  MinimumWords = kMinWords;
  const Result<int> longest = MeasureLongestRecord(ctx_.env(), OpenDiarySource(s), [this](int r) {
    gauge_->setValue(r);
    gauge_->repaint();
  });
  reconfigureWaitPanel_->hide();
  // Takes back the minimum set for the panel, so that the layout's own sizes decide again in the
  // adjustSize() below.
  setMinimumHeight(0);
  repaint();
  if (!longest.ok()) {
    HideAndClose(*this, ctx_, QDialog::Rejected);
    ReportDataFileFailure(ctx_, longest.code());
    return;
  }
  // From here on MinimumWords is the lower bound the click handler enforces, so a new setting
  // cannot go below what the longest record calls for.
  MinimumWords = MinimumWordsFor(*longest);
  // With the lower bound above the upper one, no number could be accepted, so the window closes
  // instead of asking for one.
  if (MinimumWords > kMaxWords) {
    ctx_.messages().show(tm::CantReconfigure());
    HideAndClose(*this, ctx_, QDialog::Rejected);
    return;
  }
  allowedRangeLabel_->setText(Translated(tm::MinMaxText(MinimumWords)));
  currentSettingLabel_->setText(Translated(tm::CurrentSettingText(s.Row(s.CurrentDiary).WordsSetting)));
  // The texts arrive after the window was laid out without them: it grows
  // to show them whole.
  layout()->activate();
  adjustSize();
  maxWordsEdit_->setFocus();
}

// Enter in the words box does what a click on the button does. Returning true ends the event here,
// so that QDialog does not act on the same key press as well.
bool ReconfigureDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == maxWordsEdit_ && IsEnterKey(event)) {
    onCmdReconfigureClicked();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void ReconfigureDialog::onCmdReconfigureClicked() {
  OpenDiaryState& s = ctx_.state;
  const std::string typed = FromQString(maxWordsEdit_->text());
  const int v = TypedWords(typed);
  // The comparison is by number, not by text: with a setting of 75, "75.9" counts as no change
  // too. It comes before the range check, so typing the current setting gets this message even
  // when that setting lies outside the range.
  if (v == s.Row(s.CurrentDiary).WordsSetting) {
    ctx_.messages().show(tm::CantChange(typed));
    maxWordsEdit_->setFocus();
    return;
  }
  if (v < MinimumWords || v > kMaxWords) {
    ctx_.messages().show(tm::InvalidNumberOfWords(MinimumWords));
    maxWordsEdit_->setFocus();
    return;
  }
  uint64_t size = 0;
  const Status st = ctx_.env().FileSize(s.DiaryPath(s.CurrentDiary), &size);
  if (!st.ok()) {
    ctx_.messages().show(tm::ReconfigureUnexpected(st.code()));
    reconfigureButton_->setFocus();
    return;
  }
  // The estimate is the file's present size plus eight times the new words for each entry:
  // 1,000,000 bytes, 500 words and 200 entries give 1,000,000 + 800,000 = 1,800,000. The cast
  // comes first so that the product is worked out in unsigned long long and not in int.
  const unsigned long long needed =
      size + static_cast<unsigned long long>(v) * 8 * static_cast<unsigned>(s.EntryCount);
  // Any answer but Ok gives up the whole change, not only this question, and the file has not been
  // touched yet.
  if (ctx_.messages().show(tm::ReconfigureSpace(needed)) != Answer::Ok) {
    HideAndClose(*this, ctx_, QDialog::Rejected);
    return;
  }
  HideAndClose(*this, ctx_, QDialog::Accepted);
  // The parent is this window's own parent, since this window is already closed by now. The dialog
  // lives on the stack, so run() must have finished with it before the handler returns.
  ReconfiguringDialog work(ctx_, v, parentWidget());
  ctx_.runner.run(work);
}

// Escape and the title bar's close button come here through QDialog, so they leave the same way as
// Cancel.
void ReconfigureDialog::reject() {
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

// ---- frmReconfiguring ----

ReconfiguringDialog::ReconfiguringDialog(AppContext& ctx, int new_words, QWidget* parent)
    : QDialog(parent), ctx_(ctx), new_words_(new_words) {
  setObjectName(QStringLiteral("frmReconfiguring"));
  setWindowTitle(Translated(tm::kReconfiguringCaption));
  reconfiguringLabel_ = MakeLabel(this, "lblReconfiguring", tm::kReconfiguring);
  reconfiguringLabel_->setWordWrap(true);
  reconfiguringGaugeBar_ = MakeGaugeBar(this, "Gauge2");
  gauge_ = std::make_unique<ProgressGauge>(reconfiguringGaugeBar_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(reconfiguringLabel_);
  top->addWidget(reconfiguringGaugeBar_);
  setFixedWidth(TwipsToPixelsX(5000));
}

ReconfiguringDialog::~ReconfiguringDialog() = default;

void ReconfiguringDialog::activate() {
  OpenDiaryState& s = ctx_.state;
  // Draws the window and its label before the rewrite takes over the thread; until it ends, only
  // the gauge is repainted.
  repaint();
  gauge_->setMax(s.EntryCount + 1);
  const Status failure = ReconfigureOpenDiary(s, ctx_.services, new_words_, [this](int r) {
    gauge_->setValue(r);
    gauge_->repaint();
  });
  // A refusal, and the registry or header failures passed over on the way,
  // are told while the window still stands; the rewrite's own failure after.
  Report(ctx_, failure);
  HideAndClose(*this, ctx_, failure.ok() ? QDialog::Accepted : QDialog::Rejected);
  // The outcome is shown after the window has closed. A refusal passes through these branches in
  // silence, having been told above; a full disk has its own sentence, and other failures go to
  // the general data file report.
  if (failure.ok()) {
    ctx_.messages().show(tm::Reconfigured(new_words_));
  } else if (!failure.is(err::kRefused)) {
    if (failure.is(err::kDiskFull)) {
      ctx_.messages().show(tm::ReconfigureDiskFull());
    } else {
      ReportDataFileFailure(ctx_, failure.code());
    }
  }
}

}  // namespace qb
