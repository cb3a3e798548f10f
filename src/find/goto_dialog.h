#pragma once
// The go-to dialog frmGoto: moves the main window to the first entry, the
// current day, the entry of a typed date or a bookmarked entry. It never
// changes the diary file; it decides RecordNumber and has that entry read.
// Beside the date box a month calendar marks the days of the shown page that
// have an entry, and the bookmarked days differently, reading only that
// page's records; clicking a marked day goes there.

#include <QDate>
#include <QDialog>
#include <QSet>

#include "platform/qt/dialog_runner.h"
#include "ui/colours.h"
#include "ui/context.h"

class QCalendarWidget;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qb {

class GotoDialog : public QDialog, public Activatable {
 public:
  explicit GotoDialog(AppContext& ctx, QWidget* parent = nullptr);

  // Resolves the text of txtSpecificDate (a bookmark name first, then a
  // date) to RecordNumber and ends with Finished; or leaves the dialog open
  // after "Invalid Date"; or closes the diary after a failed read.
  void GotoADate();
  // Repaints the main window, closes the dialog and reads the entry that
  // RecordNumber names. Every way out of the window that moves to an entry
  // ends here, hence the general name the go-to steps give it.
  void Finished();

  // Disables the empty bookmark list and marks the calendar's shown page
  // from the records of its days (a failed read is reported and closes the
  // diary); every page turned to later is marked as it is shown.
  void activate() override;

  // The days the calendar has marked so far.
  const QSet<QDate>& entryDays() const { return entryDays_; }
  const QSet<QDate>& bookmarkDays() const { return bookmarkDays_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  void fillBookmarks();
  bool markCalendar();
  // Marks the days of the calendar page of that month; false after a failed
  // read, which has been reported.
  bool markShownMonth(int year, int month);
  void onTxtSpecificDateChanged();
  void onCmdGotoFirstClicked();
  void onCmdGotoLastClicked();
  void onCmdGotoCancelClicked() { reject(); }
  void onCalEntriesClicked(const QDate& day);
  // The bookmark selected in the list, if any (Enter, double click).
  void gotoSelectedBookmark();
  // The failure path of every file access: the dialog goes, then the report.
  void failed(int code);
  void repaintMain();

  AppContext& ctx_;
  bool finished_ = false;
  QSet<QDate> entryDays_, bookmarkDays_;
  QSet<int> markedPages_;  // year * 12 + month of each page marked
  ColourPair bookmarkColours_;
  QLabel* specificDateLabel_ = nullptr;
  QLineEdit* specificDateEdit_ = nullptr;
  QPushButton* gotoDateButton_ = nullptr;
  QPushButton* firstEntryButton_ = nullptr;
  QPushButton* lastEntryButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QLabel* bookmarksLabel_ = nullptr;
  QListWidget* bookmarksList_ = nullptr;
  QCalendarWidget* entryCalendar_ = nullptr;
};

}  // namespace qb
