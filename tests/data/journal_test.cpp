// Journals of other programs: each form read from a small journal written
// here, the rules that make its entries diary days, hostile inputs refused
// with a sentence, and the days written as a transfer file and merged with
// their bookmarks.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/bookmarks.h"
#include "data/entries.h"
#include "data/journal.h"
#include "data/journal_days.h"
#include "data/journal_export.h"
#include "data/journal_transfer.h"
#include "data_fixture.h"
#include "platform/cp1252.h"
#include "support/table_rows.h"

namespace qb::test {
namespace {

// Writes small journals to a temporary folder, reads them with ReadJournal and turns the entries
// into diary days with JoinJournalDays, comparing days, bookmarks and the list of what was left
// out. Malformed or oversized journals must be refused with a sentence instead. Later tests carry
// days further: out to JSON and back, into a transfer file, and through a merge into a diary,
// after which the bookmarks are added by date. This fixed date stands for today wherever a test
// needs no diary, so entries dated after it are left out whatever the real clock says.
constexpr Date kToday{2021, 3, 10};

// Files of a journal: path inside the journal's root, bytes.
using Files = std::vector<std::pair<std::string, std::string>>;

// Builds the journal in a folder of its own under dir and returns that folder's path. The root is
// made first, so it exists even for an empty list.
std::string Write(const TempDir& dir, const Files& files) {
  const std::string root = dir.file("journal");
  std::filesystem::create_directories(root);
  for (const auto& [name, bytes] : files) {
    const std::filesystem::path p = std::filesystem::path(root) / name;
    // A name may hold folders, as in 2021/03/01.txt, and these must exist before the file can be
    // written.
    std::filesystem::create_directories(p.parent_path());
    WriteFile(p.string(), bytes);
  }
  return root;
}

// The days as "mm-dd-yyyy|text|bookmark" with the text in UTF-8.
std::vector<std::string> Shown(const JournalDays& days) {
  std::vector<std::string> out;
  for (const JournalDay& d : days.days)
    out.push_back(FormatDiaryDate(d.date) + "|" + cp1252::ToUtf8(d.text) + "|" + cp1252::ToUtf8(d.bookmark));
  return out;
}

// Keeps the order of left_out, so comparing with a row's list checks the order of the sentences
// too.
std::vector<std::string> LeftOut(const JournalDays& days) {
  std::vector<std::string> out;
  for (const JournalLeftOut& l : days.left_out) out.push_back(DescribeLeftOut(l));
  return out;
}

// One journal and what it must become. The last three fields have defaults and are compared in
// every run, so a row that omits left_out or joined states that nothing was left out or that no
// day was joined from several entries. Days are written in the form that Shown produces.
struct FormRow {
  const char* name;
  JournalFormat format;
  Files files;
  const char* source;  // inside the root; "" for the root itself
  std::vector<std::string> days{};
  std::vector<std::string> left_out{};
  int joined = 0;
};

class JournalForm : public ::testing::TestWithParam<FormRow> {};

TEST_P(JournalForm, ReadsTheJournalIntoDays) {
  const FormRow& row = GetParam();
  TempDir dir;
  const std::string root = Write(dir, row.files);
  // A form kept in one file gets that file's path; a form kept in a folder gets the root.
  const std::string source = *row.source ? root + "/" + row.source : root;
  const Result<std::vector<JournalEntry>> entries = ReadJournal(*Env::Default(), row.format, source);
  // The reader's own sentence is printed on failure, which tells which file and place it stumbled
  // on.
  ASSERT_TRUE(entries.ok()) << entries.status().detail();
  const JournalDays days = JoinJournalDays(*entries, kToday);
  EXPECT_EQ(Shown(days), row.days);
  EXPECT_EQ(LeftOut(days), row.left_out);
  EXPECT_EQ(days.days_joined, row.joined);
}

// Holds one case for each rule at once: two entries of March 1 out of time order, a star after a
// title, a sign that cp1252 lacks, a bracketed line that is no date and so stays text, a 12-hour
// time with seconds, and a day after kToday.
const std::string kJrnl =
    "[2021-03-01 18:30] Evening tea *\n"
    "Green, \xE2\x98\x95 hot.\n"
    "\n"
    "[2021-03-01 09:00] Morning walk\n"
    "Saw a heron.\n"
    "[1] a note in brackets\n"
    "\n"
    "[2021-03-02 07:05:09 PM] Late one\n"
    "[2021-04-01 08:00] Not yet\n";

// A day with several entries takes them in time order, a blank line between them and the time
// before each title where the form has one; a day with a single entry shows no time. In the JSON
// row, 08:15 comes before 14:00 and the tags of both end the day as one line. Instants move to
// their own zone: 02:00 UTC on March 3 is 18:00 on March 2 in Los Angeles but 03:00 on March 3 in
// Berlin. The names of the rows become the names of the tests.
INSTANTIATE_TEST_SUITE_P(
    Forms, JournalForm,
    ::testing::Values(
        FormRow{.name = "jrnl_text_joins_a_day_in_time_order",
                .format = JournalFormat::kJrnl,
                .files = {{"journal.txt", kJrnl}},
                .source = "journal.txt",
                .days = {"03-01-2021|09:00 Morning walk\r\nSaw a heron.\r\n[1] a note in brackets\r\n\r\n"
                         "18:30 Evening tea\r\nGreen,  hot.|Evening tea",
                         "03-02-2021|Late one|"},
                .left_out = {"03-01-2021: left out what a diary cannot store, 1 character: \xE2\x98\x95",
                             "04-01-2021: dated after today, left out (1 entry)"},
                .joined = 1},
        FormRow{.name = "jrnl_folder_takes_only_its_day_files",
                .format = JournalFormat::kJrnl,
                .files = {{"2021/03/01.txt", "[2021-03-01 10:00] One\nfirst\n"},
                          {"2021/03/02.txt", "[2021-03-02 11:00 AM] Two\n"},
                          {"2021/03/notes.md", "not the journal's"},
                          {"README", "nor this"}},
                .source = "",
                .days = {"03-01-2021|One\r\nfirst|", "03-02-2021|Two|"}},
        FormRow{
            .name = "jrnl_json_with_tags_and_a_star",
            .format = JournalFormat::kJrnlJson,
            .files = {{"j.json",
                       R"({"tags": {"@work": 1}, "entries": [
                  {"date": "2021-03-05", "time": "14:00", "title": "Later", "body": "b2", "tags": ["@home"]},
                  {"date": "2021-03-05", "time": "08:15", "title": "Early", "body": "b1\nline", "tags": ["@work"],
                   "starred": true},
                  {"date": "2021-03-06", "time": "09:00", "title": "Alone", "body": "", "tags": [], "starred": false}
                ]})"}},
            .source = "j.json",
            .days =
                {"03-05-2021|08:15 Early\r\nb1\r\nline\r\n\r\n14:00 Later\r\nb2\r\nTags: @work, @home|Early",
                 "03-06-2021|Alone|"},
            .joined = 1},
        FormRow{.name = "dayone_folder_takes_each_entry_in_its_own_zone",
                .format = JournalFormat::kDayOne,
                .files = {{"entries/A.doentry",
                           "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                           "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
                           "<plist version=\"1.0\"><dict>\n"
                           "<key>Creation Date</key><date>2021-03-03T02:00:00Z</date>\n"
                           "<key>Entry Text</key><string>Late night in L.A. &amp; tired</string>\n"
                           "<key>Starred</key><true/>\n"
                           "<key>Tags</key><array><string>travel</string><string>night</string></array>\n"
                           "<key>Time Zone</key><string>America/Los_Angeles</string>\n"
                           "<key>UUID</key><string>A</string>\n"
                           "</dict></plist>\n"},
                          {"entries/B.doentry",
                           "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                           "<key>Creation Date</key><date>2021-03-03T02:00:00Z</date>"
                           "<key>Entry Text</key><string>Breakfast in Berlin</string>"
                           "<key>Time Zone</key><string>Europe/Berlin</string>"
                           "</dict></plist>"},
                          {"photos/x.jpg", "not an entry"}},
                .source = "",
                .days = {"03-02-2021|Late night in L.A. & tired\r\nTags: travel, night|Late night in L.A. &",
                         "03-03-2021|Breakfast in Berlin|"}},
        FormRow{.name = "dayone_json_notes_an_unknown_zone",
                .format = JournalFormat::kDayOneJson,
                .files = {{"Journal.json",
                           R"({"metadata": {"version": "1.0"}, "entries": [
                  {"creationDate": "2021-03-04T23:30:00Z", "timeZone": "Asia/Tokyo", "text": "Tokyo morning",
                   "starred": false, "tags": ["work"]},
                  {"creationDate": "2021-03-04T12:00:00Z", "timeZone": "Nowhere/Atlantis", "text": "Noon"}
                ]})"}},
                .source = "Journal.json",
                .days = {"03-04-2021|Noon|", "03-05-2021|Tokyo morning\r\nTags: work|"},
                .left_out = {"03-04-2021: time zone \"Nowhere/Atlantis\" unknown: the day is taken in UTC"}},
        FormRow{.name = "rednotebook_months_by_day_number",
                .format = JournalFormat::kRedNotebook,
                .files = {{"2021-02.txt", "28: {text: \"Last of February\"}\n"},
                          {"2021-03.txt",
                           "1:\n  text: |\n    First of March\n    two lines\n  Cat: {x: null}\n"
                           "2: {Cat: {y: null}}\n"},
                          {"rednotebook.cfg", "not a month"}},
                .source = "",
                .days = {"02-28-2021|Last of February|", "03-01-2021|First of March\r\ntwo lines|"}},
        FormRow{.name = "dated_files_take_md_and_txt",
                .format = JournalFormat::kDatedFiles,
                .files = {{"2021-03-01.md", "# Monday\n\nWrote \"tests\".\n"},
                          {"2021-03-01.txt", "A second note\r\n"},
                          {"2021-03-02.txt", "\xEF\xBB\xBFWith a byte order mark\n"},
                          {"2021-03-03.md", ""},
                          {"index.md", "not dated"}},
                .source = "",
                .days = {"03-01-2021|# Monday\r\n\r\nWrote \"tests\".\r\n\r\nA second note|",
                         "03-02-2021|With a byte order mark|"},
                .left_out = {"03-03-2021: no text, left out"},
                .joined = 1}),
    RowName());

