#include "platform/qt/accessible_combo.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>

namespace qb {

namespace {

class LabelledComboBox : public QAccessibleWidget {
 public:
  explicit LabelledComboBox(QComboBox* box) : QAccessibleWidget(box, QAccessible::ComboBox) {
    addControllingSignal(QStringLiteral("activated(int)"));
  }

  QString text(QAccessible::Text t) const override {
    const auto* box = static_cast<const QComboBox*>(widget());
    if (t == QAccessible::Name) {
      // Its own name, else its label's (a buddy), else what it shows.
      const QString named = QAccessibleWidget::text(t);
      return named.isEmpty() ? box->currentText() : named;
    }
    if (t == QAccessible::Value) return box->currentText();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* LabelledComboBoxes(const QString& className, QObject* object) {
  if (className != QLatin1String("QComboBox") || object == nullptr || !object->isWidgetType()) return nullptr;
  auto* box = static_cast<QComboBox*>(object);
  // An editable box keeps Qt's own interface, its text box a child of it.
  if (box->isEditable()) return nullptr;
  return new LabelledComboBox(box);
}

}  // namespace

void NameComboBoxesByTheirLabels() {
  QAccessible::installFactory(LabelledComboBoxes);
}

}  // namespace qb
