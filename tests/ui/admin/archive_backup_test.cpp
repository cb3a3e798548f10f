// The encrypted back-up on exit, from Settings to the exit: turning it on
// asks for a folder and a passphrase (typed twice) and keeps a key pair, never
// the passphrase; the exit then writes an archive with no passphrase asked,
// which the passphrase alone opens; a failure has its own message and the
// exit's other steps are done.

#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QSettings>

#include "admin/archive_backup_messages.h"
#include "admin/options_dialog.h"
#include "app/app_messages.h"
#include "app/exit.h"
#include "data/archive.h"
#include "support/qt_folder_chooser.h"
#include "ui/admin/admin_fixture.h"
#include "ui/archive_backup_setting.h"
#include "ui/user_settings.h"

namespace qb::test {
namespace {

// Sets up the exit archive through the settings window with scripted answers, then runs the exit
// steps and looks at the remembered setting and the files written. The folder and passphrase
// windows open while the click on the check box or button is being handled, so their answers have
// to be registered with fx.runner before it. The setting outlives the window, and is forgotten
// before and after each test so that none starts with another's key.
class ArchiveBackUpTest : public AdminFixture {
 public:
  void SetUp() override {
    ForgetArchiveBackUp();
    fx.addDiary("Ann Lee", "ANNLEE.QBJ");
    fx.saveRegistry();
  }
  void TearDown() override {
    AdminFixture::TearDown();
    ForgetArchiveBackUp();
  }
  // The passphrase window, when it opens, takes `typed` twice.
  void answerPassphrase(const std::string& typed) {
    fx.runner.on(QStringLiteral("frmBackUpPassphrase"), [typed, this](QDialog& d) {
      EXPECT_EQ(QApplication::focusWidget()->objectName(), "txtBackUpPassphrase");
      // The first Return moves to the second box and the second accepts, so the focus is asked for
      // again at each key.
      for (int box = 0; box < 2; ++box) {
        QTest::keyClicks(QApplication::focusWidget(), QString::fromStdString(typed));
        PressKey(QApplication::focusWidget(), Qt::Key_Return);
      }
      EXPECT_FALSE(d.isVisible());
    });
  }
  void answerFolder(const std::string& path) {
    // The path is captured by value, as the answer runs only after this function has returned.
    fx.runner.on(QStringLiteral("dlgArchiveFolder"), [path](QDialog& d) { TypeFolder(d, path); });
  }
  std::vector<std::string> archives() {
    std::vector<std::string> names;
    EXPECT_TRUE(Env::Default()->ListDirectory(backups.path(), &names).ok());
    return names;
  }
  TempDir backups, restored;
};

TEST_F(ArchiveBackUpTest, APassphraseLeftEmptyOrTypedTwoWaysIsAskedForAgain) {
  show(std::make_unique<OptionsDialog>(fx.ctx));
  answerFolder(backups.path());
  namespace am = admin::msg::archive_backup;
  // Both refusals come from one window: the first for two empty boxes, the second for "lighthouse"
  // against "lightship".
  fx.messages.expect(am::NoPassphrase()).expect(am::PassphrasesDiffer());
  fx.runner.on(QStringLiteral("frmBackUpPassphrase"), [](QDialog& d) {
    auto* first = d.findChild<QLineEdit*>(QStringLiteral("txtBackUpPassphrase"));
    auto* again = d.findChild<QLineEdit*>(QStringLiteral("txtBackUpAgain"));
    ASSERT_TRUE(first && again);
    // Enter in the first box moves on; in the second it presses OK.
    PressKey(first, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), again);
    PressKey(again, Qt::Key_Return);  // nothing typed
    EXPECT_EQ(QApplication::focusWidget(), first);
    QTest::keyClicks(first, QStringLiteral("lighthouse"));
    PressKey(first, Qt::Key_Return);
    QTest::keyClicks(again, QStringLiteral("lightship"));
    PressKey(again, Qt::Key_Return);
    // Both boxes are emptied and the person starts again in the first.
    EXPECT_TRUE(first->text().isEmpty());
    EXPECT_TRUE(again->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_TRUE(d.isVisible());
    QTest::keyClicks(first, QStringLiteral("lighthouse"));
    PressKey(first, Qt::Key_Return);
    QTest::keyClicks(again, QStringLiteral("lighthouse"));
    PressKey(again, Qt::Key_Return);
    EXPECT_FALSE(d.isVisible());
  });
  find<QCheckBox>("chkArchiveOnExit")->click();
  QApplication::processEvents();
  // The third try, with equal words, is the one that makes the key.
  EXPECT_TRUE(RememberedArchiveBackUp().has_key);
}

TEST_F(ArchiveBackUpTest, TurnedOnInSettingsThenWrittenAtExitWithoutAPassphrase) {
  show(std::make_unique<OptionsDialog>(fx.ctx));
  answerFolder(backups.path());
  answerPassphrase("lighthouse keeper");
  find<QCheckBox>("chkArchiveOnExit")->click();
  QApplication::processEvents();
  const ArchiveBackUpSetting s = RememberedArchiveBackUp();
  EXPECT_TRUE(s.on);
  EXPECT_TRUE(s.has_key);
  EXPECT_EQ(s.folder, backups.path());
  EXPECT_EQ(s.keep, kDefaultBackUpsKept);
  EXPECT_TRUE(find<QCheckBox>("chkArchiveOnExit")->isChecked());
  // Nothing of the passphrase is kept among the person's settings.
  QSettings settings = UserSettings();
  // Looks for the first word alone, so a value holding just that much of the passphrase fails as
  // well.
  for (const QString& k : settings.allKeys())
    EXPECT_FALSE(settings.value(k).toString().contains(QStringLiteral("lighthouse"))) << k.toStdString();
  window.reset();

  RunExitSteps(fx.ctx);  // any message box, a passphrase prompt among them, fails the test
  const std::vector<std::string> names = archives();
  ASSERT_EQ(names.size(), 1u);
  // The name follows from the fixture's clock, so it can be worked out here.
  EXPECT_EQ(names[0], BackUpArchiveName(fx.clock.Now()));
  ArchiveReader reader(*Env::Default());
  ASSERT_TRUE(reader.Open(backups.file(names[0])).ok());
  ASSERT_TRUE(reader.Unlock("lighthouse keeper").ok());
  ASSERT_TRUE(RestoreArchive(*Env::Default(), reader, restored.file("back")).ok());
  // Comparing with the diary's own bytes shows that the archive opened by the passphrase holds the
  // whole file.
  EXPECT_EQ(ReadFile(restored.file("back/ANNLEE.QBJ")), ReadFile(fx.state.DiaryPath(1)));
}

TEST_F(ArchiveBackUpTest, ANewPassphraseIsANewKeyAndOlderArchivesKeepTheirs) {
  show(std::make_unique<OptionsDialog>(fx.ctx));
  answerFolder(backups.path());
  answerPassphrase("first words");
  find<QCheckBox>("chkArchiveOnExit")->click();
  const BackUpKey first = RememberedArchiveBackUp().key;
  // Answers the second opening of the window, which the button brings up; the first answer served
  // the check box.
  answerPassphrase("second words");
  fx.messages.expect(admin::msg::archive_backup::PassphraseChanged());
  button("cmdArchivePassphrase")->click();
  const BackUpKey second = RememberedArchiveBackUp().key;
  // Different public keys mean a new pair was made, rather than the old secret locked again under
  // new words.
  EXPECT_NE(first.public_key, second.public_key);
  ArchiveSecret secret;
  EXPECT_TRUE(UnlockSecretKey(second.locked, "second words", &secret).ok());
  EXPECT_EQ(UnlockSecretKey(second.locked, "first words", &secret).code(), err::kArchiveNotOpened);
}

TEST_F(ArchiveBackUpTest, ACancelledSetUpLeavesItOff) {
  show(std::make_unique<OptionsDialog>(fx.ctx));
  answerFolder(backups.path());
  fx.runner.on(QStringLiteral("frmBackUpPassphrase"), [](QDialog& d) { d.reject(); });
  find<QCheckBox>("chkArchiveOnExit")->click();
  EXPECT_FALSE(RememberedArchiveBackUp().on);
  EXPECT_FALSE(RememberedArchiveBackUp().has_key);
  // The click had ticked the box, so the cancelled set-up has to take the tick away again.
  EXPECT_FALSE(find<QCheckBox>("chkArchiveOnExit")->isChecked());
  window.reset();
  RunExitSteps(fx.ctx);
  EXPECT_TRUE(archives().empty());
}

TEST_F(ArchiveBackUpTest, AFailureHasItsOwnMessageAndTheOtherExitStepsAreDone) {
  ArchiveBackUpSetting s;
  // The setting is made without going through the windows, and the quickest cost keeps the
  // derivation of its key short.
  ASSERT_TRUE(MakeBackUpKey("words", QuickestArchiveKdfCost(), &s.key).ok());
  s.has_key = true;
  s.on = true;
  // This subfolder is never created, which is what makes the archive step fail with kPathNotFound.
  s.folder = backups.file("unplugged");
  RememberArchiveBackUp(s);
  fx.state.BackupOnExit = 1;
  fx.messages.expect(app::msg::ArchiveBackUpFailed(s.folder, err::kPathNotFound));
  RunExitSteps(fx.ctx);
  EXPECT_EQ(ReadFile(fx.dir.file("ANNLEE.bak")), ReadFile(fx.state.DiaryPath(1)))
      << "the copy back-up is made";
  // The missing folder is not made either: it would show up as a name here.
  EXPECT_TRUE(archives().empty());
}

}  // namespace
}  // namespace qb::test
