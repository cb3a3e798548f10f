// frmArchive and frmRestoreArchive driven as a user drives them: the
// passphrase typed twice, the save dialog answered, the archive restored
// byte for byte through the other window; every refusal with its message and
// nothing written; the passphrase boxes empty after use.
#include <QFileDialog>
#include <QLineEdit>

#include <algorithm>
#include <filesystem>

#include "data/archive.h"
#include "transfer/archive_dialog.h"
#include "transfer/archive_window_messages.h"
#include "transfer/restore_archive_dialog.h"
#include "ui/transfer/transfer_fixture.h"

namespace qb::test {
namespace {

namespace am = transfer::msg::archive;

// The diary behind the tests that use the fixture below. Its bytes on disk are what a restore has
// to bring back.
const Entries kDiary = {{"03-01-1996", "The ferry left without us."}, {"03-05-1996", "Rain."}};

// The iterator's order is unspecified, so the names are sorted to let a test compare them with a
// literal list. It doesn't descend: a subfolder counts as one name, as "full" does in the refusal
// test. A folder that doesn't exist makes the iterator throw.
std::vector<std::string> Names(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ArchiveWindows : public TransferWindowTest {
 protected:
  void SetUp() override { openDiary(kDiary); }

  // The save dialog of frmArchive, when it opens, answers with `path`.
  void answerSaveDialog(const std::string& path) {
    // The path is captured by value because the handler runs later, when the window opens the
    // dialog, and the caller's string may be a temporary that is gone by then.
    f.runner.on(QStringLiteral("dlgArchiveFile"), [path, this](QDialog& d) {
      auto& chooser = dynamic_cast<QFileDialog&>(d);
      EXPECT_EQ(chooser.acceptMode(), QFileDialog::AcceptSave);
      // Read before the name is overwritten below, so that it holds what the window itself
      // proposed.
      suggested = chooser.selectedFiles().value(0).toStdString();
      // An empty path stands for the user cancelling the dialog.
      if (path.empty()) {
        d.reject();
        return;
      }
      const size_t slash = path.rfind('/');
      chooser.setDirectory(QString::fromStdString(path.substr(0, slash)));
      // This object name belongs to the widgets of Qt's own file dialog, so the lookup depends on
      // the window not using a native one.
      chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
          ->setText(QString::fromStdString(path.substr(slash + 1)));
      // Closing through QDialog::done gives the Accepted result without passing through
      // QFileDialog::accept, whose own checks, such as the overwrite question, are not what is
      // tested here.
      d.done(QDialog::Accepted);
    });
  }

  // Makes the archive through the window with `typed` and `again`.
  void archiveThroughTheWindow(const char* typed, const char* again, const Message& expected) {
    // Enter in the first box moves to the second, and Enter there submits. The same path serves
    // success and refusal; `expected` tells them apart.
    ArchiveDialog dlg(f.ctx);
    run(dlg, [&](QDialog& d) {
      EXPECT_EQ(focusName(), "txtArchivePassphrase");
      type(std::string(typed) + "\r");
      EXPECT_EQ(focusName(), "txtArchiveAgain");
      type(again);
      // Set before the Enter that submits, since the message comes up while that key is being
      // handled.
      f.messages.expect(expected);
      type("\r");
      // Used or refused, nothing of the passphrase stays in the boxes.
      EXPECT_EQ(get<QLineEdit>(d, "txtArchivePassphrase")->text(), "");
      EXPECT_EQ(get<QLineEdit>(d, "txtArchiveAgain")->text(), "");
      // A window that is still open after its message has to be closed here, or the dialog run
      // would not end.
      if (d.isVisible()) d.reject();
    });
  }

  // Enter walks from the file to the folder to the passphrase, and the third Enter starts the
  // restore. Both paths are typed, so no chooser needs an answer.
  void restoreThroughTheWindow(const std::string& archive, const std::string& into, const char* passphrase,
                               const Message& expected) {
    RestoreArchiveDialog dlg(f.ctx);
    run(dlg, [&](QDialog& d) {
      EXPECT_EQ(focusName(), "txtRestoreFile");
      type(archive + "\r");
      EXPECT_EQ(focusName(), "txtRestoreInto");
      type(into + "\r");
      EXPECT_EQ(focusName(), "txtRestorePassphrase");
      type(passphrase);
      f.messages.expect(expected);
      type("\r");
      EXPECT_EQ(get<QLineEdit>(d, "txtRestorePassphrase")->text(), "");
      if (d.isVisible()) d.reject();
    });
  }

  TempDir away;
  std::string suggested;
  // Built from `away`, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string archive = away.file("march.qba");
};

TEST_F(ArchiveWindows, AnArchiveMadeInOneWindowIsRestoredByteForByteInTheOther) {
  answerSaveDialog(archive);
  archiveThroughTheWindow("ferry words", "ferry words", am::Archived(archive));
  // Compares the file name alone, since the folder in front of it depends on the machine.
  EXPECT_EQ(suggested.substr(suggested.rfind('/') + 1), "Quillbook 1996-03-15.qba");
  const std::string bytes = ReadFile(archive);
  EXPECT_EQ(bytes.substr(0, 8), "QBARCHIV");
  // Neither name may be readable in the archive, although JOTESTER.QBJ comes back out of it below.
  EXPECT_EQ(bytes.find("Jo Tester"), std::string::npos);
  EXPECT_EQ(bytes.find("JOTESTER"), std::string::npos);

  const std::string into = away.file("back");
  restoreThroughTheWindow(archive, into, "ferry words", am::Restored(into));
  EXPECT_EQ(Names(into), (std::vector<std::string>{"GenInfo.qbg", "JOTESTER.QBJ"}));
  EXPECT_EQ(ReadFile(into + "/JOTESTER.QBJ"), diaryBytes());
  EXPECT_EQ(ReadFile(into + "/GenInfo.qbg"), ReadFile(f.state.RegistryPath()));
}

TEST_F(ArchiveWindows, PassphrasesThatDifferOrAreEmptyWriteNothing) {
  archiveThroughTheWindow("one", "two", am::PassphrasesDiffer());
  archiveThroughTheWindow("", "", am::NoPassphrase());
  // Set only now: the two refusals above run with no answer prepared for a save dialog.
  answerSaveDialog("");  // cancelled: no archive, no message
  {
    ArchiveDialog dlg(f.ctx);
    run(dlg, [&](QDialog& d) {
      type("same\rsame\r");
      EXPECT_EQ(focusName(), "cmdArchiveOK");
      d.reject();
    });
  }
  EXPECT_TRUE(Names(away.path()).empty());
}

TEST_F(ArchiveWindows, TheDiariesFolderIsRefusedForTheArchive) {
  f.runner.on(QStringLiteral("dlgArchiveFile"), [this](QDialog& d) {
    auto& chooser = dynamic_cast<QFileDialog&>(d);
    chooser.setDirectory(QString::fromStdString(f.state.AppPath));
    // The name is that of the registry file itself, so an archive written here would overwrite it
    // and the comparison at the end would show it.
    chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("GenInfo.qbg"));
    // AppPath ends in a separator that the message leaves out, hence the last character cut off.
    f.messages.expect(am::IntoInstallation(f.state.AppPath.substr(0, f.state.AppPath.size() - 1)));
    // Replaces this handler while it runs. After the refusal the window asks for a file again, and
    // that second dialog has to be cancelled or the same refusal would repeat.
    answerSaveDialog("");  // the second time it is cancelled
    d.done(QDialog::Accepted);
  });
  const std::string registry = ReadFile(f.state.RegistryPath());
  ArchiveDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    type("pass\rpass\r");
    d.reject();
  });
  EXPECT_EQ(ReadFile(f.state.RegistryPath()), registry);
}

