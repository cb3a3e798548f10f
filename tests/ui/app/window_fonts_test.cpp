// Every window at every common desktop font and size from 8 to 14 points:
// each control's text must fit inside it, and each control inside its window.
// The grid the windows are drawn on stretches with the font; a window whose
// room was measured for one font only shows its texts cut ("Search fo",
// "EntrySaturday", a calendar header reading "M…").

#include <QAbstractButton>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTableView>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>

#include <gtest/gtest.h>

#include "admin/new_file_dialog.h"
#include "app/main_window.h"
#include "data/bookmarks.h"
#include "find/goto_dialog.h"
#include "find/search_dialog.h"
#include "find/statistics_dialog.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/twips.h"
#include "support/qt_fonts.h"
#include "support/qt_language.h"
#include "support/qt_screenshot.h"
#include "transfer/import_dialog.h"
#include "transfer/reconfigure_dialog.h"
#include "transfer/set_sys_date_dialog.h"
#include "ui/desktop/every_window.h"
#include "ui/find/find_fixture.h"

namespace qb::test {
namespace {

// ---- what "fits" means for each kind of control -------------------------

QString Describe(const QWidget* w) {
  return QStringLiteral("%1 (%2) %3x%4")
      .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()))
      .arg(w->width())
      .arg(w->height());
}

// The room a push button's caption needs: the text and the style's margin
// and frame around it (what the style's own size hint adds, less its minimum
// width, which is a preference, not room the caption needs).
QSize ButtonTextRoom(const QPushButton* b) {
  const QFontMetrics fm(b->font());
  const QSize text = fm.size(Qt::TextShowMnemonic, b->text());
  const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
  const int frame = 2 * b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
  return {text.width() + margin + frame, text.height() + margin + frame};
}

void CheckCalendar(const QCalendarWidget* cal, QStringList* faults) {
  const auto* view = cal->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
  if (view == nullptr) return;
  QFont header_font = view->font();
  header_font.setBold(true);
  const QFontMetrics fm(header_font);
  for (int c = 0; c < view->model()->columnCount(); ++c) {
    const QString day = view->model()->data(view->model()->index(0, c)).toString();
    // The grid draws each cell's text with a pixel of room on either side.
    if (fm.horizontalAdvance(day) + 2 > view->columnWidth(c))
      *faults << QStringLiteral("calendar header \"%1\" needs %2 px, has %3")
                     .arg(day)
                     .arg(fm.horizontalAdvance(day) + 2)
                     .arg(view->columnWidth(c));
  }
  for (int r = 0; r < view->model()->rowCount(); ++r)
    if (fm.height() > view->rowHeight(r))
      *faults << QStringLiteral("calendar row %1 is %2 px high, its text %3")
                     .arg(r)
                     .arg(view->rowHeight(r))
                     .arg(fm.height());
  for (const char* name : {"qt_calendar_monthbutton", "qt_calendar_yearbutton"}) {
    const auto* b = cal->findChild<QToolButton*>(QString::fromLatin1(name));
    if (b != nullptr && b->isVisible() && b->sizeHint().width() > b->width())
      *faults << QStringLiteral("calendar %1 \"%2\" needs %3 px, has %4")
                     .arg(QString::fromLatin1(name), b->text())
                     .arg(b->sizeHint().width())
                     .arg(b->width());
  }
}

void CheckHeader(const QHeaderView* h, QStringList* faults) {
  if (h->model() == nullptr) return;
  const QFontMetrics fm(h->font());
  const int margin = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
  for (int i = 0; i < h->count(); ++i) {
    if (h->isSectionHidden(i)) continue;
    const QString text = h->model()->headerData(i, h->orientation()).toString();
    const int needed = h->orientation() == Qt::Horizontal ? fm.horizontalAdvance(text) + margin : fm.height();
    if (needed > h->sectionSize(i))
      *faults
          << QStringLiteral("header \"%1\" needs %2 px, has %3").arg(text).arg(needed).arg(h->sectionSize(i));
  }
}

