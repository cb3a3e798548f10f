// Every text of every window can be read under a light and a dark desktop
// palette: enabled text at 4.5:1 against what it is drawn on, disabled text
// at 3:1, measured on the colours the Fusion style draws each kind of
// control with.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTextEdit>
#include <QToolButton>
#include <memory>
#include <sstream>

#include <gtest/gtest.h>

#include "ui/colours.h"
#include "ui/desktop/every_window.h"

namespace qb::test {
namespace {

// A common dark scheme (the "darker" colours a desktop's Qt settings tool
// ships), role by role in QPalette's order, for the active, disabled and
// inactive groups.
const char* const kDarkActive[] = {"#ffffff", "#424245", "#979797", "#5e5c5b", "#302f2e",
                                   "#4a4947", "#ffffff", "#ffffff", "#ffffff", "#3d3d3d",
                                   "#222020", "#e7e4e0", "#12608a", "#f9f9f9", "#0986d3",
                                   "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};
// Differs from the active table only in WindowText, Text, ButtonText and HighlightedText, which
// turn to #808080. The backgrounds are the same in both, so disabled text has less contrast than
// enabled text.
const char* const kDarkDisabled[] = {"#808080", "#424245", "#979797", "#5e5c5b", "#302f2e",
                                     "#4a4947", "#808080", "#ffffff", "#808080", "#3d3d3d",
                                     "#222020", "#e7e4e0", "#12608a", "#808080", "#0986d3",
                                     "#a70b06", "#5c5b5a", "#ffffff", "#3f3f36", "#ffffff"};

// Uses the numeric value of each QPalette role as the index into both tables, so their order must
// follow the enum. Roles after the twentieth keep what a default QPalette holds.
QPalette DarkPalette() {
  QPalette p;
  for (int role = 0; role < 20; ++role) {
    const auto r = static_cast<QPalette::ColorRole>(role);
    // NoRole is no colour to set, yet it has a slot in the tables so that the tooltip roles after
    // it line up.
    if (r == QPalette::NoRole) continue;
    p.setColor(QPalette::Active, r, QColor(QString::fromLatin1(kDarkActive[role])));
    // Inactive windows take the active colours.
    p.setColor(QPalette::Inactive, r, QColor(QString::fromLatin1(kDarkActive[role])));
    p.setColor(QPalette::Disabled, r, QColor(QString::fromLatin1(kDarkDisabled[role])));
  }
  return p;
}

QPalette LightPalette() {
  // The factory hands over ownership of the style; the palette is returned by value, so it
  // outlives the style freed here.
  std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
  return fusion->standardPalette();
}

// What a control is painted on when it fills nothing itself.
QColor Behind(const QWidget* w, QPalette::ColorGroup g) {
  // Climbs from the parent to the first ancestor that fills its background or is a window. The
  // widget's own fill is not looked at, so callers test that first.
  for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget())
    if (p->autoFillBackground() || p->isWindow()) return p->palette().color(g, p->backgroundRole());
  // Reached only when no ancestor qualifies, for instance when the widget has no parent.
  return w->palette().color(g, QPalette::Window);
}

// One text and background pair to be measured. A single control can yield several, such as a list
// with its plain, selected and individually coloured lines.
struct Drawn {
  std::string what;
  QColor text, background;
  bool dimmed;  // drawn in the palette's disabled text colour
};

// Reads a colour from item data or a text format. An unset value, a NoBrush brush or an invalid
// colour falls back to `otherwise`, the palette colour that would be drawn in its place.
QColor Brush(const QVariant& v, const QColor& otherwise) {
  if (v.canConvert<QBrush>() && v.value<QBrush>().style() != Qt::NoBrush) return v.value<QBrush>().color();
  if (v.canConvert<QColor>() && v.value<QColor>().isValid()) return v.value<QColor>();
  return otherwise;
}

// The text and background colours each part of `w` is drawn with.
std::vector<Drawn> DrawnColours(QWidget* w) {
  // Enabled controls are measured with the Active group whether or not their window has focus;
  // Inactive is never used here.
  const QPalette::ColorGroup g = w->isEnabled() ? QPalette::Active : QPalette::Disabled;
  const QPalette& p = w->palette();
  const bool disabled = g == QPalette::Disabled;
  std::vector<Drawn> out;
  auto add = [&](const std::string& what, const QColor& text, const QColor& back) {
    out.push_back({what, text, back, disabled});
  };
  // The chain stops at the first matching cast, so a derived class must be tested before its base.
  if (auto* l = qobject_cast<QLabel*>(w)) {
    add("text", p.color(g, l->foregroundRole()),
        l->autoFillBackground() ? p.color(g, l->backgroundRole()) : Behind(l, g));
  } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w) || qobject_cast<QGroupBox*>(w)) {
    add("caption", p.color(g, w->foregroundRole()), Behind(w, g));
  } else if (auto* t = qobject_cast<QToolButton*>(w)) {
    // An auto-raise tool button draws no panel at rest, so its caption lies on whatever is behind
    // it.
    add("caption", p.color(g, QPalette::ButtonText),
        t->autoRaise() ? Behind(t, g) : p.color(g, QPalette::Button));
  } else if (auto* b = qobject_cast<QPushButton*>(w)) {
    // A flat push button likewise shows what is behind it instead of the Button colour.
    add("caption", p.color(g, QPalette::ButtonText),
        b->isFlat() ? Behind(b, g) : p.color(g, QPalette::Button));
  } else if (qobject_cast<QMenuBar*>(w)) {
    add("menus", p.color(g, QPalette::ButtonText), p.color(g, QPalette::Window));
  } else if (auto* c = qobject_cast<QComboBox*>(w)) {
    // An editable combo box draws its text like a line edit; a fixed one looks like a button, so
    // the colour roles differ.
    if (c->isEditable())
      add("text", p.color(g, QPalette::Text), p.color(g, QPalette::Base));
    else
      add("choice", p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button));
  } else if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
             qobject_cast<QPlainTextEdit*>(w)) {
    add("text", p.color(g, QPalette::Text), p.color(g, QPalette::Base));
  } else if (auto* e = qobject_cast<QTextEdit*>(w)) {
    add("text", p.color(g, QPalette::Text), p.color(g, QPalette::Base));
    // Extra selections carry their own formats. One that sets only a background is measured with
    // the palette's text colour on it, which is how it appears.
    for (const QTextEdit::ExtraSelection& s : e->extraSelections())
      add("marked text", Brush(s.format.foreground(), p.color(g, QPalette::Text)),
          Brush(s.format.background(), p.color(g, QPalette::Base)));
  } else if (qobject_cast<QHeaderView*>(w)) {
    // Must come before the item view branch, since a header is an item view too and would be
    // measured with Text on Base.
    add("headings", p.color(g, QPalette::ButtonText), p.color(g, QPalette::Button));
  } else if (auto* v = qobject_cast<QAbstractItemView*>(w)) {
    add("lines", p.color(g, QPalette::Text), p.color(g, QPalette::Base));
    add("selected line", p.color(g, QPalette::HighlightedText), p.color(g, QPalette::Highlight));
    const QAbstractItemModel* m = v->model();
    // Measures at most the first 60 rows and 10 columns, which bounds the work on long lists. A
    // view without a model keeps just the two palette pairs added above.
    for (int r = 0; m != nullptr && r < std::min(m->rowCount(), 60); ++r)
      for (int col = 0; col < std::min(m->columnCount(), 10); ++col) {
        const QModelIndex i = m->index(r, col);
        // A cell without text has nothing to read, whatever its colours.
        if (m->data(i, Qt::DisplayRole).toString().isEmpty()) continue;
        const QColor text = Brush(m->data(i, Qt::ForegroundRole), p.color(g, QPalette::Text));
        const QColor back = Brush(m->data(i, Qt::BackgroundRole), p.color(g, QPalette::Base));
        std::ostringstream what;
        what << "line " << r << "," << col << " '" << m->data(i).toString().toStdString() << "'";
        // Bypasses `add` because a line can be dimmed in an enabled list: text in exactly the
        // palette's disabled Text colour is held to the lower limit.
        out.push_back(
            {what.str(), text, back, disabled || text == p.color(QPalette::Disabled, QPalette::Text)});
      }
  }
  return out;
}

