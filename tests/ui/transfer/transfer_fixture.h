#pragma once
// What the export, import and reconfiguring window tests share: an
// installation with diaries made through the data layer, drive folders
// outside it, a stand-in main window, and helpers that type and click as a
// user would.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "data/entries.h"
#include "data/registry.h"
#include "support/qt_fake_main.h"
#include "support/qt_fixture.h"
#include "support/qt_keys.h"
#include "support/qt_screenshot.h"
#include "support/temp_dir.h"

namespace qb::test {

using Entries = std::vector<std::pair<std::string, std::string>>;

class TransferWindowTest : public ::testing::Test {
 protected:
  TransferWindowTest() {
    f.ctx.main = &main;
    f.drives.SetDrive('A', floppy.path());
  }

  // Diary row 1, registered on disk, opened at the current day (15 March 1996).
  void openDiary(const Entries& entries, int words = 250, const std::string& password = "") {
    f.addDiary("Jo Tester", "JOTESTER.QBJ", password, words, entries);
    f.saveRegistry();
    f.state.CurrentDiary = 1;
    f.state.RecordNumber = 0;
    ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  }

  std::string diaryPath() const { return f.state.DiaryPath(1); }
  std::string diaryBytes() const { return ReadFile(diaryPath()); }
  std::string transferPath() const { return floppy.file("TempFile.mrg"); }

  // Contents of records 1.. of the diary, trimmed and unscrambled.
  std::vector<std::string> contents(int words) {
    const int L = RecordLength(words);
    std::unique_ptr<DiaryFile> file;
    EXPECT_TRUE(DiaryFile::Open(*Env::Default(), diaryPath(), L, OpenMode::kReadOnly, &file).ok());
    std::vector<std::string> out;
    uint64_t size = 0;
    EXPECT_TRUE(file->Size(&size).ok());
    for (int n = 1; static_cast<uint64_t>(n - 1) * L < size; ++n) {
      std::string c;
      EXPECT_TRUE(ReadRecordContent(f.state, *file, n, &c).ok());
      out.push_back(TrimRightSpaces(c));
    }
    return out;
  }

  static std::string focusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "<none>";
  }
  template <typename T>
  static T* get(QWidget& dlg, const char* name) {
    T* w = dlg.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  static std::string text(QWidget& dlg, const char* label) {
    return get<QLabel>(dlg, label)->text().toStdString();
  }
  static void click(QWidget& dlg, const char* button) { get<QPushButton>(dlg, button)->click(); }
  // Types into the widget with the focus; '\r' is Enter, with the text the keyboard sends.
  static void type(const std::string& keys) {
    for (char c : keys) {
      QWidget* w = QApplication::focusWidget();
      ASSERT_NE(w, nullptr);
      if (c == '\r')
        QTest::keyClick(w, Qt::Key_Return);
      else
        QTest::keyClick(w, c);
    }
  }
  // Alt + a letter, as the mnemonic of a "&" caption takes it.
  static void alt(QWidget& dlg, Qt::Key key) {
    dlg.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dlg));
    PressMnemonic(QApplication::focusWidget() ? QApplication::focusWidget() : &dlg, key);
  }

  // Runs `dlg` through the scripted runner with `drive` as its handler.
  int run(QDialog& dlg, std::function<void(QDialog&)> drive) {
    f.runner.on(dlg.objectName(), std::move(drive));
    return f.runner.run(dlg);
  }

  WindowFixture f;
  FakeMainWindow main;
  TempDir floppy;
};

// A transfer file as export writes it: full records of `record_length`.
inline std::string TransferBytes(const Entries& entries, int record_length = 2016) {
  auto record = [&](std::string text) {
    text.resize(static_cast<size_t>(record_length - 2), ' ');
    const size_t m = text.size();
    return std::string{static_cast<char>(m & 0xFF), static_cast<char>(m >> 8)} + text;
  };
  std::string head = std::to_string(entries.size());
  head.resize(5, ' ');
  std::string bytes = record(head + std::to_string(record_length));
  for (const auto& [d, t] : entries) bytes += record(d + t);
  return bytes;
}

}  // namespace qb::test
