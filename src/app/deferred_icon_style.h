#pragma once
// The program's style: the platform's own, except that its standard icons
// are loaded when first drawn, and that check boxes and option buttons keep
// an edge that can be seen. The menu bar asks for its overflow arrow as it
// is made; loading that picture means loading every image-format plugin, a
// cost at every start for a button that shows only in a very narrow window.

#include <QProxyStyle>

namespace qb {

class DeferredIconStyle : public QProxyStyle {
 public:
  // Over the style named `key` ("Fusion", ...).
  explicit DeferredIconStyle(const QString& key);

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
  // A check box's or option button's box drawn with an edge at 3:1 against
  // what it stands on (a style's own edge is a shade of the window, which
  // all but disappears on a dark scheme and is faint on a light one).
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  // A button with the focus is ringed inside its edge: a style may draw the
  // focused button as it draws the default one, so the focus on OK could
  // not be told from OK being the default.
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget = nullptr) const override;
};

}  // namespace qb