// A label that shows part of a longer text (a folder) with an ellipsis, the
// whole text in its tip.
bool Elided(const QLabel* l) {
  const QString text = l->text();
  return text != l->toolTip() && (text.startsWith(QChar(0x2026)) || text.endsWith(QChar(0x2026)));
}

// The faults of one control: its text does not fit, or it lies outside its
// parent.
void CheckControl(const QWidget* w, QStringList* faults) {
  const auto fault = [&](const QString& what) { *faults << Describe(w) + QStringLiteral(": ") + what; };
  if (const auto* l = qobject_cast<const QLabel*>(w)) {
    if (l->text().isEmpty()) return;
    const QSize hint = l->sizeHint();
    if (l->wordWrap()) {
      const int needed = l->heightForWidth(l->width());
      if (needed > l->height()) fault(QStringLiteral("wrapped text needs %1 px high").arg(needed));
    } else if (Elided(l)) {
      // Cut to its room by design, by the advance of its text, as it draws.
      const int needed = QFontMetrics(l->font()).horizontalAdvance(l->text());
      if (needed > l->contentsRect().width())
        fault(QStringLiteral("elided \"%1\" needs %2 px").arg(l->text()).arg(needed));
    } else {
      if (hint.width() > l->width())
        fault(QStringLiteral("\"%1\" needs %2 px").arg(l->text()).arg(hint.width()));
      if (QFontMetrics(l->font()).height() > l->height())
        fault(QStringLiteral("\"%1\" needs %2 px high").arg(l->text()).arg(QFontMetrics(l->font()).height()));
    }
  } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
    const QSize room = ButtonTextRoom(b);
    if (room.width() > b->width() || room.height() > b->height())
      fault(QStringLiteral("\"%1\" needs %2x%3").arg(b->text()).arg(room.width()).arg(room.height()));
  } else if (qobject_cast<const QCheckBox*>(w) != nullptr ||
             qobject_cast<const QRadioButton*>(w) != nullptr) {
    const auto* b = static_cast<const QAbstractButton*>(w);
    const QSize hint = b->sizeHint();
    if (hint.width() > b->width() || QFontMetrics(b->font()).height() > b->height())
      fault(QStringLiteral("\"%1\" needs %2x%3").arg(b->text()).arg(hint.width()).arg(hint.height()));
  } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
    const int needed = QFontMetrics(g->font()).horizontalAdvance(g->title());
    if (!g->title().isEmpty() && needed > g->width()) fault(QStringLiteral("title needs %1 px").arg(needed));
  } else if (const auto* e = qobject_cast<const QLineEdit*>(w)) {
    // The line sits inside the frame with a pixel above and below it.
    const int frame =
        e->hasFrame() ? 2 * e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e) : 0;
    const int needed = QFontMetrics(e->font()).height() + frame + 2;
    if (needed > e->height()) fault(QStringLiteral("a line of text needs %1 px high").arg(needed));
  } else if (const auto* c = qobject_cast<const QComboBox*>(w)) {
    if (c->minimumSizeHint().width() > c->width() || c->minimumSizeHint().height() > c->height())
      fault(QStringLiteral("its items need %1x%2")
                .arg(c->minimumSizeHint().width())
                .arg(c->minimumSizeHint().height()));
  } else if (const auto* cal = qobject_cast<const QCalendarWidget*>(w)) {
    QStringList inner;
    CheckCalendar(cal, &inner);
    for (const QString& f : inner) fault(f);
  }
  const QWidget* parent = w->parentWidget();
  if (parent != nullptr && !parent->rect().contains(w->geometry()))
    fault(QStringLiteral("lies outside %1 (%2,%3 %4x%5 in %6x%7)")
              .arg(parent->objectName())
              .arg(w->x())
              .arg(w->y())
              .arg(w->width())
              .arg(w->height())
              .arg(parent->width())
              .arg(parent->height()));
}

// A control is looked at when it shows, or when it was placed by hand while
// hidden (a gauge that comes up later); controls inside a layout that has
// not placed them yet have no geometry to judge.
bool Judged(const QWidget* w, const QWidget& window) {
  if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) return false;
  if (w->isVisibleTo(&window)) return true;
  const QWidget* parent = w->parentWidget();
  return w->testAttribute(Qt::WA_Resized) && parent != nullptr && parent->layout() == nullptr &&
         parent->isVisibleTo(&window);
}

