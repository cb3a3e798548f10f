#pragma once
// Every text the go-to dialog frmGoto and the bookmark dialog frmBookmarks
// show: captions, labels and buttons, the bookmark dialog's instructions, and
// their message boxes with title, icon and buttons. Dates in sentences come
// in the long date form, as Windows-1252 bytes like the rest.

#include <string>

#include "platform/message_service.h"

namespace qb::gotomsg {

// frmGoto
inline constexpr char kGotoCaption[] = "Goto...";
inline constexpr char kSpecificDateLabel[] = "Specific date:";
inline constexpr int kSpecificDateMaxLength = 20;
inline constexpr char kGotoDate[] = "&Date";
inline constexpr char kGotoFirst[] = "&First";
inline constexpr char kGotoLast[] = "&Last";
inline constexpr char kGotoCancel[] = "&Cancel";
inline constexpr char kBookmarksLabel[] = "Bookmarks:";
// What the month calendar beside the date box tells about its marks.
// The month calendar and its year box, as a screen reader names them.
inline constexpr char kCalendarName[] = "Days with entries";
inline constexpr char kCalendarYearName[] = "Year";
inline constexpr char kCalendarToolTip[] =
    "Days in bold have an entry; highlighted days have a bookmark.  Click one to go there.";

Message InvalidDate();

// frmBookmarks
inline constexpr char kBookmarkCaption[] = "Bookmark";
inline constexpr char kCurrBookmarksLabel[] = "Current bookmarks:";
inline constexpr char kBookmarkNameLabel[] = "Bookmark name:";
inline constexpr int kBookmarkMaxLength = 20;
inline constexpr char kBookCreate[] = "C&reate";
inline constexpr char kBookChange[] = "C&hange";
inline constexpr char kBookRemove[] = "&Remove";
inline constexpr char kBookCancel[] = "&Cancel";
inline constexpr char kBookNotice[] =
    "Quillbook allows you to create up to 25 bookmarks.  You now have 25 created.";
inline constexpr char kFullInstruction[] =
    "You will need to remove a current bookmark to add any more new ones.";

// The instructions of change and create mode, for the entry of `long_date`.
std::string ChangeInstruction(const std::string& long_date);
std::string CreateInstruction(const std::string& long_date);

Message DuplicateBookmark();

}  // namespace qb::gotomsg
