#pragma once
// The pieces the export, import and reconfiguring windows share: named
// labels and buttons over catalogue texts, the drive list, the gauges, and
// closing a window the way all of them close.

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <string>

#include "platform/qt/named_controls.h"
#include "ui/context.h"

namespace qb {

// A box for a date typed as mm-dd-yyyy, holding `text` to begin with.
QLineEdit* MakeDateBox(QWidget* parent, const char* name, const std::string& text = {});
// The drop-down list of drives "A" and "B".
QComboBox* MakeDriveBox(QWidget* parent, const char* name);
// The letter chosen in a drive list, upper case.
char DriveLetterOf(const QComboBox* box);
QProgressBar* MakeGaugeBar(QWidget* parent, const char* name);
// Hides the window, repaints the main window, then ends the window with
// `result`: the order in which every one of these windows closes.
void HideAndClose(QDialog& dlg, AppContext& ctx, int result);

}  // namespace qb
