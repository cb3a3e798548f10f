// The choice of language made in Settings is kept in the file and under the
// key that quillbook-tool reads (tools/qt/tool_language.cpp), which has no
// window library to ask: the tool's own tests write the same lines.

#include <QSettings>
#include <QString>
#include <cstdlib>

#include <gtest/gtest.h>

#include "ui/language_setting.h"

namespace qb::test {
namespace {

TEST(LanguageChoiceFile, IsTheIniFileAndKeyTheToolReads) {
  ASSERT_TRUE(KeepLanguageChoice(QStringLiteral("fr")));
  const QString file =
      QString::fromLocal8Bit(std::getenv("XDG_CONFIG_HOME")) + QStringLiteral("/Quillbook/Quillbook.conf");
  const QSettings stored(file, QSettings::IniFormat);
  EXPECT_EQ(stored.value(QStringLiteral("Interface/Language")).toString().toStdString(), "fr");
  ASSERT_TRUE(KeepLanguageChoice(QString()));
  EXPECT_FALSE(QSettings(file, QSettings::IniFormat).contains(QStringLiteral("Interface/Language")));
}

}  // namespace
}  // namespace qb::test
