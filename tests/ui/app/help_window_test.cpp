// The help window and the help service: every topic a message names opens a
// page headed by that title, unknown titles fall back to the contents, and the
// pages link only to pages that exist.
#include "app/help_window.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "admin/new_file_messages.h"
#include "app/app_messages.h"
#include "app/command_table.h"
#include "app/qt_help_service.h"
#include "data/messages.h"
#include "support/qt_screenshot.h"

namespace qb {
namespace {

const QString kContentsTitle = QStringLiteral("Quillbook Help Contents");

// Finds a control by both its type and its object name. EXPECT is used because the fatal ASSERT
// macros cannot stand in a function that returns a value; a control not found is reported and null
// is returned.
template <typename T>
T* Child(QWidget& w, const char* name) {
  T* c = w.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(c, nullptr) << "no control " << name;
  return c;
}

// The text of the page's first level-one heading.
QString Heading(const QTextDocument& doc) {
  // Goes through the text blocks in document order and stops at the first level-one heading; a
  // page without one gives an empty string, which matches no expected title.
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
    if (b.blockFormat().headingLevel() == 1) return b.text();
  return {};
}

// Reads the heading from the rendered document, so it tells what the reader sees independently of
// what currentTitle() reports.
QString ShownHeading(HelpWindow& w) {
  return Heading(*Child<QTextBrowser>(w, "txtHelp")->document());
}

QUrl ShownUrl(HelpWindow& w) {
  return Child<QTextBrowser>(w, "txtHelp")->source();
}

// The search hides list items instead of removing them, so count() stays the same and each item
// has to be asked whether it is hidden.
QStringList VisibleTopics(HelpWindow& w) {
  QStringList shown;
  auto* list = Child<QListWidget>(w, "lstHelpTopics");
  for (int i = 0; i < list->count(); ++i)
    if (!list->item(i)->isHidden()) shown << list->item(i)->text();
  return shown;
}

// Takes a resource path as well as a path on disk. If the file does not open, the failure is
// recorded with its path and the text comes back empty.
QString ReadPage(const QString& path) {
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
  return QString::fromUtf8(f.readAll());
}

// Every page of the help, by file name, including the contents.
QStringList PageFiles() {
  HelpTopics();  // registers the resource
  // The names come without their directory, the same form the pages use in their links, so the two
  // can be compared directly.
  return QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
}

// Collects the target of each double-quoted href just as it is written. A target with a fragment,
// such as page.html#part, would keep that part and so not equal a file name.
QStringList Hrefs(const QString& html) {
  QStringList out;
  static const QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
  for (auto it = href.globalMatch(html); it.hasNext();) out << it.next().captured(1);
  return out;
}

// --- Topics named by the program's messages -------------------------------------------

struct NamedTopic {
  // Becomes the last part of the test's name, where GoogleTest accepts only letters, digits and
  // underscores.
  const char* row;
  const char* asked;    // as the message words it
  const char* heading;  // the page that must open
};

class MessageTopic : public ::testing::TestWithParam<NamedTopic> {};

// Checks the title and the page separately, since the window could report the right title over the
// wrong text.
TEST_P(MessageTopic, OpensThePageHeadedByItsTitle) {
  HelpWindow w;
  EXPECT_TRUE(w.showTopic(QString::fromLatin1(GetParam().asked)));
  EXPECT_EQ(w.currentTitle().toStdString(), GetParam().heading);
  EXPECT_EQ(ShownHeading(w).toStdString(), GetParam().heading);
}

// Where asked and heading differ, the row sets a tolerance of the lookup: stray quotes, small
// letters, another word order for the data file topic, and extra spaces.
INSTANTIATE_TEST_SUITE_P(
    HelpWindow, MessageTopic,
    ::testing::Values(
        NamedTopic{"NewDiary", "Creating a New Diary", "Creating a New Diary"},
        NamedTopic{"MoreThanTen", "Creating More Than 10 Diaries", "Creating More Than 10 Diaries"},
        NamedTopic{"Reinstating", "Reinstating a Diary File", "Reinstating a Diary File"},
        NamedTopic{"Reconfiguring", "Reconfiguring a Diary File", "Reconfiguring a Diary File"},
        NamedTopic{"Removing", "Removing a diary from Quillbook", "Removing a diary from Quillbook"},
        NamedTopic{"LostEntries", "Importing Lost Entries", "Importing Lost Entries"},
        NamedTopic{"GenInfo", "GenInfo.qbg File Error", "GenInfo.qbg File Error"},
        NamedTopic{"GenInfoWithStrayQuote", "GenInfo.qbg' File Error", "GenInfo.qbg File Error"},
        NamedTopic{"GenInfoQuotedName", "'GenInfo.qbg' File Error", "GenInfo.qbg File Error"},
        NamedTopic{"DataFileSmallLetters", "Data file access error", "Data File Access Error"},
        NamedTopic{"DataFileCapitals", "Data File Access Error", "Data File Access Error"},
        NamedTopic{"DataFileOtherOrder", "Data Access File Error", "Data File Access Error"},
        NamedTopic{"ExtraSpaces", "  Creating  a New Diary ", "Creating a New Diary"}),
    [](const ::testing::TestParamInfo<NamedTopic>& p) { return std::string(p.param.row); });

// The topic a message text points to, in the ways our messages say it.
QString TopicNamedIn(const std::string& text) {
  // The title is matched lazily but must be followed by a quote and then in, from or under, so a
  // quote inside a title does not end it: "see 'GenInfo.qbg' File Error' in" gives "GenInfo.qbg'
  // File Error".
  static const QRegularExpression named(
      QStringLiteral("(?:see|choose|read|look for) '(.+?)' (?:in|from|under)"),
      QRegularExpression::CaseInsensitiveOption);
  // A text may mention the Help menu before the topic, so the search goes on past that match to
  // the next one.
  for (auto it = named.globalMatch(QString::fromStdString(text)); it.hasNext();) {
    const QString topic = it.next().captured(1);
    if (topic != QLatin1String("Help")) return topic;  // "choose 'Help' from the main menu bar"
  }
  return {};
}

// Read from the catalogues themselves, so a reworded message cannot point past its page.
TEST(HelpWindow, EveryTopicTheMessageCataloguesNameExists) {
  const std::string texts[] = {
      data::msg::RegistryUnreadable(75).text, data::msg::RegistryNotWritable(70).text,
      data::msg::DataFileFailure(57).text,    app::msg::CreateNewDiaryQuestion().text,
      data::msg::QuillbookFull().text,        admin::msg::new_file::kInstr2,
      admin::msg::new_file::kReinstateInstr,  admin::msg::new_file::StepInstruction(3),
  };
  for (const std::string& text : texts) {
    const QString topic = TopicNamedIn(text);
    ASSERT_FALSE(topic.isEmpty()) << text;
    EXPECT_NE(FindHelpTopic(topic), nullptr) << topic.toStdString();
  }
}

// Each command names its page in the command table; the buttons of the main
// window that are not commands there have theirs here.
TEST(HelpWindow, EveryCommandAndMainButtonHasATopic) {
  struct ButtonTopic {
    const char* control;
    const char* title;
  };
  std::vector<ButtonTopic> rows = {
      {"cmdPrevious", "Previous Entry"},
      {"cmdNext", "Next Entry"},
      {"cmdHide", "Hiding Your Diary"},
      {"cmdMainExit", "Exiting Quillbook"},
  };
  for (const CommandRecord& c : CommandTable()) rows.push_back({c.name, c.help.title});
  HelpWindow w;
  for (const ButtonTopic& r : rows) {
    EXPECT_NE(FindHelpTopic(QString::fromLatin1(r.title)), nullptr)
        << r.control << " names the help page \"" << r.title << "\", which the help lacks";
    EXPECT_TRUE(w.showTopic(QString::fromLatin1(r.title))) << r.control;
    EXPECT_EQ(ShownHeading(w).toStdString(), r.title) << r.control;
  }
}

// --- Contents and unknown titles ----------------------------------------------------

TEST(HelpWindow, OpensAtTheContents) {
  HelpWindow w;
  EXPECT_EQ(w.objectName(), QStringLiteral("frmHelp"));
  EXPECT_EQ(w.windowTitle(), QStringLiteral("Quillbook Help"));
  EXPECT_FALSE(w.isModal());
  EXPECT_EQ(ShownUrl(w), HelpContentsUrl());
  EXPECT_EQ(w.currentTitle(), kContentsTitle);
  EXPECT_EQ(ShownHeading(w), kContentsTitle);
  // Opening at the contents must not count as a step, or Back would lead nowhere.
  EXPECT_FALSE(Child<QPushButton>(w, "cmdHelpBack")->isEnabled());
}

TEST(HelpWindow, UnknownTitlesOpenTheContents) {
  // The last two are the beginnings of real titles: part of a title must not be taken for the
  // topic.
  for (const char* asked : {"No Such Topic", "", "Creating a New", "Data File"}) {
    HelpWindow w;
    // Starts from a real topic, so that ending at the contents shows that the window moved there
    // and did not merely stay.
    w.showTopic(QStringLiteral("Importing Lost Entries"));
    EXPECT_FALSE(w.showTopic(QString::fromLatin1(asked))) << asked;
    EXPECT_EQ(ShownUrl(w), HelpContentsUrl()) << asked;
    EXPECT_EQ(ShownHeading(w), kContentsTitle) << asked;
  }
}

TEST(HelpWindow, ShowContentsAndTheContentsButtonReturnToTheContents) {
  HelpWindow w;
  w.showTopic(QStringLiteral("Bookmarks"));
  w.showContents();
  EXPECT_EQ(ShownUrl(w), HelpContentsUrl());
  // Leaves the contents again; without this the button's click would have nothing to change.
  w.showTopic(QStringLiteral("Bookmarks"));
  QTest::mouseClick(Child<QPushButton>(w, "cmdHelpContents"), Qt::LeftButton);
  EXPECT_EQ(w.currentTitle(), kContentsTitle);
}

// --- Links ------------------------------------------------------------------------------

TEST(HelpPages, EveryLinkOfEveryPageLeadsToAPageThatExists) {
  const QStringList files = PageFiles();
  // Without pages the loop below would check nothing and pass, so a missing help resource has to
  // stop the test here.
  ASSERT_GT(files.size(), 30);
  const QSet<QString> existing(files.begin(), files.end());
  int links = 0;
  for (const QString& file : files) {
    for (const QString& href : Hrefs(ReadPage(QStringLiteral(":/help/") + file))) {
      ++links;
      // The whole target must be a page's file name, so a link that leaves the help or carries a
      // fragment fails too.
      EXPECT_TRUE(existing.contains(href)) << file.toStdString() << " links to " << href.toStdString();
    }
  }
  // Guards against a pattern that finds no links, which would let every page pass.
  EXPECT_GT(links, 100);
}

// The contents must link to each topic directly; a topic reached only through another page does
// not count.
TEST(HelpPages, EveryTopicIsReachableFromTheContents) {
  const QStringList linked = Hrefs(ReadPage(QStringLiteral(":/help/contents.html")));
  for (const HelpTopic& t : HelpTopics())
    EXPECT_TRUE(linked.contains(t.url.fileName())) << t.title.toStdString();
}

TEST(HelpPages, EachPageIsHeadedByItsOwnUniqueTitle) {
  QSet<QString> titles;
  for (const QString& file : PageFiles()) {
    QTextDocument doc;
    doc.setHtml(ReadPage(QStringLiteral(":/help/") + file));
    // The title element of the page, which must agree with its visible heading, since the other
    // tests compare the two with the same words.
    const QString title = doc.metaInformation(QTextDocument::DocumentTitle);
    EXPECT_FALSE(title.isEmpty()) << file.toStdString();
    EXPECT_EQ(Heading(doc), title) << file.toStdString();
    // Topics are asked for by title, so two pages with one title could not be told apart.
    EXPECT_FALSE(titles.contains(title)) << "two pages titled " << title.toStdString();
    titles.insert(title);
  }
}

TEST(HelpWindow, ClickingAContentsLinkOpensItsPage) {
  HelpWindow w;
  w.show();
  auto* browser = Child<QTextBrowser>(w, "txtHelp");
  QTextCursor link = browser->document()->find(QStringLiteral("Reinstating a Diary File"));
  ASSERT_FALSE(link.isNull());
  // Makes sure the text found is the link itself and not the same words in plain text.
  ASSERT_TRUE(link.charFormat().isAnchor());
  // Setting the position drops the selection and puts the cursor two characters into the link, so
  // the click lands inside its text and not on its edge.
  link.setPosition(link.selectionStart() + 2);
  browser->ensureCursorVisible();
  // The rectangle is in the viewport's coordinates, so the click has to go to the viewport and not
  // to the browser widget.
  const QPoint at = browser->cursorRect(link).center();
  QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(w.currentTitle(), QStringLiteral("Reinstating a Diary File"));
  EXPECT_TRUE(Child<QPushButton>(w, "cmdHelpBack")->isEnabled());
  w.close();
}

// --- Finding a topic by its title ---------------------------------------------------------

TEST(HelpWindow, TheTopicListNarrowsToTitlesContainingTheTypedText) {
  HelpWindow w;
  EXPECT_EQ(VisibleTopics(w).size(), static_cast<qsizetype>(HelpTopics().size()));
  auto* search = Child<QLineEdit>(w, "txtHelpSearch");
  // Typed in capitals to show that the search ignores case.
  QTest::keyClicks(search, QStringLiteral("REINST"));
  EXPECT_EQ(VisibleTopics(w), QStringList{QStringLiteral("Reinstating a Diary File")});
  // Return opens the one title left in the list without its being selected first.
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_EQ(w.currentTitle(), QStringLiteral("Reinstating a Diary File"));
}

// With no title left, Return has nothing to open and must not fall back to some hidden item;
// clearing the text brings the full list back.
TEST(HelpWindow, EnterWithNoMatchingTitleStaysOnThePage) {
  HelpWindow w;
  auto* search = Child<QLineEdit>(w, "txtHelpSearch");
  QTest::keyClicks(search, QStringLiteral("zebra"));
  EXPECT_TRUE(VisibleTopics(w).isEmpty());
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_EQ(w.currentTitle(), kContentsTitle);
  search->clear();
  EXPECT_EQ(VisibleTopics(w).size(), static_cast<qsizetype>(HelpTopics().size()));
}

TEST(HelpWindow, ChoosingATitleInTheListOpensItAndBackReturns) {
  HelpWindow w;
  w.show();
  auto* list = Child<QListWidget>(w, "lstHelpTopics");
  const auto found = list->findItems(QStringLiteral("Bookmarks"), Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1);
  // The window was shown first because the item needs a laid-out place before it can be clicked;
  // the rectangle is again in viewport coordinates.
  const QRect cell = list->visualItemRect(found.front());
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(w.currentTitle(), QStringLiteral("Bookmarks"));
  EXPECT_EQ(list->currentItem(), found.front());

  w.showTopic(QStringLiteral("Optional Settings"));
  w.showTopic(QStringLiteral("Optional Settings"));  // asked twice: one step of history
  // The history is now contents, Bookmarks, Optional Settings, so two steps back reach the
  // contents and leave Back disabled.
  auto* back = Child<QPushButton>(w, "cmdHelpBack");
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(w.currentTitle(), QStringLiteral("Bookmarks"));
  QTest::mouseClick(back, Qt::LeftButton);
  EXPECT_EQ(w.currentTitle(), kContentsTitle);
  EXPECT_FALSE(back->isEnabled());
  w.close();
}

// --- The service ------------------------------------------------------------------------------

TEST(QtHelpService, ShowsOneHelpWindowAtTheTopicAskedFor) {
  QtHelpService help;
  // The window is made on the first request, so a program that never asks for help has none.
  EXPECT_EQ(help.window(), nullptr);

  help.showTopic(QStringLiteral("Creating a New Diary"));
  HelpWindow* w = help.window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->isVisible());
  EXPECT_EQ(w->currentTitle(), QStringLiteral("Creating a New Diary"));