// One journal that must be refused. The refusal is matched as a part of the sentence, so a row can
// leave out the path or other words around it.
struct HostileRow {
  const char* name;
  JournalFormat format;
  Files files;
  const char* source;
  const char* refusal;  // a part of the sentence
};

class HostileJournal : public ::testing::TestWithParam<HostileRow> {};

TEST_P(HostileJournal, IsRefusedWithASentence) {
  const HostileRow& row = GetParam();
  TempDir dir;
  const std::string root = Write(dir, row.files);
  const std::string source = *row.source ? root + "/" + row.source : root;
  // Taken after the files are written, so the limit covers the reading alone. It catches input
  // whose cost grows far beyond its size, such as nested entities or very deep brackets.
  const auto start = std::chrono::steady_clock::now();
  const Status s = ReadJournal(*Env::Default(), row.format, source).status();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ASSERT_FALSE(s.ok());
  // The code tells a refusal of the contents from a failure to read the file.
  EXPECT_EQ(s.code(), err::kRefused);
  EXPECT_NE(s.detail().find(row.refusal), std::string::npos) << s.detail();
}

// Builds a short property list whose entities nest: lol1 is ten times lol, and each later one is
// ten times the one before. Expanded, lol9 would be 10^9 copies of three letters, about 3 GB. The
// reader must refuse at the declaration, before any expansion.
std::string Laughs() {
  std::string doc = "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [\n<!ENTITY lol \"lol\">\n";
  for (int i = 1; i <= 9; ++i) {
    doc += "<!ENTITY lol" + std::to_string(i) + " \"";
    // The first level names the base entity, because there is no lol0.
    for (int k = 0; k < 10; ++k) doc += i == 1 ? "&lol;" : "&lol" + std::to_string(i - 1) + ";";
    doc += "\">\n";
  }
  return doc + "]>\n<plist><dict><key>Entry Text</key><string>&lol9;</string></dict></plist>\n";
}

