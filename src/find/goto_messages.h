#pragma once
// Every text the go-to dialog frmGoto and the bookmark dialog frmBookmarks
// show: captions, labels and buttons, the bookmark dialog's instructions, and
// their message boxes with title, icon and buttons. Dates in sentences come
// in the long date form, as Windows-1252 bytes like the rest.

#include <string>

#include "platform/message_service.h"

namespace qb::find::msg::go_to {

// frmGoto
inline constexpr char kGotoCaption[] = QB_TR_NOOP("Quillbook", "Goto...");
inline constexpr char kSpecificDateLabel[] = QB_TR_NOOP("Quillbook", "Specific date:");
inline constexpr int kSpecificDateMaxLength = 20;
inline constexpr char kGotoDate[] = QB_TR_NOOP("Quillbook", "&Date");
inline constexpr char kGotoFirst[] = QB_TR_NOOP("Quillbook", "&First");
inline constexpr char kGotoLast[] = QB_TR_NOOP("Quillbook", "&Last");
inline constexpr char kGotoCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");
inline constexpr char kBookmarksLabel[] = QB_TR_NOOP("Quillbook", "Bookmarks:");
// What the month calendar beside the date box tells about its marks.
// The month calendar and its year box, as a screen reader names them.
inline constexpr char kCalendarName[] = QB_TR_NOOP("Quillbook", "Days with entries");
inline constexpr char kCalendarYearName[] = QB_TR_NOOP("Quillbook", "Year");
inline constexpr char kCalendarPreviousMonth[] = QB_TR_NOOP("Quillbook", "Previous month");
inline constexpr char kCalendarNextMonth[] = QB_TR_NOOP("Quillbook", "Next month");
inline constexpr char kCalendarMonthName[] = QB_TR_NOOP("Quillbook", "Month");
inline constexpr char kCalendarToolTip[] = QB_TR_NOOP(
    "Quillbook", "Days in bold have an entry; highlighted days have a bookmark.  Click one to go there.");

Message InvalidDate();

// frmBookmarks
inline constexpr char kBookmarkCaption[] = QB_TR_NOOP("Quillbook", "Bookmark");
inline constexpr char kCurrBookmarksLabel[] = QB_TR_NOOP("Quillbook", "Current bookmarks:");
inline constexpr char kBookmarkNameLabel[] = QB_TR_NOOP("Quillbook", "Bookmark name:");
inline constexpr int kBookmarkMaxLength = 20;
inline constexpr char kBookCreate[] = QB_TR_NOOP("Quillbook", "C&reate");
inline constexpr char kBookChange[] = QB_TR_NOOP("Quillbook", "C&hange");
inline constexpr char kBookRemove[] = QB_TR_NOOP("Quillbook", "&Remove");
inline constexpr char kBookCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");
inline constexpr char kBookNotice[] =
    QB_TR_NOOP("Quillbook", "Quillbook allows you to create up to 25 bookmarks.  You now have 25 created.");
inline constexpr char kFullInstruction[] =
    QB_TR_NOOP("Quillbook", "You will need to remove a current bookmark to add any more new ones.");

// The instructions of change and create mode, for the entry of `long_date`.
Phrase ChangeInstruction(const std::string& long_date);
Phrase CreateInstruction(const std::string& long_date);

Message DuplicateBookmark();

}  // namespace qb::find::msg::go_to
