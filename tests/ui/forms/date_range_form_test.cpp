// The From/To form every range-taking window shares, on a bare window: what
// each combination of its manners does with good, bad, backward, word and
// after-the-diary ranges, the message it shows and where it leaves the focus.
#include "ui/date_range_form.h"

#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "support/qt_fixture.h"

namespace qb::test {
namespace {

// Both the form's invalid hook and the expected box, so a test proves that this hook was asked for
// the message and not AfterDiary.
Message BadDate() {
  return {"bad date", "Invalid", Icon::Exclamation, ButtonSet::Ok};
}
// The date goes into the text, so expecting "after 03-10-1996" also checks that the form hands
// over the date of the last entry, in that written form.
Message AfterDiary(const std::string& last) {
  return {"after " + last, "Range", Icon::Exclamation, ButtonSet::Ok};
}

// Bits to be joined with |; form() turns them into settings. The last two switch something off, so
// kPlain means: no words, nothing selected, a backward range turned round in the boxes, and a
// range after the diary refused.
enum Manners : unsigned {
  kPlain = 0,
  kWords = 1,      // FIRST and LAST taken
  kSelect = 2,     // a refused box has its text selected
  kKeepBoxes = 4,  // a backward range is not turned round in the boxes
  kNoOutside = 8,  // a range after the diary is not refused
};

struct Case {
  const char* name;
  const char* from;
  const char* to;
  unsigned manners;
  std::optional<DateRange> range;  // none: refused
  const char* message;             // the box shown, or "" for none
  const char* focus;               // the box left with the focus, or "" where it stays
  const char* from_after;          // the boxes' texts afterwards
  const char* to_after;
  // Left out where nothing should be selected, which includes EmptyFrom: it asks for selecting,
  // but an empty box has no text to select.
  const char* selected = "";
};

// What FIRST and LAST must come back as: the range then runs from 1 January of year 1 to 31
// December 9999, not over the diary's own entries.
constexpr Date kEarliest{1, 1, 1}, kLatest{9999, 12, 31};

// The fixture's last entry is 03-10-1996, and the earlier date decides: 03-10 to 04-01 is taken,
// 03-11 to 04-01 refused. AfterTheDiaryBackward shows that the boxes are turned round before the
// refusal, since From then holds 03-11.
const Case kCases[] = {
    {"InOrder", "03-01-1996", "3/5/96", kPlain, DateRange{{1996, 3, 1}, {1996, 3, 5}}, "", "", "03-01-1996",
     "3/5/96"},
    {"BackwardTurnsTheBoxes", "03-05-1996", " 3.1.1996", kPlain, DateRange{{1996, 3, 1}, {1996, 3, 5}}, "",
     "", " 3.1.1996", "03-05-1996"},
    {"BackwardKeepsTheBoxes", "03-05-1996", "03-01-1996", kKeepBoxes, DateRange{{1996, 3, 1}, {1996, 3, 5}},
     "", "", "03-05-1996", "03-01-1996"},
    {"OneDay", "03-05-1996", "03-05-1996", kPlain, DateRange{{1996, 3, 5}, {1996, 3, 5}}, "", "",
     "03-05-1996", "03-05-1996"},
    {"BadFromIsRefusedFirst", "02-30-1996", "nonsense", kPlain, std::nullopt, "bad date", "from",
     "02-30-1996", "nonsense"},
    {"BadToIsSelected", "03-01-1996", "03-01", kSelect, std::nullopt, "bad date", "to", "03-01-1996", "03-01",
     "03-01"},
    {"EmptyFrom", "", "03-01-1996", kSelect, std::nullopt, "bad date", "from", "", "03-01-1996"},
    {"StraddlingTheLastEntry", "03-05-1996", "04-01-1996", kPlain, DateRange{{1996, 3, 5}, {1996, 4, 1}}, "",
     "", "03-05-1996", "04-01-1996"},
    {"OnTheLastEntry", "03-10-1996", "04-01-1996", kPlain, DateRange{{1996, 3, 10}, {1996, 4, 1}}, "", "",
     "03-10-1996", "04-01-1996"},
    {"AfterTheDiary", "03-11-1996", "04-01-1996", kPlain, std::nullopt, "after 03-10-1996", "from",
     "03-11-1996", "04-01-1996"},
    {"AfterTheDiaryBackward", "04-01-1996", "03-11-1996", kPlain, std::nullopt, "after 03-10-1996", "from",
     "03-11-1996", "04-01-1996"},
    {"AfterTheDiaryAllowed", "03-11-1996", "04-01-1996", kNoOutside, DateRange{{1996, 3, 11}, {1996, 4, 1}},
     "", "", "03-11-1996", "04-01-1996"},
    {"Words", " first ", "Last", kWords, DateRange{kEarliest, kLatest}, "", "", " first ", "Last"},
    {"WordsBackward", "LAST", "03-01-1996", kWords, DateRange{{1996, 3, 1}, kLatest}, "", "", "03-01-1996",
     "LAST"},
    {"WordsNotTaken", "FIRST", "LAST", kPlain, std::nullopt, "bad date", "from", "FIRST", "LAST"},
    {"WordsOnlyWhole", "03-01-1996", "LASTLY", kWords | kSelect, std::nullopt, "bad date", "to", "03-01-1996",
     "LASTLY", "LASTLY"},
};

class DateRangeFormTest : public ::testing::TestWithParam<Case> {
 protected:
  DateRangeFormTest() {
    auto* layout = new QVBoxLayout(&window);
    // Goes through the addresses of the two members so that one body makes both boxes, From above
    // To; the window owns them as their parent.
    for (QLineEdit** box : {&from, &to}) {
      *box = new QLineEdit(&window);
      layout->addWidget(*box);
    }
    // The names are what the focus column of kCases is compared with.
    from->setObjectName(QStringLiteral("from"));
    to->setObjectName(QStringLiteral("to"));
    fx.state.LastEntryDate = "03-10-1996";
    window.show();
  }