QStringList Faults(const QWidget& window) {
  QStringList faults;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (Judged(w, window)) CheckControl(w, &faults);
    if (const auto* h = qobject_cast<const QHeaderView*>(w); h != nullptr && h->isVisibleTo(&window))
      CheckHeader(h, &faults);
  }
  return faults;
}

// ---- the windows, each in the state that shows its texts -----------------

struct Fixture : FindFixture {
  Fixture() {
    OpenDiary();
    SetBookmarks({{"Monday", "00003"}, {"Saturday", "00005"}});
  }
};

using Opener = std::function<std::unique_ptr<QWidget>(Fixture&)>;

// Shows a dialog and runs its activation, as the program's runner does.
template <typename D, typename... Args>
Opener Dialog(Args... args) {
  return [=](Fixture& f) -> std::unique_ptr<QWidget> {
    auto d = std::make_unique<D>(f.ctx, args...);
    ShowAndActivate(*d);
    return d;
  };
}
struct WindowCase {
  const char* name;
  Opener open;
};

// The main window at `record` (0: the current day), as the openers leave it.
Opener MainWindowAt(int record) {
  return [record](Fixture& f) -> std::unique_ptr<QWidget> {
    auto w = std::make_unique<MainWindow>(f.ctx);
    f.state.RecordNumber = record;
    f.state.SuppressChangeOnce = true;
    EXPECT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
    w->show();
    w->Buttons();
    return w;
  };
}

// A past entry with the longest bookmark name beside its date.
std::unique_ptr<QWidget> OpenMarkedEntry(Fixture& f) {
  std::unique_ptr<QWidget> w = MainWindowAt(3)(f);
  f.state.BookmarkCount = 0;
  EXPECT_TRUE(AddBookmark(f.state, std::string(20, 'W'), f.state.RecordNumber).ok());
  static_cast<MainWindow*>(w.get())->Buttons();
  EXPECT_TRUE(w->findChild<QLabel*>(QStringLiteral("lblEntryMarked"))->isVisible());
  return w;
}

// The windows the gallery and the room check below open for themselves;
// every window is measured through the walk (EveryWindow()).
const WindowCase kOpened[] = {
    {"frmQuillbook", MainWindowAt(0)},       {"frmSetSysDate", Dialog<SetSysDateDialog>()},
    {"frmSearch", Dialog<SearchDialog>()},   {"frmGoto", Dialog<GotoDialog>()},
    {"frmNewFile", Dialog<NewFileDialog>()}, {"frmStatistics", Dialog<StatisticsDialog>()},
    {"frmImport", Dialog<ImportDialog>()},
};

// Each window of `scene` as it opens, measured at the font in use: each
// fault with the window and the state it was found in. Only the opening: a
// scene's later states are set up by the test (a panel switched in by hand)
// rather than by the window, which sizes itself for each face it shows.
QStringList FaultsOfTheWalk(const Scene& scene) {
  QStringList faults;
  WindowFixture f;
  std::set<QString> measured;
  scene.run(f, [&](QWidget& window, const std::string& state) {
    if (!measured.insert(window.objectName()).second) return;
    QApplication::processEvents();
    const QString where =
        window.objectName() + QStringLiteral(" (") + QString::fromStdString(state) + QStringLiteral("): ");
    for (const QString& fault : Faults(window)) faults << where + fault;
  });
  return faults;
}

class WindowFonts : public ::testing::TestWithParam<Scene> {};

TEST_P(WindowFonts, EveryTextFitsAtEveryDesktopFont) {
  for (const FontCase& font : DesktopFonts()) {
    ScopedAppLook look(QFont(QString::fromLatin1(font.family), font.points));
    const QStringList faults = FaultsOfTheWalk(GetParam());
    EXPECT_TRUE(faults.isEmpty()) << font.family << " " << font.points << " pt:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
  }
}

