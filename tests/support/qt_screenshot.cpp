/*
 * Shows the widget if needed and grabs it before looking at the environment, so painting runs even
 * when no picture is wanted; a failed save is a non-fatal test failure.
 */
#include "support/qt_screenshot.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include <gtest/gtest.h>

namespace qb::test {

void SaveScreenshot(QWidget& w, const QString& name) {
  if (!w.isVisible()) w.show();
  QApplication::processEvents();
  QPixmap shot = w.grab();
  const QByteArray dir = qgetenv("QB_SCREENSHOT_DIR");
  if (dir.isEmpty()) return;
  QDir().mkpath(QString::fromLocal8Bit(dir));
  const QString path = QDir(QString::fromLocal8Bit(dir)).filePath(name + QStringLiteral(".png"));
  EXPECT_TRUE(shot.save(path)) << "cannot write " << path.toStdString();
}

}  // namespace qb::test