std::string Name(const QColor& c) {
  return c.name().toStdString();
}

// Every text of every window under `palette`, as the program sets it at
// start; the texts that cannot be read, one line each.
std::vector<std::string> UnreadableTexts(const QPalette& palette) {
  // The palette is application-wide, so it is saved here and put back at the end for the tests
  // that follow. It is set before any scene runs, so that the windows are built under it.
  const QPalette before = QApplication::palette();
  QApplication::setPalette(ReadablePalette(palette));
  std::vector<std::string> faults;
  for (const Scene& scene : EveryWindow()) {
    WindowFixture f;
    scene.run(f, [&](QWidget& window, const std::string& state) {
      for (QWidget* w : TextBearingControls(window)) {
        for (const Drawn& d : DrawnColours(w)) {
          // Dimmed text has the lower bar. By the file's limits, a pair at 3.5:1 passes when
          // disabled and is reported when enabled.
          const double least = d.dimmed ? kDisabledContrast : kReadableContrast;
          const double ratio = ContrastRatio(d.text, d.background);
          if (ratio >= least) continue;
          std::ostringstream line;
          line << scene.name << " (" << state << ") " << w->metaObject()->className() << " "
               << w->objectName().toStdString() << " " << d.what << ": " << Name(d.text) << " on "
               << Name(d.background) << " = " << ratio << ":1";
          faults.push_back(line.str());
        }
      }
    });
  }
  QApplication::setPalette(before);
  return faults;
}

