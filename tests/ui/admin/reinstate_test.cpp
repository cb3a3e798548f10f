// Reinstating a diary file through the wizard's fields and its Reinstate
// button: removed diaries come back with their entries and words setting;
// wrong passwords, missing, foreign, damaged and already registered files are
// refused with the state and the registry as they were.
#include <cstdio>
#include <ostream>

#include "data/diary_header.h"
#include "data/entries.h"
#include "support/table_rows.h"
#include "ui/admin/new_file_fixture.h"

namespace qb {
namespace {

using ::qb::test::PrintTo;

using test::NewFileFixture;
namespace m = admin::msg::new_file;

// Leaves a diary file on disk that the registry no longer names, walks the wizard to its last
// step, presses cmdReinstate and compares the message, the dialog, fx.state and the registry file.
// A test first prepares its files, then calls fill, which opens the wizard, then queues the
// expected message and clicks. Refusals are held against registry_before_, the bytes of the
// registry after set-up. They differ in what they leave behind: a wrong password keeps the open
// diary open, a file that cannot be read as a diary leaves none open.
const std::vector<std::pair<std::string, std::string>> kEntries = {
    {"03-10-1996", "The first day."}, {"03-12-1996", "Rain."}, {"03-15-1996", "Today's words."}};

class Reinstate : public NewFileFixture {
 protected:
  // Ann's diary (500 words, three entries) was removed: its file stays, its
  // row is gone. Bob's diary is registered and open.
  void SetUp() override {
    fx.addDiary("Bob Brown", "BOBBROWN.QBJ", "", 250, {{"03-14-1996", "Bob's day."}});
    fx.addDiary("Ann Lee", "ANNLEE.QBJ", "LILAC", 500, kEntries);
    // Ann's diary is row 2 of 2, so taking it out moves no other row; it lowers the count to 1 and
    // saves the registry, which is why the copy is taken after it.
    unregister(2);
    // Set by hand instead of by opening Bob's file. The refusals look for these same values again
    // to see whether his diary was left alone.
    fx.state.CurrentDiary = 1;
    fx.state.EntryCount = 1;
    fx.state.RecordNumber = 3;
    fx.state.EntryText = "Bob's day.";
    registry_before_ = test::ReadFile(fx.state.RegistryPath());
  }

  // Name, file name and both passwords typed, the focus left on Create New.
  void fill(const std::string& name, const std::string& file, const std::string& password) {
    openWizard();
    // The empty third argument leaves the words field as the wizard filled it, so the words
    // setting found later comes from the file's header and not from typing.
    walkThrough(name, file, "", password, password);
    // A failed assertion here ends only fill, and the calling test goes on.
    ASSERT_EQ(focusName(), "cmdNewFileOK");
  }

  // Nothing registered, no file touched, the wizard still open.
  void expectNothingRegistered() {
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(fx.state.DiaryCount, 1);
    EXPECT_EQ(test::ReadFile(fx.state.RegistryPath()), registry_before_);
  }