  DateRangeForm form(unsigned manners) const {
    DateRangeForm f;
    f.from = from;
    f.to = to;
    f.invalid = BadDate;
    // Left unset under kNoOutside, which is how a window lets a range after the diary through.
    if ((manners & kNoOutside) == 0) f.outside = AfterDiary;
    if ((manners & kWords) != 0) {
      f.first_word = "FIRST";
      f.last_word = "LAST";
    }
    f.select_refused = (manners & kSelect) != 0;
    // The bit is the reverse of the setting: swapping is on unless kKeepBoxes is given.
    f.swap_boxes = (manners & kKeepBoxes) == 0;
    return f;
  }

  WindowFixture fx;
  QDialog window;
  QLineEdit* from = nullptr;
  QLineEdit* to = nullptr;
};

TEST_P(DateRangeFormTest, ReadsTheBoxes) {
  const Case& c = GetParam();
  from->setText(QString::fromLatin1(c.from));
  to->setText(QString::fromLatin1(c.to));
  // Takes the focus off both boxes first, so a box that has it afterwards was given it by
  // ReadDateRange.
  window.setFocus();
  if (*c.message != '\0')
    fx.messages.expect(c.message == std::string("bad date") ? BadDate() : AfterDiary("03-10-1996"));

  const std::optional<DateRange> got = ReadDateRange(fx.ctx, form(c.manners));

  fx.messages.verify();
  EXPECT_EQ(fx.messages.shown().size(), *c.message != '\0' ? 1U : 0U);
  // Stops here on a mismatch, so c.range surely holds a value where it is read below.
  ASSERT_EQ(got.has_value(), c.range.has_value());
  if (got) {
    EXPECT_EQ(got->from, c.range->from);
    EXPECT_EQ(got->to, c.range->to);
  }
  // The window itself, or no widget, counts as "", meaning that the focus was not moved to a box.
  QWidget* focus = window.focusWidget();
  EXPECT_EQ(focus != nullptr && focus != &window ? focus->objectName().toStdString() : std::string(),
            c.focus);
  EXPECT_EQ(from->text().toStdString(), c.from_after);
  EXPECT_EQ(to->text().toStdString(), c.to_after);
  // For an accepted range this is From, whose expected selection is "", so a stray selection there
  // fails too.
  const QLineEdit* refused = std::string(c.focus) == "to" ? to : from;
  EXPECT_EQ(refused->selectedText().toStdString(), c.selected);
}

// The case names become test names, so each must be unique and hold only characters GoogleTest
// takes.
INSTANTIATE_TEST_SUITE_P(Cases, DateRangeFormTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty last entry date means there is nothing to be after, so even a range in 2090 is
// accepted.
TEST(DateRangeFormDiary, WithoutEntriesNoRangeIsAfterIt) {
  WindowFixture fx;
  QDialog window;
  auto* from = new QLineEdit(QStringLiteral("12-31-2090"), &window);
  auto* to = new QLineEdit(QStringLiteral("01-01-2091"), &window);
  fx.state.LastEntryDate.clear();
  DateRangeForm form;
  form.from = from;
  form.to = to;
  form.invalid = BadDate;
  // Set on purpose: the range must pass because the diary has no entries, not because the check is
  // switched off.
  form.outside = AfterDiary;
  const std::optional<DateRange> got = ReadDateRange(fx.ctx, form);
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->from, (Date{2090, 12, 31}));
  EXPECT_TRUE(fx.messages.shown().empty());
}

}  // namespace
}  // namespace qb::test
