#pragma once
// The program's style: the platform's own, except that its standard icons
// are loaded when first drawn. The menu bar asks for its overflow arrow as it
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
};

}  // namespace qb