TEST_F(ArchiveWindows, ARestoreRefusedLeavesNothing) {
  answerSaveDialog(archive);
  archiveThroughTheWindow("right", "right", am::Archived(archive));
  const std::string full = away.subdir("full");
  WriteFile(full + "/mine.txt", "mine");
  restoreThroughTheWindow(archive, away.file("back"), "wrong", am::ArchiveNotOpened());
  restoreThroughTheWindow(archive, full, "right", am::FolderNotEmpty(full));
  std::string changed = ReadFile(archive);
  // Flips one bit in the middle. The length and the opening mark stay as they were, so the change
  // has to be noticed in the contents.
  changed[changed.size() / 2] ^= 0x20;
  WriteFile(away.file("changed.qba"), changed);
  restoreThroughTheWindow(away.file("changed.qba"), away.file("back"), "right", am::ArchiveNotOpened());
  // "back" is missing from the list: neither the wrong passphrase nor the changed archive left its
  // target folder behind.
  EXPECT_EQ(Names(away.path()), (std::vector<std::string>{"changed.qba", "full", "march.qba"}));
  EXPECT_EQ(Names(full), (std::vector<std::string>{"mine.txt"}));
}

TEST_F(ArchiveWindows, EmptyBoxesAreNamedAndTakeTheFocus) {
  RestoreArchiveDialog dlg(f.ctx);
  run(dlg, [&](QDialog& d) {
    f.messages.expect(am::NoArchiveChosen());
    click(d, "cmdRestoreOK");
    EXPECT_EQ(focusName(), "txtRestoreFile");
    // No such file needs to exist: the empty folder box is reported before the archive is opened.
    get<QLineEdit>(d, "txtRestoreFile")->setText(QStringLiteral("/nowhere.qba"));
    f.messages.expect(am::NoFolderChosen());
    click(d, "cmdRestoreOK");
    EXPECT_EQ(focusName(), "txtRestoreInto");
    d.reject();
  });
}

}  // namespace
}  // namespace qb::test
