#pragma once
// Answering the folder chooser of a drive (frmDriveFolder) from the keyboard,
// as a user does: the folder's path typed into its name field and Enter, or
// Escape to cancel. The chooser runs through the scripted runner like every
// other window.

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>
#include <string>

#include <gtest/gtest.h>

#include "support/qt_dialog_script.h"
#include "support/qt_keys.h"
#include "ui/drive_folders.h"

namespace qb::test {

inline void TypeFolder(QDialog& d, const std::string& folder) {
  auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(name, nullptr) << "the chooser has no name field";
  // Where the folder lies first, then its name, as a user gets there: a
  // whole path typed is taken against the list the chooser shows of the
  // folder it is in, which differs with the machine's temporary folder.
  const QFileInfo info(QString::fromStdString(folder));
  if (auto* chooser = qobject_cast<QFileDialog*>(&d); chooser != nullptr && info.isDir()) {
    chooser->setDirectory(info.absolutePath());
    QApplication::processEvents();
  }
  const QString typed = info.isDir() ? info.fileName() : QString::fromStdString(folder);
  name->setFocus();
  name->selectAll();
  QTest::keyClicks(name, typed);
  // The chooser offers the names that begin as typed in a list of its own,
  // filled as the folder is read; Enter there would take the list's choice,
  // not what was typed. The list is put away first, as Escape does.
  if (QCompleter* c = name->completer(); c != nullptr && c->popup() != nullptr && c->popup()->isVisible())
    c->popup()->hide();
  ASSERT_EQ(name->text(), typed) << "the name field holds what was typed";
  PressKey(name, Qt::Key_Return);
  QApplication::processEvents();
}

// Queues the chooser's next opening: it picks `folder`, or cancels when
// `folder` is empty. `title` is what its caption must be.
inline void AnswerChooser(ScriptedRunner& runner, const std::string& folder, const QString& title = {}) {
  runner.on(QString::fromLatin1(kDriveFolderChooser), [folder, title](QDialog& d) {
    EXPECT_NE(qobject_cast<QFileDialog*>(&d), nullptr) << "the standard folder chooser";
    if (!title.isEmpty()) {
      EXPECT_EQ(d.windowTitle(), title);
    }
    if (folder.empty()) {
      PressKey(QApplication::focusWidget() ? QApplication::focusWidget() : &d, Qt::Key_Escape);
      QApplication::processEvents();
    } else {
      TypeFolder(d, folder);
    }
    EXPECT_FALSE(d.isVisible()) << "the chooser closed";
  });
}

}  // namespace qb::test