std::string Lines(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += s + "\n";
  return out;
}

TEST(Contrast, EveryTextReadsUnderALightPalette) {
  const std::vector<std::string> faults = UnreadableTexts(LightPalette());
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

TEST(Contrast, EveryTextReadsUnderADarkPalette) {
  const std::vector<std::string> faults = UnreadableTexts(DarkPalette());
  EXPECT_TRUE(faults.empty()) << Lines(faults);
}

// The named colours hold under a light palette and give way to the palette's
// roles under a dark one, text and background always together.
TEST(Contrast, NamedColoursKeepTheirMeaning) {
  // `light` is a fixed colour, while `dark_background` names the palette role that replaces it
  // under a dark scheme.
  struct Row {
    const char* name;
    Shade shade;
    QColor light;
    QPalette::ColorRole dark_background;
  } rows[] = {
      {"today's entry is white", Shade::Page, Qt::white, QPalette::Base},
      {"a permanent entry is grey", Shade::ClosedPage, QColor(192, 192, 192), QPalette::Window},
      {"the active field is yellow", Shade::ActiveField, Qt::yellow, QPalette::Highlight},
  };
  // PairFor is given palettes that have already been through ReadablePalette, the form in which
  // UnreadableTexts applies them to the application.
  const QPalette light = ReadablePalette(LightPalette());
  const QPalette dark = ReadablePalette(DarkPalette());
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const ColourPair on_light = PairFor(row.shade, light);
    EXPECT_EQ(on_light.background, row.light);
    EXPECT_GE(ContrastRatio(on_light.text, on_light.background), kReadableContrast);
    const ColourPair on_dark = PairFor(row.shade, dark);
    // The expected colour is read from the adjusted palette, so a change in the dark table needs
    // no change here.
    EXPECT_EQ(on_dark.background, dark.color(row.dark_background));
    EXPECT_GE(ContrastRatio(on_dark.text, on_dark.background), kReadableContrast);
  }
}

