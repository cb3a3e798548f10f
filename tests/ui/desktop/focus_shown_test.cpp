// The control with the focus shows it in every window and state, from the
// moment the window opens (not only once Tab has been pressed); and every
// check box and option button has an edge that can be seen against what it
// stands on, under a light and a dark scheme.

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QStyleOptionViewItem>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "app/deferred_icon_style.h"
#include "support/qt_fonts.h"
#include "ui/colours.h"
#include "ui/desktop/every_window.h"

namespace qb::test {
namespace {

TEST(FocusShown, TheFocusedControlOfEveryWindowLooksFocused) {
  std::ostringstream unseen;
  for (const Scene& scene : EveryWindow()) {
    WindowFixture f;
    scene.run(f, [&](QWidget& window, const std::string& state) {
      QWidget* focused = window.focusWidget();
      if (focused == nullptr || !focused->isVisible() || focused == &window) return;
      // The caret of a text box blinks: it is left out of both pictures.
      QApplication::setCursorFlashTime(0);
      const QImage with = focused->grab().toImage();
      focused->clearFocus();
      const QImage without = focused->grab().toImage();
      focused->setFocus(Qt::OtherFocusReason);
      if (with == without)
        unseen << "\n  " << scene.name << " (" << state << "): " << focused->metaObject()->className() << " "
               << focused->objectName().toStdString();
    });
  }
  EXPECT_TRUE(unseen.str().empty()) << "the focus does not show:" << unseen.str();
}

// The strongest contrast with `background` of the pixels in column `x`
// between `top` and `bottom`: the edge, wherever the box has it.
double EdgeContrast(const QImage& image, int x, int top, int bottom, const QColor& background) {
  double best = 1.0;
  for (int y = top; y <= bottom; ++y)
    best = std::max(best, ContrastRatio(image.pixelColor(x, y), background));
  return best;
}

TEST(FocusShown, EveryTickBoxHasAnEdgeAtThreeToOne) {
  const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  const struct {
    const char* name;
    QPalette palette;
  } schemes[] = {{"light", ReadablePalette(fusion->standardPalette())},
                 {"dark", ReadablePalette(DarkPalette())}};
  const struct {
    const char* name;
    QStyle::PrimitiveElement element;
    QPalette::ColorRole behind;
  } boxes[] = {{"check box", QStyle::PE_IndicatorCheckBox, QPalette::Window},
               {"option button", QStyle::PE_IndicatorRadioButton, QPalette::Window},
               {"a list's tick", QStyle::PE_IndicatorItemViewItemCheck, QPalette::Base}};
  DeferredIconStyle style(QStringLiteral("Fusion"));
  for (const auto& scheme : schemes) {
    for (const auto& box : boxes) {
      for (const QStyle::State state : {QStyle::State_Off, QStyle::State_On}) {
        const QColor background = scheme.palette.color(box.behind);
        QImage image(24, 24, QImage::Format_ARGB32);
        image.fill(background);
        QStyleOptionViewItem option;
        option.palette = scheme.palette;
        option.rect = QRect(4, 4, 14, 14);
        option.state = QStyle::State_Enabled | state;
        {
          QPainter p(&image);
          style.drawPrimitive(box.element, &option, &p);
        }
        EXPECT_GE(EdgeContrast(image, 4, 8, 14, background), kDisabledContrast)
            << box.name << " under the " << scheme.name << " scheme, "
            << (state == QStyle::State_On ? "on" : "off");
      }
    }
  }
}

}  // namespace
}  // namespace qb::test