// The sentences must lead to the place: a file and line for text, an entry's number for JSON, a
// day and month for the monthly files. February 30 appears in five forms, since each reads its
// dates from a different layout. The large inputs are built in place: 50u << 20 is 52,428,800
// bytes on one line without a date, and a million opening brackets must stop at the limit of 64
// levels instead of using up the stack.
INSTANTIATE_TEST_SUITE_P(
    Inputs, HostileJournal,
    ::testing::Values(
        HostileRow{"jrnl_unclosed_bracket",
                   JournalFormat::kJrnl,
                   {{"j.txt", "[2021-03-01 09:00] ok\n[2021-03-02 10:00 never closed\n"}},
                   "j.txt",
                   "j.txt, line 2: the date in brackets is not closed"},
        HostileRow{"jrnl_february_30",
                   JournalFormat::kJrnl,
                   {{"j.txt", "[2021-02-30 09:00] no such day\n"}},
                   "j.txt",
                   "line 1: 2021-02-30 is not a date"},
        HostileRow{"jrnl_hour_25",
                   JournalFormat::kJrnl,
                   {{"j.txt", "[2021-02-03 25:00] x\n"}},
                   "j.txt",
                   "\"25:00\" is not a time"},
        HostileRow{"jrnl_text_before_the_first_entry",
                   JournalFormat::kJrnl,
                   {{"j.txt", "a diary of mine\n[2021-02-03 10:00] x\n"}},
                   "j.txt",
                   "line 1: text before the first entry"},
        HostileRow{"jrnl_a_50_mb_line_without_a_date",
                   JournalFormat::kJrnl,
                   {{"j.txt", std::string(50u << 20, 'x')}},
                   "j.txt",
                   "line 1: text before the first entry"},
        HostileRow{"jrnl_json_nested_a_million_deep",
                   JournalFormat::kJrnlJson,
                   {{"j.json", std::string(1000000, '[')}},
                   "j.json",
                   "nested more than 64 levels deep"},
        HostileRow{"jrnl_json_unclosed",
                   JournalFormat::kJrnlJson,
                   {{"j.json", R"({"entries": [{"date": )"}},
                   "j.json",
                   "not JSON"},
        HostileRow{"jrnl_json_february_30",
                   JournalFormat::kJrnlJson,
                   {{"j.json", R"({"entries": [{"date": "2021-02-30", "time": "10:00", "title": "x"}]})"}},
                   "j.json",
                   "entry 1: 2021-02-30 is not a date"},
        HostileRow{"jrnl_json_tags_not_a_list",
                   JournalFormat::kJrnlJson,
                   {{"j.json", R"({"entries": [{"date": "2021-02-03", "tags": "a"}]})"}},
                   "j.json",
                   "\"tags\" is not a list"},
        HostileRow{"jrnl_json_no_entries",
                   JournalFormat::kJrnlJson,
                   {{"j.json", "[1, 2]"}},
                   "j.json",
                   "no \"entries\" list"},
        HostileRow{"dayone_billion_laughs",
                   JournalFormat::kDayOne,
                   {{"entries/x.doentry", Laughs()}},
                   "",
                   "declares an entity"},
        HostileRow{"dayone_unclosed_plist",
                   JournalFormat::kDayOne,
                   {{"entries/x.doentry", "<plist><dict><key>Entry Text</key><string>x"}},
                   "",
                   "not a property list"},
        HostileRow{
            "dayone_without_a_creation_date",
            JournalFormat::kDayOne,
            {{"entries/x.doentry", "<plist><dict><key>Entry Text</key><string>x</string></dict></plist>"}},
            "",
            "no \"Creation Date\""},
        HostileRow{"dayone_not_a_folder_of_entries",
                   JournalFormat::kDayOne,
                   {{"other/x", ""}},
                   "",
                   "no \"entries\" folder"},
        HostileRow{"dayone_json_february_30",
                   JournalFormat::kDayOneJson,
                   {{"d.json", R"({"entries": [{"creationDate": "2021-02-30T10:00:00Z", "text": "x"}]})"}},
                   "d.json",
                   "is not a date and time"},
        HostileRow{"rednotebook_february_30",
                   JournalFormat::kRedNotebook,
                   {{"2021-02.txt", "30: {text: x}\n"}},
                   "",
                   "\"30\" is not a day of 2021-02"},
        HostileRow{"rednotebook_month_13",
                   JournalFormat::kRedNotebook,
                   {{"2021-13.txt", "1: {text: x}\n"}},
                   "",
                   "2021-13 is not a month"},
        HostileRow{"rednotebook_unclosed_bracket",
                   JournalFormat::kRedNotebook,
                   {{"2021-02.txt", "1: {text: [x\n"}},
                   "",
                   "not YAML"},
        HostileRow{"rednotebook_nested_deep",
                   JournalFormat::kRedNotebook,
                   {{"2021-02.txt", "1: {text: " + std::string(100000, '[')}},
                   "",
                   "not YAML"},
        HostileRow{"dated_files_february_30",
                   JournalFormat::kDatedFiles,
                   {{"2021-02-30.md", "x"}},
                   "",
                   "2021-02-30 is not a date"},
        HostileRow{"a_file_given_for_a_folder_form",
                   JournalFormat::kDatedFiles,
                   {{"x.md", "x"}},
                   "x.md",
                   "is a file; this form is a folder"}),
    RowName());