  help.showTopic(QStringLiteral("Not a topic of ours"));
  // The same pointer as before: a later request reuses the window, even when its title is unknown.
  EXPECT_EQ(help.window(), w);
  EXPECT_EQ(w->currentTitle(), kContentsTitle);

  help.showTopic(QStringLiteral("Data file access error"));
  EXPECT_EQ(w->currentTitle(), QStringLiteral("Data File Access Error"));
  help.showContents();
  EXPECT_EQ(w->currentTitle(), kContentsTitle);
}

TEST(QtHelpService, BringsAClosedHelpWindowBack) {
  QtHelpService help;
  help.showContents();
  // Closing must only hide the window, because the service's pointer is used again right after it.
  help.window()->close();
  EXPECT_FALSE(help.window()->isVisible());
  help.showTopic(QStringLiteral("Bookmarks"));
  EXPECT_TRUE(help.window()->isVisible());
  EXPECT_EQ(help.window()->currentTitle(), QStringLiteral("Bookmarks"));
}

// --- Gallery ------------------------------------------------------------------------------------

TEST(Screenshot, frmHelpOpensAtItsContents) {
  HelpWindow w;
  w.showContents();
  // Checked before the picture is saved, so the gallery cannot hold some other page under this
  // name.
  EXPECT_EQ(w.currentTitle(), kContentsTitle);
  test::SaveScreenshot(w, QStringLiteral("frmHelp"));
  w.close();
}

TEST(Screenshot, frmHelpShowsTheTopicAsked) {
  HelpWindow w;
  w.showTopic(QStringLiteral("Creating a New Diary"));
  EXPECT_EQ(w.currentTitle(), QStringLiteral("Creating a New Diary"));
  // Saved under its own name, so it does not replace the picture of the contents.
  test::SaveScreenshot(w, QStringLiteral("frmHelp-topic"));
  w.close();
}

}  // namespace
}  // namespace qb