  std::string registry_before_;
};

TEST_F(Reinstate, BringsBackARemovedDiaryWithItsEntriesAndWords) {
  const std::string file_before = test::ReadFile(fx.dir.file("ANNLEE.QBJ"));
  // The name differs from the removed row's Ann Lee, so the new row's owner is seen to come from
  // the wizard. The password in small letters matches the stored LILAC.
  fill("Annie Lee", "ANNLEE.QBJ", "lilac");
  fx.messages.expect(m::Reinstated("Annie Lee"));
  click("cmdReinstate");

  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  ASSERT_EQ(fx.state.DiaryCount, 2);
  EXPECT_EQ(fx.state.CurrentDiary, 2);
  EXPECT_EQ(fx.state.Row(2).DiaryFileName, "ANNLEE.QBJ");
  EXPECT_EQ(fx.state.Row(2).OwnerName, "Annie Lee");
  EXPECT_EQ(fx.state.Row(2).PasswordCode, "LILAC");
  EXPECT_EQ(fx.state.Row(2).WordsSetting, 500);
  // Read as the open diary at its current day: today's entry.
  EXPECT_EQ(fx.state.EntryCount, 3);
  // Record 1 is the header, so the third entry is record 4.
  EXPECT_EQ(fx.state.RecordNumber, 4);
  EXPECT_EQ(fx.state.EntryDate, "03-15-1996");
  EXPECT_EQ(fx.state.EntryText, "Today's words.");
  EXPECT_EQ(fx.state.BookmarkCount, 0);

  const OpenDiaryState disk = registryOnDisk();
  ASSERT_EQ(disk.DiaryCount, 2);
  EXPECT_EQ(disk.Row(1).OwnerName, "Bob Brown");
  EXPECT_EQ(disk.Row(2).DiaryFileName, "ANNLEE.QBJ");
  EXPECT_EQ(disk.Row(2).PasswordCode, "LILAC");
  EXPECT_EQ(disk.Row(2).WordsSetting, 500);
  EXPECT_EQ(test::ReadFile(fx.dir.file("ANNLEE.QBJ")), file_before);
}

// The header's code has no spaces at its ends, so typed ones do not count.
TEST_F(Reinstate, SpacesAroundThePasswordDoNotCount) {
  fill("Annie Lee", "ANNLEE.QBJ", " lilac  ");
  fx.messages.expect(m::Reinstated("Annie Lee"));
  click("cmdReinstate");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(fx.state.CurrentDiary, 2);
  EXPECT_EQ(fx.state.Row(2).PasswordCode, "LILAC");
  EXPECT_EQ(registryOnDisk().Row(2).PasswordCode, "LILAC");
}

TEST_F(Reinstate, ADiaryWithoutPasswordNeedsEmptyPasswordFields) {
  // Added as row 2 behind Bob and then unregistered, so that only its file is left, with 100 words
  // and no password in the header.
  fx.addDiary("Cy Young", "CYYOUNG.QBJ", "", 100);
  unregister(2);
  fill("Cy Young", "CYYOUNG.QBJ", "");
  fx.messages.expect(m::Reinstated("Cy Young"));
  click("cmdReinstate");
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(fx.state.Row(2).WordsSetting, 100);
  EXPECT_EQ(fx.state.Row(2).PasswordCode, "");
  EXPECT_EQ(fx.state.EntryCount, 0);
}

struct WrongPasswordRow {
  const char* label;
  const char* file;
  const char* typed;
};

class ReinstateWrongPassword : public Reinstate, public ::testing::WithParamInterface<WrongPasswordRow> {
 protected:
  void SetUp() override {
    Reinstate::SetUp();
    fx.addDiary("Cy Young", "CYYOUNG.QBJ", "", 100);
    unregister(2);
    // unregister saved the registry again, so the copy from the base SetUp is replaced by the
    // bytes as they are now.
    registry_before_ = test::ReadFile(fx.state.RegistryPath());
  }
};

TEST_P(ReinstateWrongPassword, EmptiesThePasswordsAndLeavesTheOpenDiaryAlone) {
  fill("Annie Lee", GetParam().file, GetParam().typed);
  fx.messages.expect(m::IncorrectPassword());
  click("cmdReinstate");
  expectNothingRegistered();
  EXPECT_EQ(text("txtPassword"), "");
  EXPECT_EQ(text("txtPasswordAgain"), "");
  EXPECT_EQ(focusName(), "txtPassword");
  // The password is settled before Bob's diary is given up: the values SetUp placed are all still
  // there.
  EXPECT_EQ(fx.state.CurrentDiary, 1);
  EXPECT_EQ(fx.state.EntryCount, 1);
  EXPECT_EQ(fx.state.RecordNumber, 3);
  EXPECT_EQ(fx.state.EntryText, "Bob's day.");
}

INSTANTIATE_TEST_SUITE_P(Passwords, ReinstateWrongPassword,
                         ::testing::Values(WrongPasswordRow{"wrong", "ANNLEE.QBJ", "violet"},
                                           WrongPasswordRow{"missing", "ANNLEE.QBJ", ""},
                                           WrongPasswordRow{"given_for_none", "CYYOUNG.QBJ", "lilac"}),
                         ::qb::test::RowName());

TEST_F(Reinstate, AFileThatIsNotThereIsRefused) {
  fill("Annie Lee", "NOSUCH.QBJ", "lilac");
  fx.messages.expect(m::NoDiaryFile());
  click("cmdReinstate");
  expectNothingRegistered();
  EXPECT_EQ(focusName(), "txtUserFileName");
  EXPECT_EQ(fx.state.CurrentDiary, 1);
}

TEST_F(Reinstate, ARegisteredFileIsNotReinstatedTwice) {
  const std::string file_before = test::ReadFile(fx.dir.file("BOBBROWN.QBJ"));
  // A new name passes the name check, which leaves the file as the only clash; the message gives
  // the owner it is registered to.
  fill("Robert Brown", "BOBBROWN.QBJ", "");
  fx.messages.expect(m::AlreadyRegistered("Bob Brown"));
  click("cmdReinstate");
  expectNothingRegistered();
  EXPECT_EQ(focusName(), "txtUserFileName");
  EXPECT_EQ(fx.state.CurrentDiary, 1);
  EXPECT_EQ(fx.state.EntryCount, 1);
  EXPECT_EQ(test::ReadFile(fx.dir.file("BOBBROWN.QBJ")), file_before);
}

TEST_F(Reinstate, RunsTheWizardsChecksFirst) {
  openWizard();
  walkThrough("Annie Lee", "", "", "lilac", "lilac");
  focus("txtEnterName");
  type("bob BROWN");
  fx.messages.expect(m::NameAlreadyExists());
  click("cmdReinstate");
  EXPECT_EQ(focusName(), "txtEnterName");

  type("Annie Lee");
  // The corrected name must pass as the focus leaves it; only then can the file name be the next
  // thing refused.
  focus("txtUserFileName");
  type("ANN-LEE.QBJ");
  fx.messages.expect(m::InvalidFileName());
  click("cmdReinstate");
  EXPECT_EQ(focusName(), "txtUserFileName");
  expectNothingRegistered();
}

// ---------------------------------------------------------------------------
// Files that cannot be reinstated, each with the failure number in the title.

struct BadFileRow {
  const char* label;
  std::function<void(NewFileFixture&, const std::string&)> make;  // writes the file of that name
  int code;
};

// The table's functions get a NewFileFixture&, through which the protected helpers cannot be
// reached from outside. These public static functions cast it to ReinstateBadFile, which holds
// because the object that TEST_P runs on is derived from that class.
class ReinstateBadFile : public Reinstate, public ::testing::WithParamInterface<BadFileRow> {
 public:
  // Writes the file through the fixture (its helpers are protected).
  static void Header(NewFileFixture& f, const std::string& name, const std::string& content, int words,
                     int records = 0) {
    static_cast<ReinstateBadFile&>(f).writeDiaryFile(name, content, words, records);
  }
  static void Bytes(NewFileFixture& f, const std::string& name, const std::string& bytes) {
    test::WriteFile(static_cast<ReinstateBadFile&>(f).fx.dir.file(name), bytes);
  }
};

TEST_P(ReinstateBadFile, IsRefusedWithNoDiaryLeftOpen) {
  GetParam().make(*this, "ODD.QBJ");
  fill("Odd One", "ODD.QBJ", "");
  fx.messages.expect(m::NotReinstatable(GetParam().code));
  click("cmdReinstate");
  expectNothingRegistered();
  EXPECT_EQ(focusName(), "cmdNewFileOK");
  // Unlike after a wrong password, Bob's diary is no longer open: the open-diary fields are
  // emptied, though his row is still in the registry.
  EXPECT_EQ(fx.state.CurrentDiary, 0);
  EXPECT_EQ(fx.state.EntryCount, 0);
  EXPECT_EQ(fx.state.RecordNumber, 0);
  EXPECT_EQ(fx.state.EntryText, "");
}

std::string WithCount(const std::string& count) {
  std::string h = DiaryHeader::Fresh(0, "", 250).Encode();
  // The count field is blanked over its whole width first, so that nothing of a count already
  // there can stand beside a shorter text such as " 5".
  h = DiaryHeader::Decode(h)
          .SetText(header::kEntryCount, std::string(header::kEntryCount.width(), ' '))
          .Encode();
  h = DiaryHeader::Decode(h).SetText(header::kEntryCount, count).Encode();
  return h;
}

// The files are broken at different depths: no usable header at all, a header whose words setting
// is out of range or does not fit the record, and a header whose count is no number or too large.
// In count_beyond_the_file the header claims 5 entries while only 2 records follow it.
INSTANTIATE_TEST_SUITE_P(
    Files, ReinstateBadFile,
    ::testing::Values(
        BadFileRow{"empty_file", [](auto& f, const auto& n) { ReinstateBadFile::Bytes(f, n, ""); }, 0},
        BadFileRow{"header_of_spaces",
                   [](auto& f, const auto& n) {
                     // The first two bytes give the length of what follows, low byte first: DE and
                     // 07 make 222 + 7 * 256 = 2014, just the number of spaces. The length is thus
                     // right and only the content is blank.
                     ReinstateBadFile::Bytes(f, n, std::string("\xDE\x07", 2) + std::string(2014, ' '));
                   },
                   0},
        BadFileRow{"one_byte", [](auto& f, const auto& n) { ReinstateBadFile::Bytes(f, n, "x"); }, 62},
        BadFileRow{"text_file",
                   [](auto& f, const auto& n) {
                     ReinstateBadFile::Bytes(f, n, "These are my notes, not a diary.\r\n");
                   },
                   59},
        BadFileRow{"unscramblable",
                   [](auto& f, const auto& n) {
                     // The length 5 is passed because the second byte is zero and would end a
                     // plain C string. The prefix says 3, and three bytes follow.
                     ReinstateBadFile::Bytes(f, n, std::string("\x03\x00\xFF\xFF\xFF", 5));
                   },
                   5},
        BadFileRow{"words_below_100",
                   [](auto& f, const auto& n) {
                     // The record is laid out for 100 words while the header inside says 50, so
                     // the setting itself is what is refused.
                     ReinstateBadFile::Header(f, n, DiaryHeader::Fresh(0, "", 50).Encode(), 100);
                   },
                   59},
        BadFileRow{"words_above_1875",
                   [](auto& f, const auto& n) {
                     ReinstateBadFile::Header(f, n, DiaryHeader::Fresh(0, "", 1876).Encode(), 1875);
                   },
                   59},
        // Record 1 was written for 250 words; read with 100 it would be too long.
        BadFileRow{"words_not_the_files_own",
                   [](auto& f, const auto& n) {
                     ReinstateBadFile::Header(f, n, DiaryHeader::Fresh(0, "", 100).Encode(), 250);
                   },
                   59},
        BadFileRow{"count_not_a_number",
                   [](auto& f, const auto& n) { ReinstateBadFile::Header(f, n, WithCount("abc"), 250); }, 62},
        BadFileRow{"count_beyond_the_file",
                   [](auto& f, const auto& n) { ReinstateBadFile::Header(f, n, WithCount(" 5"), 250, 2); },
                   62}),
    ::qb::test::RowName());

}  // namespace
}  // namespace qb