// Four entries given out of date order, of which two become days. Each of the others, and the
// characters dropped from a day that is kept, must give a sentence, and the sentences come in date
// order.
TEST(JournalDays, WhatADiaryCannotKeepIsListedByDate) {
  std::vector<JournalEntry> entries(4);
  entries[0].day = Date{2021, 3, 2};
  // One character over the limit: the sentence below gives 15005 against 15004. The next entry has
  // exactly the limit and is kept whole.
  entries[0].body = std::string(kJournalTextLimit + 1, 'a');
  entries[1].day = Date{2021, 3, 3};
  entries[1].body = std::string(kJournalTextLimit, 'b');  // just fits
  // One day after kToday, the nearest date that counts as the future.
  entries[2].day = Date{2021, 3, 11};
  entries[2].body = "tomorrow";
  entries[3].day = Date{2021, 3, 1};
  // Mixes a control character, a tab, two bytes that are not UTF-8 and an emoji. The tab becomes a
  // space and the rest is dropped. The count is 4, because both bad bytes are counted, yet U+FFFD
  // is listed once.
  entries[3].body = "bell\x07 tab\there \xFF\xFE bad bytes \xF0\x9F\x98\x80";
  const JournalDays days = JoinJournalDays(entries, kToday);
  ASSERT_EQ(days.days.size(), 2u);
  // Two spaces stay where the bad bytes stood between them, while the space before the dropped
  // emoji, now at the end, is gone.
  EXPECT_EQ(days.days[0].text, "bell tab here  bad bytes");
  EXPECT_EQ(days.days[1].text.size(), kJournalTextLimit);
  // Counts every entry read, including the two that were left out.
  EXPECT_EQ(days.entries_found, 4u);
  EXPECT_EQ(
      LeftOut(days),
      (std::vector<std::string>{
          "03-01-2021: left out what a diary cannot store, 4 characters: U+0007 U+FFFD \xF0\x9F\x98\x80",
          "03-02-2021: left out, 15005 characters, longer than any diary entry can be (15004)",
          "03-11-2021: dated after today, left out (1 entry)"}));
}

