// The program's style hands out its standard icons unloaded; each is the
// style's own picture once anything asks for it.
#include <QApplication>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include "app/deferred_icon_style.h"

namespace qb::test {
namespace {

// QImage compares unequal when formats differ, so both pictures are brought to one format and the
// comparison rests on size and pixels.
QImage Picture(const QIcon& icon, int side) {
  return icon.pixmap(QSize(side, side)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DeferredIconStyle, EachStandardIconIsTheStylesOwnOnceAskedFor) {
  const struct {
    const char* name;
    QStyle::StandardPixmap which;
  } icons[] = {
      {"the menu bar's overflow arrow", QStyle::SP_ToolBarHorizontalExtensionButton},
      {"a warning", QStyle::SP_MessageBoxWarning},
      {"an OK button", QStyle::SP_DialogOkButton},
      {"a folder", QStyle::SP_DirIcon},
  };
  DeferredIconStyle style(QStringLiteral("Fusion"));
  // A second Fusion style, made apart from the deferred one, supplies the expected icons.
  std::unique_ptr<QStyle> plain(QStyleFactory::create(QStringLiteral("Fusion")));
  for (const auto& i : icons) {
    SCOPED_TRACE(i.name);
    const QIcon deferred = style.standardIcon(i.which);
    const QIcon own = plain->standardIcon(i.which);
    // Emptiness and sizes are asked for before anything is drawn, so the deferred icon must answer
    // them correctly without a pixmap request having come first.
    EXPECT_EQ(deferred.isNull(), own.isNull());
    EXPECT_EQ(deferred.availableSizes(), own.availableSizes());
    for (int side : {16, 32}) {
      EXPECT_EQ(deferred.actualSize(QSize(side, side)), own.actualSize(QSize(side, side))) << side;
      EXPECT_EQ(Picture(deferred, side), Picture(own, side)) << side;
    }
  }
}

TEST(DeferredIconStyle, IsTheNamedStyleUnderneath) {
  DeferredIconStyle style(QStringLiteral("Fusion"));
  // Lower case on the name keeps the check independent of how the style spells itself.
  EXPECT_EQ(style.baseStyle()->name().toLower(), QStringLiteral("fusion"));
}

}  // namespace
}  // namespace qb::test
