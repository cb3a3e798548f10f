#pragma once
// What the tests of the main window share: an installation (WindowFixture)
// with the window made on it, a diary opened as the openers leave it, its
// controls, typing into the editor, and the entries as they stand on disk.

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/entry_editor.h"
#include "app/main_window.h"
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/entries.h"
#include "support/qt_fixture.h"
#include "ui/report.h"

namespace qb::test {

// Shows `window` with row `r` open at `record` (0: the current day), as the
// openers leave it (no dialog).
inline void OpenInWindow(WindowFixture& f, MainWindow& window, int r, int record = 0) {
  f.state.CurrentDiary = r;
  f.state.RecordNumber = record;
  f.state.BookmarkCount = 0;
  f.state.SuppressChangeOnce = true;
  ASSERT_TRUE(ReadCurrentEntry(f.ctx).ok());
  window.show();
  window.Buttons();
}

struct MainWindowFixture : WindowFixture {
  MainWindowFixture() { window = std::make_unique<MainWindow>(ctx); }
  ~MainWindowFixture() { dropWindow(); }

  // The window goes away without recording or exiting: what a crash leaves.
  void dropWindow() {
    if (!window) return;
    window->hide();
    window.reset();
  }
  // Opens row `r` as the openers do (no dialog) and rebuilds the window.
  void open(int r) { OpenInWindow(*this, *window, r); }
  EntryEditor* editor() { return window->editor(); }
  QPushButton* button(const char* name) { return window->findChild<QPushButton*>(QString::fromLatin1(name)); }
  QLabel* label(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name)); }
  void type(const QString& text) {
    editor()->setFocus();
    QTest::keyClicks(editor(), text);
  }
  // Stored contents of every entry record 2..EntryCount+1 of row r, from disk.
  std::vector<std::string> storedEntries(int r) {
    std::vector<std::string> out;
    std::unique_ptr<DiaryFile> f;
    const int L = RecordLength(state.Row(r).WordsSetting);
    EXPECT_TRUE(DiaryFile::Open(*Env::Default(), state.DiaryPath(r), L, OpenMode::kReadOnly, &f).ok());
    std::string header;
    EXPECT_TRUE(ReadRecordContent(state, *f, 1, &header).ok());
    for (int n = 2; n <= DiaryHeader::Decode(header).EntryCount() + 1; ++n) {
      std::string c;
      EXPECT_TRUE(ReadRecordContent(state, *f, n, &c).ok());
      out.push_back(TrimRightSpaces(c));
    }
    return out;
  }

  std::unique_ptr<MainWindow> window;
};

}  // namespace qb::test