// Names are whole words up to 20 characters: "Walk by the river in" is exactly 20. A longer single
// word is cut at 20. The third text gives the same name once its double space and line break are
// made single spaces, so its last word makes room for a number: "Walk by the river 2". The fourth
// has no usable word and takes its date.
TEST(JournalDays, StarredDaysGetNamesOfTheirFirstWordsEachOnce) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Walk by the river in the rain", "Walk by the river in"},
      {"Antidisestablishmentarianism rules", "Antidisestablishment"},
      {"Walk  by\nthe river in the sun", "Walk by the river 2"},
      {"", "03-04-2021"},
  };
  std::vector<JournalEntry> entries;
  for (size_t i = 0; i < cases.size(); ++i) {
    JournalEntry e;
    e.day = Date{2021, 3, static_cast<int>(i) + 1};
    e.body = cases[i].first.empty() ? "\xE2\x98\x95" : cases[i].first;
    e.starred = true;
    entries.push_back(e);
  }
  entries[3].body = "";
  // The title is one sign that cp1252 lacks, so no name can be made from it. The body x gives the
  // day some text, without which it would be left out.
  entries[3].title = "\xE2\x98\x95";
  entries[3].body = "x";
  const JournalDays days = JoinJournalDays(entries, kToday);
  ASSERT_EQ(days.days.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(days.days[i].bookmark, cases[i].second) << i;
  EXPECT_EQ(JournalBookmarksWanted(days), 4);
}