// German and French run longer than English: every window keeps its texts
// whole in them too, at the design font and at a large desktop font.
TEST_P(WindowFonts, EveryTextFitsInGermanAndFrench) {
  for (const char* tag : {"de", "fr"}) {
    ScopedLanguage language(QString::fromLatin1(tag));
    ASSERT_TRUE(language.loaded()) << tag;
    for (const QFont& font : {DesignFont(), QFont(QStringLiteral("Noto Sans"), 12)}) {
      ScopedAppLook look(font);
      const QStringList faults = FaultsOfTheWalk(GetParam());
      EXPECT_TRUE(faults.isEmpty()) << tag << ", " << font.family().toStdString() << " " << font.pointSize()
                                    << " pt:\n  " << faults.join(QStringLiteral("\n  ")).toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, WindowFonts, ::testing::ValuesIn(EveryWindow()),
                         [](const ::testing::TestParamInfo<Scene>& info) {
                           return std::string(info.param.name);
                         });

// A past entry with the longest bookmark name beside its date, at every font.
TEST(WindowFontsMarked, TheLongestBookmarkNameFitsBesideItsDate) {
  for (const FontCase& font : DesktopFonts()) {
    ScopedAppLook look(QFont(QString::fromLatin1(font.family), font.points));
    Fixture f;
    std::unique_ptr<QWidget> w = OpenMarkedEntry(f);
    QApplication::processEvents();
    const QStringList faults = Faults(*w);
    EXPECT_TRUE(faults.isEmpty()) << font.family << " " << font.points << " pt:\n  "
                                  << faults.join(QStringLiteral("\n  ")).toStdString();
    w->hide();
  }
}

// No window is larger than the screen (1280 x 900, a small laptop's) at the
// largest common font, its frame and caption included: a window taller than
// the screen has buttons out of reach.
TEST(WindowsOnTheScreen, EveryWindowFitsTheScreenAtTheLargestFont) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_EQ(screen.size(), QSize(1280, 900));
  for (const char* family : {"Noto Sans", "DejaVu Sans", "Liberation Sans"}) {
    ScopedAppLook look(QFont(QString::fromLatin1(family), 14));
    // A classic window's frame and caption, as they grow with the font.
    const QSize frame(TwipsToPixelsX(twips::kMargin), TwipsToPixelsY(twips::kDialogFrameHeight));
    for (const Scene& scene : EveryWindow()) {
      WindowFixture f;
      scene.run(f, [&](QWidget& w, const std::string& state) {
        QApplication::processEvents();
        const QSize whole = w.size() + frame;
        EXPECT_TRUE(whole.width() <= screen.width() && whole.height() <= screen.height())
            << w.objectName().toStdString() << " (" << state << ") at " << family << " 14 pt is "
            << whole.width() << "x" << whole.height();
      });
    }
  }
}

// The gallery's look of the windows people open most, under a dark scheme
// at the design font and at a large font.
const WindowCase& Find(const char* name) {
  for (const WindowCase& c : kOpened)
    if (std::string(c.name) == name) return c;
  ADD_FAILURE() << "no window " << name;
  return kOpened[0];
}

TEST(WindowGallery, DarkAndLargePicturesShowEveryTextWhole) {
  const char* const pictured[] = {"frmQuillbook", "frmSetSysDate", "frmSearch",
                                  "frmGoto",      "frmNewFile",    "frmStatistics"};
  for (const char* name : pictured) {
    SCOPED_TRACE(name);
    {
      ScopedAppLook look(DesignFont(), DarkPalette());
      Fixture f;
      std::unique_ptr<QWidget> w = Find(name).open(f);
      EXPECT_EQ(w->palette().color(QPalette::Window), DarkPalette().color(QPalette::Window));
      EXPECT_TRUE(Faults(*w).isEmpty());
      SaveScreenshot(*w, QString::fromLatin1(name) + QStringLiteral("-dark"));
      w->hide();
    }
    {
      ScopedAppLook look(QFont(QStringLiteral("Noto Sans"), 12));
      Fixture f;
      std::unique_ptr<QWidget> w = Find(name).open(f);
      EXPECT_EQ(w->font().family(), QStringLiteral("Noto Sans"));
      EXPECT_TRUE(Faults(*w).isEmpty()) << Faults(*w).join(QStringLiteral("\n")).toStdString();
      SaveScreenshot(*w, QString::fromLatin1(name) + QStringLiteral("-large"));
      w->hide();
    }
  }
}

// The room under the lowest control that shows in `area`, in pixels.
int EmptyRoomBelow(const QWidget& area) {
  int bottom = 0;
  for (const QWidget* w : area.findChildren<QWidget*>())
    if (Judged(w, *area.window()) && w->isVisibleTo(&area) && w->parentWidget() != nullptr &&
        w->geometry().height() < area.height() * 3 / 4)
      bottom = std::max(bottom, w->mapTo(&area, QPoint(0, w->height())).y());
  return area.height() - bottom;
}

// A window is as tall as what it shows: a margin under its last control,
// never a band of empty room.
TEST(WindowRoom, NoWindowKeepsABandOfEmptyRoom) {
  constexpr int kMostRoom = 16;
  for (const FontCase& font : {FontCase{"DejaVu Sans", 9}, FontCase{"Noto Sans", 12}}) {
    SCOPED_TRACE(std::string(font.family) + " " + std::to_string(font.points));
    ScopedAppLook look(QFont(QString::fromLatin1(font.family), font.points));
    for (const char* name : {"frmImport", "frmSearch"}) {
      Fixture f;
      std::unique_ptr<QWidget> w = Find(name).open(f);
      QApplication::processEvents();
      EXPECT_LE(EmptyRoomBelow(*w), kMostRoom) << name;
      w->hide();
    }
    // The measuring frame of Reconfigure, looked at while it is up.
    Fixture f;
    ReconfigureDialog dlg(f.ctx);
    auto* frame = dlg.findChild<QWidget*>(QStringLiteral("fraReconfigureWait"));
    int room = -1;
    QObject::connect(dlg.findChild<QProgressBar*>(QStringLiteral("Gauge5")), &QProgressBar::valueChanged,
                     &dlg, [&] {
                       if (room < 0) room = EmptyRoomBelow(*frame);
                     });
    ShowAndActivate(dlg);
    EXPECT_GE(room, 0) << "the frame was never up";
    EXPECT_LE(room, kMostRoom) << "frmReconfigure measuring";
    dlg.hide();
  }
}

// The grid itself: the design font and anything smaller keep the design;
// larger fonts stretch each direction by their own measure.
TEST(TwipsGrid, StretchesWithTheFontInEachDirection) {
  struct Row {
    const char* family;
    int points;
    bool wider;
    bool taller;
  };
  const Row rows[] = {
      {"DejaVu Sans", 9, false, false},      // the design
      {"DejaVu Sans", 8, false, false},      // smaller: never shrinks
      {"Liberation Sans", 9, false, false},  // narrower and shorter
      {"Noto Sans", 9, false, true},         // narrower, but a taller line
      {"DejaVu Sans", 12, true, true},      {"Noto Sans", 14, true, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.family) + " " + std::to_string(r.points));
    const TwipsStretch s = StretchFor(QFont(QString::fromLatin1(r.family), r.points));
    EXPECT_EQ(s.x > 1.0, r.wider) << s.x;
    EXPECT_EQ(s.y > 1.0, r.taller) << s.y;
    EXPECT_GE(s.x, 1.0);
    EXPECT_GE(s.y, 1.0);
  }
  // At the design font a twip is a fifteenth of a pixel, so the pictures of
  // the gallery keep their sizes.
  EXPECT_EQ(TwipsToPixelsX(1500), 100);
  EXPECT_EQ(TwipsToPixelsY(1500), 100);
  {
    ScopedAppLook large(QFont(QStringLiteral("DejaVu Sans"), 18));
    EXPECT_GT(TwipsToPixelsX(1500), 150);
    EXPECT_GT(TwipsToPixelsY(1500), 150);
    EXPECT_NEAR(PixelsToTwipsX(TwipsToPixelsX(4000)), 4000, 10);
    EXPECT_NEAR(PixelsToTwipsY(TwipsToPixelsY(4000)), 4000, 10);
  }
  EXPECT_EQ(TwipsToPixelsX(1500), 100) << "the grid follows the font back";
}

}  // namespace
}  // namespace qb::test
