#pragma once
// The bookmark dialog frmBookmarks: creates, renames or removes the bookmark
// of the entry shown in the main window, and writes the table into the
// diary's header record. On activation it takes one of three modes: change
// (the entry has a bookmark), create (it has none and there is room) or full
// (25 bookmarks, none on this entry).

#include <QDialog>

#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qb {

class BookmarksDialog : public QDialog, public Activatable {
 public:
  enum class Mode { Change, Create, Full };

  explicit BookmarksDialog(AppContext& ctx, QWidget* parent = nullptr);

  // Writes the bookmark table into the open diary's header record and closes
  // the dialog; a failure closes the diary with its report.
  void MakeBookmarks();
  // Checks txtBookmark against every name (the current bookmark's too) and
  // sets nameAccepted(); a duplicate is reported.
  void VerifyBookmarks();
  int nameAccepted() const { return nameCheck_; }

  void activate() override;
  Mode mode() const { return mode_; }
  // The table slot of the shown entry's bookmark; BookmarkCount + 1 when none.
  int currentPosition() const { return position_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  void onTxtBookmarkChanged();
  void onCmdBookCreateClicked();
  void onCmdBookChangeClicked();
  void onCmdBookRemoveClicked();
  void onCmdBookCancelClicked() { reject(); }
  void moveFocusOnEnter();
  std::string typedName() const;  // txtBookmark without outer spaces
  void repaintMain();

  AppContext& ctx_;
  Mode mode_ = Mode::Create;
  int position_ = 1;
  int nameCheck_ = 1;
  QLabel* currentBookmarksLabel_ = nullptr;
  QListWidget* currentBookmarksList_ = nullptr;
  QLabel* bookmarkNameLabel_ = nullptr;
  QLineEdit* bookmarkEdit_ = nullptr;
  QPushButton* createButton_ = nullptr;
  QPushButton* changeButton_ = nullptr;
  QPushButton* removeButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QLabel* instructionsLabel_ = nullptr;
  QLabel* noticeLabel_ = nullptr;
};

}  // namespace qb