// The first two cases share a clock time but not an offset: Los Angeles is 8 hours behind UTC in
// winter and 7 in summer, so 02:00 falls at 18:00 or at 19:00 the day before. Sydney is 11 hours
// ahead in December, which carries 23:30 into the next year at 10:30. That case also has a
// fraction of a second, which must be accepted.
TEST(JournalZone, ADayOneInstantFallsOnItsLocalDay) {
  struct Case {
    const char* utc;
    const char* zone;
    Date day;
    // Minutes since local midnight, so 10:30 is 10 * 60 + 30 = 630.
    int minutes;
  };
  for (const Case& c : {Case{"2021-03-01T02:00:00Z", "America/Los_Angeles", {2021, 2, 28}, 18 * 60},
                        Case{"2021-07-01T02:00:00Z", "America/Los_Angeles", {2021, 6, 30}, 19 * 60},
                        Case{"2020-12-31T23:30:00.250Z", "Australia/Sydney", {2021, 1, 1}, 10 * 60 + 30},
                        Case{"2021-03-01T02:00:00Z", "UTC", {2021, 3, 1}, 120}}) {
    const Result<LocalTime> t = LocalTimeOf(c.utc, c.zone);
    ASSERT_TRUE(t.ok()) << c.utc;
    EXPECT_EQ(t->day, c.day) << c.utc << " " << c.zone;
    EXPECT_EQ(t->minutes, c.minutes) << c.utc << " " << c.zone;
    // A known zone leaves no note.
    EXPECT_EQ(t->note, "");
  }
}

// A diary saved in jrnl's JSON form and read back by the jrnl JSON reader is
// the diary: every date and text byte for byte, every bookmark by its name.
TEST(JournalJson, ADiaryExportedAndConvertedBackIsTheDiary) {
  DiaryFixture f(100);
  // Each text has something a round trip could lose or misread: spaces at a line's end, an empty
  // first line, a final line break, bytes above 0x7F, quotes and a backslash, a line that looks
  // like the tags line, and a text that looks like a dated title with a star.
  const std::vector<std::string> texts = {"Morning.\r\nWalked  \r\nhome\r\n\r\nlater",
                                          "single line",
                                          "\r\nafter an empty first line",
                                          "ends with a break\r\n",
                                          "Caf\xE9 \x80 \"quoted\" \\ back\r\nTags: not ours",
                                          "[2021-01-01 10:00] looks like jrnl *"};
  f.DiaryWithEntries(texts);
  // Bookmarks go by record number, and text i is in record i + 2, so 2 and 6 mark the first and
  // the fifth text.
  ASSERT_TRUE(AddBookmark(f.s, "First", 2).ok());
  ASSERT_TRUE(AddBookmark(f.s, "Cafe day", 6).ok());
  ASSERT_TRUE(WriteBookmarks(f.s, f.svc).ok());
  const std::string path = f.dir.file("diary.json");
  int saved = 0;
  // The range runs from year 1 to 9999, so it leaves out no entry.
  ASSERT_TRUE(SaveEntriesAsJrnlJson(f.env, OpenDiarySource(f.s), {1, 1, 1}, {9999, 12, 31},
                                    BookmarksByRecord(f.s), path, &saved)
                  .ok());
  EXPECT_EQ(saved, 6);

  const Result<std::vector<JournalEntry>> entries =
      ReadJournal(*Env::Default(), JournalFormat::kJrnlJson, path);
  ASSERT_TRUE(entries.ok());
  const JournalDays days = JoinJournalDays(*entries, f.clock.Today());
  // On an empty list front() would be undefined, but gtest evaluates the streamed part only when
  // the check fails, and then the list has an element.
  EXPECT_TRUE(days.left_out.empty()) << DescribeLeftOut(days.left_out.front());
  ASSERT_EQ(days.days.size(), texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    // Content gives the date and text in one string, so a single comparison covers both, byte for
    // byte.
    EXPECT_EQ(FormatDiaryDate(days.days[i].date) + days.days[i].text, f.Content(static_cast<int>(i) + 2))
        << i;
    EXPECT_EQ(days.days[i].bookmark, i == 0 ? "First" : i == 4 ? "Cafe day" : "") << i;
  }

  // Every key of an entry as jrnl itself exports one is there, of its kind.
  const auto sample = nlohmann::json::parse(R"({"tags": {"@work": 1}, "entries": [{"title": "Meeting.",
      "body": "Discussed @work.", "date": "2021-03-01", "time": "09:30", "tags": ["@work"], "starred": false}]})");
  const auto ours = nlohmann::json::parse(ReadFile(path));
  ASSERT_TRUE(ours["tags"].is_object());
  ASSERT_EQ(ours["entries"].size(), texts.size());
  for (const auto& entry : ours["entries"])
    for (const auto& [key, value] : sample["entries"][0].items()) {
      // Walks the sample's keys, so keys of our own would be allowed but a missing one is not.
      // Only the JSON type is compared: starred must be a boolean, for example, whatever its
      // value.
      ASSERT_TRUE(entry.contains(key)) << key;
      EXPECT_EQ(entry[key].type(), value.type()) << key;
    }
}

