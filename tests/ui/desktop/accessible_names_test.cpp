// Every input field and list of every window has a name a screen reader
// announces: the text of its label, or a name of its own where it has none.

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/qt/named_controls.h"
#include "ui/desktop/every_window.h"

namespace qb::test {
namespace {

// The header check comes first because QHeaderView derives from QAbstractItemView, so a table's
// header would otherwise pass as a list. Spin boxes and editable combo boxes hold a QLineEdit of
// their own, which counts as a further input.
bool IsInput(const QWidget* w) {
  if (qobject_cast<const QHeaderView*>(w)) return false;
  return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
         qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
         qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w);
}

// What a screen reader is told the control is called.
QString AnnouncedName(QWidget* w) {
  // A control without an accessible interface gives an empty string, as does a name made of spaces
  // alone, so both count as unnamed.
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a != nullptr ? a->text(QAccessible::Name).trimmed() : QString();
}

std::string Describe(QWidget* w) {
  std::ostringstream s;
  s << w->metaObject()->className() << " " << w->objectName().toStdString();
  // A widget without an object name can only be traced by where it stands, so its parent's name is
  // added.
  if (w->objectName().isEmpty() && w->parentWidget() != nullptr)
    s << " in " << w->parentWidget()->objectName().toStdString();
  return s.str();
}

TEST(AccessibleNames, EveryInputOfEveryWindowIsNamed) {
  std::vector<std::string> unnamed;
  int inputs = 0;
  for (const Scene& scene : EveryWindow()) {
    WindowFixture f;
    scene.run(f, [&](QWidget& window, const std::string& state) {
      // Only a window's opening state is examined, so a field is not counted again at each later
      // step. findChildren returns hidden widgets too, which brings in fields not yet on show. A
      // scene that gives none of these four state names is passed over here.
      if (state != "opened" && state != "no diary" && state != "shown" && state != "contents") return;
      for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!IsInput(w)) continue;
        ++inputs;
        if (AnnouncedName(w).isEmpty()) unnamed.push_back(std::string(scene.name) + ": " + Describe(w));
      }
    });
  }
  std::string lines;
  for (const std::string& u : unnamed) lines += u + "\n";
  EXPECT_TRUE(unnamed.empty()) << unnamed.size() << " of " << inputs << " inputs have no name:\n" << lines;
  // A walk that found nothing would also leave the list of unnamed inputs empty, so at least 41
  // inputs must have been seen.
  EXPECT_GT(inputs, 40) << "the windows were not all walked";
}

// The names a few windows give, exactly: a label's text without its "&"
// and colon, or a field's own name where no label stands beside it.
TEST(AccessibleNames, ComeFromTheLabelBesideTheField) {
  // Keyed by scene name, then by the control's object name; windows absent from the map are
  // skipped.
  const std::map<std::string, std::map<std::string, QString>> expected = {
      {"frmPassword", {{"txtPasswordEntry", QStringLiteral("Password")}}},
      {"frmSetSysDate",
       {{"txtMonth", QStringLiteral("Month")},
        {"txtDay", QStringLiteral("Day")},
        {"txtYear", QStringLiteral("Year")},
        {"txtHour", QStringLiteral("Hour")},
        {"txtMinute", QStringLiteral("Minute")},
        {"txtAMPM", QStringLiteral("AM/PM")}}},
      {"frmSearch",
       {{"txtSearch", QStringLiteral("Search for")},
        {"lstSearchDates", QStringLiteral("Matching Dates")},
        {"txtSearchEntry", QStringLiteral("Entry")}}},
      {"frmNewFile",
       {{"txtEnterName", QStringLiteral("Please enter your name")},
        {"txtPasswordAgain", QStringLiteral("Please enter password again")}}},
      {"frmQuillbook", {{"txtEntry", QStringLiteral("Entry")}}},
  };
  for (const Scene& scene : EveryWindow()) {
    const auto names = expected.find(scene.name);
    if (names == expected.end()) continue;
    WindowFixture f;
    bool looked = false;
    scene.run(f, [&](QWidget& window, const std::string&) {
      // Names are compared in the first state alone. The flag is set before the lookups because a
      // failed ASSERT_NE leaves only this lambda, and the check after the run asks just whether
      // the scene showed a window.
      if (looked) return;
      looked = true;
      for (const auto& [control, name] : names->second) {
        QWidget* w = window.findChild<QWidget*>(QString::fromStdString(control));
        ASSERT_NE(w, nullptr) << control;
        EXPECT_EQ(AnnouncedName(w).toStdString(), name.toStdString()) << scene.name << " " << control;
      }
    });
    EXPECT_TRUE(looked) << scene.name;
  }
}

// A combo box is named by its label, never by the item it shows ("A",
// "en_US", "2027"), and tells that item as its value.
TEST(AccessibleNames, AComboBoxIsNamedByItsLabelAndGivesItsItemAsItsValue) {
  std::vector<std::string> wrong;
  int boxes = 0;
  for (const Scene& scene : EveryWindow()) {
    WindowFixture f;
    scene.run(f, [&](QWidget& window, const std::string&) {
      for (QComboBox* box : window.findChildren<QComboBox*>()) {
        // A visible box is examined again in each state, so the count is of looks, not of distinct
        // boxes: one box seen in three states adds 3.
        if (!box->isVisible()) continue;
        ++boxes;
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        const QString name = a->text(QAccessible::Name);
        // The name must be the accessibleName set on the box and must differ from the item shown.
        // A box showing "A" and named "A" fails even if its accessibleName is "A" too.
        if (name != box->accessibleName() || name.isEmpty() || name == box->currentText() ||
            a->text(QAccessible::Value) != box->currentText() || a->role() != QAccessible::ComboBox)
          wrong.push_back(std::string(scene.name) + " " + box->objectName().toStdString() + ": named \"" +
                          name.toStdString() + "\", value \"" + a->text(QAccessible::Value).toStdString() +
                          "\"");
      }
    });
  }
  std::string lines;
  for (const std::string& w : wrong) lines += w + "\n";
  EXPECT_TRUE(wrong.empty()) << lines;
  EXPECT_GE(boxes, 5) << "the combo boxes were not all walked";
}

// The text "&Drive:" must reach the screen reader as "Drive", without mnemonic mark or colon. The
// buddy link is what lets the label's mnemonic move the focus to the field.
TEST(AccessibleNames, ALabelNamesItsFieldAndTakesItForItsMnemonic) {
  QWidget window;
  auto* label = new QLabel(QStringLiteral("&Drive:"), &window);
  auto* field = new QLineEdit(&window);
  LabelFor(label, field);
  EXPECT_EQ(label->buddy(), field);
  EXPECT_EQ(AnnouncedName(field).toStdString(), "Drive");
}

}  // namespace
}  // namespace qb::test
