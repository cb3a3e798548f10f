#include "app/about_dialog.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"

#include <QFont>
#include <QHBoxLayout>
#include <QIconEngine>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

#include "quillbook_version.h"

namespace qb {
namespace {

constexpr int kIconSize = 64;

void DrawBook(QPainter& p) {
  const QPen outline(QColor(70, 40, 25), 1.2);
  p.setPen(outline);
  p.setBrush(QColor(250, 244, 226));  // the page edges, showing behind the cover
  p.drawRoundedRect(QRectF(13, 16, 40, 42), 2, 2);
  p.setPen(QPen(QColor(200, 190, 165), 0.8));
  for (double y = 22; y < 56; y += 4) p.drawLine(QPointF(49, y), QPointF(52, y));
  p.setPen(outline);
  p.setBrush(QColor(132, 42, 32));
  p.drawRoundedRect(QRectF(6, 12, 43, 45), 3, 3);
  p.setBrush(QColor(98, 28, 22));  // spine
  p.drawRoundedRect(QRectF(6, 12, 7, 45), 3, 3);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(226, 188, 96));  // title band
  p.drawRect(QRectF(19, 22, 24, 7));
}

void DrawQuill(QPainter& p) {
  QPainterPath vane;
  vane.moveTo(24, 50);
  vane.cubicTo(22, 34, 38, 12, 61, 2);
  vane.cubicTo(56, 22, 44, 40, 24, 50);
  p.setPen(QPen(QColor(60, 60, 70), 1.0));
  p.setBrush(QColor(246, 246, 250));
  p.drawPath(vane);
  p.setPen(QPen(QColor(60, 60, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(19, 59), QPointF(58, 6));  // shaft
  QPainterPath nib;
  nib.moveTo(17, 62);
  nib.lineTo(19, 55);
  nib.lineTo(23, 58);
  nib.closeSubpath();
  p.setBrush(QColor(40, 40, 50));
  p.drawPath(nib);
}

}  // namespace

QPixmap QuillbookPixmap(int size) {
  QPixmap pm(size, size);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / static_cast<double>(kIconSize), size / static_cast<double>(kIconSize));
  DrawBook(p);
  DrawQuill(p);
  return pm;
}

namespace {

// The window icon, drawn only when a frame or a task bar asks for a size:
// every window sets it as it is made, and most never show it, so drawing
// every size up front would only slow the start.
class QuillbookIconEngine : public QIconEngine {
 public:
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
    const int side = std::max(1, std::min(size.width(), size.height()));
    QPixmap& drawn = drawn_[side];
    if (drawn.isNull()) drawn = QuillbookPixmap(side);
    return drawn;
  }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (int side : {16, 24, 32, 48, 64, 128}) sizes.append(QSize(side, side));
    return sizes;
  }
  QIconEngine* clone() const override { return new QuillbookIconEngine(*this); }

 private:
  std::map<int, QPixmap> drawn_;
};

}  // namespace

QIcon QuillbookIcon() {
  return QIcon(new QuillbookIconEngine);
}

AboutDialog::AboutDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmAbout"));
  setWindowTitle(Translated(QB_TR_NOOP("Quillbook", "About Quillbook")));
  setWindowIcon(QuillbookIcon());
  buildControls();
  // The information view lists the registered diaries; with none it has nothing to show.
  infoButton_->setEnabled(ctx_.state.DiaryCount > 0);
}

void AboutDialog::buildControls() {
  iconPicture_ = MakeLabel(this, "picAbout", "");
  iconPicture_->setPixmap(QuillbookPixmap(kIconSize));
  iconPicture_->setFixedSize(kIconSize, kIconSize);
  titleLabel_ = MakeLabel(this, "lblAboutTitle", "Quillbook");
  QFont big = titleLabel_->font();
  big.setPointSizeF(big.pointSizeF() * 1.8);
  big.setBold(true);
  titleLabel_->setFont(big);
  // The number is the project's own, set once in CMakeLists.txt.
  versionLabel_ = MakeLabel(this, "lblAboutVersion",
                            Phrase::Fill(QB_TR_NOOP("Quillbook", "Version %1"), {QUILLBOOK_VERSION}));
  okButton_ = MakeButton(this, "cmdAboutOK", QB_TR_NOOP("Quillbook", "&OK"));
  okButton_->setDefault(true);
  infoButton_ = MakeButton(this, "cmdAboutInfo", QB_TR_NOOP("Quillbook", "&Info"));
  // Left auto-default, so that Enter on QB_TR_NOOP("Quillbook", "&Info") with the focus presses
  // QB_TR_NOOP("Quillbook", "&Info"), not QB_TR_NOOP("Quillbook", "&OK").

  auto* texts = new QVBoxLayout;
  texts->addWidget(titleLabel_);
  texts->addWidget(versionLabel_);
  texts->addStretch(1);
  auto* top = new QHBoxLayout;
  top->addWidget(iconPicture_, 0, Qt::AlignTop);
  top->addSpacing(16);
  top->addLayout(texts, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(okButton_);
  buttons->addWidget(infoButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addSpacing(12);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(okButton_, &QPushButton::clicked, this, &AboutDialog::onCmdAboutOKClicked);
  connect(infoButton_, &QPushButton::clicked, this, &AboutDialog::onCmdAboutInfoClicked);
}

void AboutDialog::onCmdAboutOKClicked() {
  accept();
  ctx_.mainWindow().repaintMain();
}

void AboutDialog::onCmdAboutInfoClicked() {
  // The box is gone before the information view opens: the two are never on screen together.
  done(kInfoChosen);
  if (onInfo) onInfo();
}

}  // namespace qb