TEST(JournalTransfer, TheRecordLengthFollowsTheLongestDayAndTheFileReadsBack) {
  TempDir dir;
  JournalDays days;
  days.days = {{Date{2021, 3, 1}, "short", 1, ""}, {Date{2021, 3, 2}, std::string(3000, 'x'), 1, ""}};
  ASSERT_EQ(JournalRecordLength(days), 3016);  // 3000 + 10 + 2, rounded up to 8
  const std::string path = dir.file("TempFile.mrg");
  ASSERT_TRUE(WriteJournalTransfer(*Env::Default(), days, path).ok());
  TransferHeader header;
  const Result<TransferHeader> read_header = ReadTransferHeader(*Env::Default(), path);
  ASSERT_TRUE(read_header.ok());
  header = *read_header;
  EXPECT_EQ(header.count, 2);
  EXPECT_EQ(header.record_length, 3016);
  // Three records of equal length: the header and the two days.
  EXPECT_EQ(header.file_size, 3u * 3016u);
  // Offset 3016 is the second record, the first day. Its two-byte length, low byte first, is
  // 0x0BC6 = 3014, the record less those two bytes. With ten characters of date and five of text
  // that makes the 17 bytes compared.
  EXPECT_EQ(ReadFile(path).substr(3016, 17), std::string("\xC6\x0B", 2) + "03-01-2021short");

  days.days.resize(1);
  // The short day needs only 5 + 10 + 2 = 17 bytes, so the lower bound applies.
  EXPECT_EQ(JournalRecordLength(days), kMinRecordLength);
  days.days[0].text = std::string(kJournalTextLimit, 'y');
  // 15004 + 10 + 2 = 15016 is already a multiple of 8, and the longest text allowed must give the
  // longest record.
  EXPECT_EQ(JournalRecordLength(days), kMaxRecordLength);

  JournalDays many;
  // One day more than a diary holds. The last check shows that the refusal leaves no file at the
  // path.
  for (int i = 0; i < kMaxEntries + 1; ++i) many.days.push_back({Date{1990, 1, 1}, "x", 1, ""});
  const Status s = WriteJournalTransfer(*Env::Default(), many, dir.file("many.mrg"));
  EXPECT_TRUE(s.is(err::kRefused));
  EXPECT_EQ(s.detail(), "10000 days, more than a diary can hold (9999)");
  EXPECT_FALSE(Exists(dir.file("many.mrg")));
}

