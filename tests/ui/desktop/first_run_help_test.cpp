// The help's key-disk page says what the first run does: it offers the key
// disk before any diary exists, under the title of its question.

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include "app/app_messages.h"
#include "platform/qt/qt_text.h"

namespace qb::test {
namespace {

TEST(KeyDiskHelp, AgreesWithTheFirstRun) {
  QFile page(QStringLiteral(":/help/keydisk.html"));
  ASSERT_TRUE(page.open(QIODevice::ReadOnly));
  const QString html = QString::fromUtf8(page.readAll()).simplified();
  const QString question =
      QLatin1Char('"') + ToQString(app::msg::CreateKeyDiskQuestion().title) + QLatin1Char('"');
  EXPECT_TRUE(html.contains(question)) << "names the first run's question " << question.toStdString();
  EXPECT_TRUE(html.contains(QStringLiteral("before any diary exists")));
  EXPECT_FALSE(
      html.contains(QStringLiteral("The command is available once Quillbook has at least one diary.")))
      << "the menu command is not the only way";
}

}  // namespace
}  // namespace qb::test
