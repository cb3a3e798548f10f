#pragma once
#include <QString>
#include <QWidget>

namespace qb::test {

// Writes a PNG of `w` as QB_SCREENSHOT_DIR/<name>.png when that variable is
// set; otherwise only lays the window out, so the test still exercises it.
void SaveScreenshot(QWidget& w, const QString& name);

}  // namespace qb::test