TEST(JournalMerge, DaysGoInThroughTheMergeAndStarredDaysGetTheirBookmarks) {
  DiaryFixture f(100);
  f.DiaryWithEntries({"diary one", "diary two"});  // 03-01-1996, 03-02-1996
  // Record 3 is "diary two" now. The merge puts a day in front, which makes record 3 the entry of
  // 03-01-1996.
  ASSERT_TRUE(AddBookmark(f.s, "Mine", 3).ok());
  ASSERT_TRUE(WriteBookmarks(f.s, f.svc).ok());
  JournalDays days;
  // One day before the diary's first, one on a date it already has, one too long for its records,
  // and one after its last, whose bookmark differs from "Mine" only in case.
  days.days = {{Date{1996, 2, 28}, "before", 1, "Before"},
               {Date{1996, 3, 1}, "more on one", 1, "Other"},  // record 3 after the merge: "Mine"
               {Date{1996, 3, 3}, std::string(900, 'z'), 1, "Too long"},
               {Date{1996, 3, 4}, "after", 1, "mine"}};
  TransferHeader header;
  MergeOutcome merged;
  ASSERT_TRUE(MergeJournalDays(f.env, OpenDiarySource(f.s), f.s.AppPath, days, &header, &merged).ok());
  // The two old entries and two new ones. The text for 03-01 is joined to the entry already there,
  // and 03-03 is lost.
  EXPECT_EQ(merged.entries, 4);
  EXPECT_EQ(merged.lost_dates, std::vector<std::string>{"03-03-1996"});
  // The transfer file that carries the days into the merge is removed afterwards.
  EXPECT_FALSE(Exists(f.dir.file("Journal.mrg")));
  // The merge moved the records on disk, so the entry and the diary's state are read afresh before
  // anything relies on record numbers.
  f.s.RecordNumber = 0;
  ASSERT_TRUE(ReadCurrentEntry(f.s, f.svc).ok());
  EXPECT_EQ(f.Content(2), "02-28-1996before");
  EXPECT_EQ(f.Content(3), "03-01-1996diary one\r\n\r\nmore on one");

  int added = 0;
  std::vector<JournalLeftOut> not_made;
  ASSERT_TRUE(AddJournalBookmarks(f.s, f.svc, days, &added, &not_made).ok());
  // Two of the four are made. "Other" is refused because its entry already has a bookmark, and
  // "Too long" because its day did not get in.
  EXPECT_EQ(added, 2);
  std::vector<std::string> listed;
  for (const JournalLeftOut& l : not_made) listed.push_back(DescribeLeftOut(l));
  EXPECT_EQ(listed, (std::vector<std::string>{
                        "03-01-1996: bookmark not made: \"Other\", the entry has the bookmark \"Mine\"",
                        "03-03-1996: bookmark not made: \"Too long\", the day was not imported"}));
  // The old bookmark keeps its record number (3, now 03-01-1996): the merge leaves bookmarks as they are.
  f.s.BookmarkCount = 0;
  f.s.RecordNumber = 0;
  ASSERT_TRUE(ReadCurrentEntry(f.s, f.svc).ok());
  ASSERT_EQ(f.s.BookmarkCount, 3);
  EXPECT_EQ(TrimSpaces(BookmarkSlot(f.s, 2).Name), "Before");
  EXPECT_EQ(BookmarkRecordNumber(BookmarkSlot(f.s, 2)), 2);
  // Names are compared without regard to case, so "mine" clashes with "Mine" and gets a number.
  EXPECT_EQ(TrimSpaces(BookmarkSlot(f.s, 3).Name), "mine 2");
  // After the header come 02-28, 03-01, 03-02 and 03-04, so the last day is record 5.
  EXPECT_EQ(BookmarkRecordNumber(BookmarkSlot(f.s, 3)), 5);
}

TEST(JournalMerge, BookmarksStopAtTheDiarysTwentyFive) {
  DiaryFixture f(100);
  f.DiaryWithEntries({"one"});
  JournalDays days;
  // Each day has a different date and name and lies before the diary's own entry, so the limit is
  // the one reason to refuse a bookmark.
  for (int i = 1; i <= 27; ++i)
    days.days.push_back({Date{1995, 1, i}, "day " + std::to_string(i), 1, "Day " + std::to_string(i)});
  TransferHeader header;
  MergeOutcome merged;
  ASSERT_TRUE(MergeJournalDays(f.env, OpenDiarySource(f.s), f.s.AppPath, days, &header, &merged).ok());
  f.s.RecordNumber = 0;
  ASSERT_TRUE(ReadCurrentEntry(f.s, f.svc).ok());
  int added = 0;
  std::vector<JournalLeftOut> not_made;
  ASSERT_TRUE(AddJournalBookmarks(f.s, f.svc, days, &added, &not_made).ok());
  EXPECT_EQ(added, 25);
  // The 27 days less the 25 made leave days 26 and 27. The ASSERT also guards the index used next.
  ASSERT_EQ(not_made.size(), 2u);
  EXPECT_EQ(DescribeLeftOut(not_made[1]),
            "01-27-1995: bookmark not made: \"Day 27\", the diary has 25 bookmarks");
}

}  // namespace
}  // namespace qb::test