// The desktop's palette as the program takes it: every text role reads on
// its background, and a role that read already is left as the desktop gave it.
TEST(Contrast, TheReadablePaletteLiftsOnlyTheTextsThatFallShort) {
  struct Role {
    QPalette::ColorRole text, background;
  } roles[] = {{QPalette::WindowText, QPalette::Window},
               {QPalette::Text, QPalette::Base},
               {QPalette::ButtonText, QPalette::Button},
               {QPalette::HighlightedText, QPalette::Highlight}};
  struct Scheme {
    const char* name;
    QPalette palette;
  } schemes[] = {{"light", LightPalette()}, {"dark", DarkPalette()}};
  // Each scheme is checked in three groups and four text roles, comparing the adjusted palette
  // with the one it came from.
  for (const Scheme& scheme : schemes) {
    const QPalette shown = ReadablePalette(scheme.palette);
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
      const double least = g == QPalette::Disabled ? kDisabledContrast : kReadableContrast;
      for (const Role& r : roles) {
        SCOPED_TRACE(std::string(scheme.name) + " group " + std::to_string(g) + " role " +
                     std::to_string(r.text));
        EXPECT_GE(ContrastRatio(shown.color(g, r.text), shown.color(g, r.background)), least);
        // Several texts can share one background, so moving it for one could spoil another; only
        // the text may change.
        EXPECT_EQ(shown.color(g, r.background), scheme.palette.color(g, r.background)) << "backgrounds stay";
        // Tests the original pair. White on the dark Base #3d3d3d is far above the bar and must
        // come back untouched, while disabled #808080 on it falls short and may change.
        if (ContrastRatio(scheme.palette.color(g, r.text), scheme.palette.color(g, r.background)) >= least) {
          EXPECT_EQ(shown.color(g, r.text), scheme.palette.color(g, r.text));
        }
      }
    }
  }
  // What the dark scheme needs: its grey disabled text on a field or a button.
  const QPalette dark = DarkPalette();
  // Proves that the dark table really exercises the lifting. By the usual relative luminance
  // formula, #808080 on #3d3d3d comes to about 2.75:1, under the 3:1 for disabled text.
  EXPECT_LT(ContrastRatio(dark.color(QPalette::Disabled, QPalette::Text),
                          dark.color(QPalette::Disabled, QPalette::Base)),
            kDisabledContrast);
}

TEST(Contrast, TextIsMovedInLightnessJustEnoughKeepingItsHue) {
  struct Row {
    const char* name;
    QColor background, text;
  } rows[] = {
      {"black on green is lightened", QColor("green"), Qt::black},
      {"red on white is darkened", Qt::white, Qt::red},
      {"white on yellow is darkened", Qt::yellow, Qt::white},
      {"light text on a light grey", QColor(192, 192, 192), QColor(230, 230, 230)},
      {"dark blue on a dark grey is lightened", QColor(61, 61, 61), QColor(0, 0, 128)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // Each row must start unreadable. A pair that already passed would be returned unchanged and
    // show nothing about the adjustment.
    ASSERT_LT(ContrastRatio(row.background, row.text), kReadableContrast);
    // The background comes first, the text second. The direction is not fixed by which of the two
    // is lighter: on the grey 192 even white reaches only about 1.8:1, so the light text there has
    // to end up darker than its background.
    const QColor shown = ReadableOn(row.background, row.text);
    const double ratio = ContrastRatio(row.background, shown);
    EXPECT_GE(ratio, kReadableContrast);
    // With a limit of 4.5 the result must land from 4.5 to just under 4.8, so jumping straight to
    // black or white fails when a smaller move would do.
    EXPECT_LT(ratio, kReadableContrast + 0.3) << "moved further than needed";
    // Black, white and greys have no hue to compare, so only the coloured rows are checked for it.
    if (row.text.hslSaturationF() > 0) {
      EXPECT_NEAR(shown.hslHueF(), row.text.hslHueF(), 0.01);
    }
  }
  EXPECT_EQ(ReadableOn(Qt::white, Qt::black), QColor(Qt::black)) << "readable text stays as it is";
}

TEST(Contrast, ChosenTextColoursMirrorOnADarkPage) {
  const QPalette dark = ReadablePalette(DarkPalette());
  // Under a light palette the chosen colour comes back exactly as it was.
  EXPECT_EQ(PageTextColour(QColor(1, 0, 0), ReadablePalette(LightPalette())), QColor(1, 0, 0));
  // Near-black has an HSL lightness of about 0.002; mirrored, that is about 0.998, so it shows as
  // almost white.
  EXPECT_GT(PageTextColour(QColor(1, 0, 0), dark).lightnessF(), 0.95);
  // Dark red has a lightness of about 0.25, which mirrors to about 0.75. It must clear 0.7 and
  // still be red, at hue 0.
  const QColor red = PageTextColour(QColor(128, 0, 0), dark);
  EXPECT_NEAR(red.hslHueF(), 0.0, 0.01);
  EXPECT_GT(red.lightnessF(), 0.7);
}

}  // namespace
}  // namespace qb::test
