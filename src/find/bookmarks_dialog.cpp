/*
 * Edits the bookmark of the diary entry on show through a small modal dialog. The constructor
 * builds and places the controls with every button but Cancel disabled; activate() then reads the
 * bookmark table, picks a mode and enables what that mode allows. While the user types, the text
 * handler filters the name and switches the mode's button on or off. Create and Change check the
 * name, alter the table in memory and end in MakeBookmarks(), which writes it to the diary and
 * closes the dialog; Remove does the same without a check. The mode and the table slot chosen in
 * activate() steer all later steps.
 */
#include "find/bookmarks_dialog.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

#include "data/bookmarks.h"
#include "data/diary_file.h"
#include "data/failure.h"
#include "find/goto_messages.h"
#include "platform/qt/keys.h"
#include "platform/qt/long_date.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/report.h"

namespace qb {

namespace {

// The layout, in twips: the bookmark list on the left; on the right the
// instruction, the name box and, to its right, the buttons; the notice
// across the bottom.
constexpr int kWidth = 6240;
constexpr int kHeight = 3600;
constexpr int kMargin = twips::kMargin;
constexpr int kListWidth = 2600;
constexpr int kLabelHeight = twips::kLabelHeight;
constexpr int kListTop = 400;
constexpr int kListHeight = 2400;
// The right-hand column starts 160 twips after the list; moving the list's edge shifts the
// instruction and the name box with it.
constexpr int kRightLeft = kMargin + kListWidth + 160;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = twips::kButtonHeight;
constexpr int kButtonLeft = kWidth - kMargin - kButtonWidth;
// The instruction starts at kMargin, so it ends above the name label at 1500 only while kMargin is
// at most 200.
constexpr int kInstrHeight = 1300;
constexpr int kNameLabelTop = 1500;
constexpr int kNameTop = 1780;
constexpr int kNameHeight = twips::kFieldHeight;
// The name box takes what is left between the list and the buttons, less a gap of 120: 6240 - 1100
// - 120 - 2600 - 160 = 2260 twips, minus the margin on both sides.
constexpr int kNameWidth = kButtonLeft - 120 - kRightLeft;
constexpr int kButtonTop1 = 1500;
constexpr int kButtonTop2 = 1950;
constexpr int kButtonTop3 = 2400;
constexpr int kNoticeTop = 2900;
constexpr int kNoticeHeight = 480;

}  // namespace

// The instruction and the list are still empty after construction; activate() must run before the
// dialog is of use.
BookmarksDialog::BookmarksDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmBookmarks"));
  setWindowTitle(Translated(find::msg::go_to::kBookmarkCaption));
  setModal(true);
  buildControls();
  placeControls();
}

void BookmarksDialog::buildControls() {
  auto label = [this](const char* name, const QString& text, bool wrap) {
    // Names and dates are the user's text, never markup.
    QLabel* l = MakeLabel(this, name, "");
    l->setText(text);
    l->setWordWrap(wrap);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
  };
  // Buttons start disabled, so none can act before activate() has set the mode and the slot.
  auto button = [this](const char* name, const char* text) {
    auto* b = MakeButton(this, name, text);
    b->setEnabled(false);
    return b;
  };
  currentBookmarksLabel_ =
      label("lblCurrBookmarks", Translated(find::msg::go_to::kCurrBookmarksLabel), false);
  currentBookmarksList_ = new QListWidget(this);
  currentBookmarksList_->setObjectName(QStringLiteral("lstCurrBookmarks"));
  // Only shown: what the user picks here changes nothing.
  currentBookmarksList_->setFocusPolicy(Qt::NoFocus);
  currentBookmarksList_->setSelectionMode(QAbstractItemView::SingleSelection);
  instructionsLabel_ = label("lblBookInstr", QString(), true);
  bookmarkNameLabel_ = label("lblBookmarkName", Translated(find::msg::go_to::kBookmarkNameLabel), false);
  bookmarkEdit_ = new QLineEdit(this);
  bookmarkEdit_->setObjectName(QStringLiteral("txtBookmark"));
  bookmarkEdit_->setMaxLength(find::msg::go_to::kBookmarkMaxLength);
  bookmarkEdit_->installEventFilter(this);
  createButton_ = button("cmdBookCreate", find::msg::go_to::kBookCreate);
  changeButton_ = button("cmdBookChange", find::msg::go_to::kBookChange);
  removeButton_ = button("cmdBookRemove", find::msg::go_to::kBookRemove);
  cancelButton_ = button("cmdBookCancel", find::msg::go_to::kBookCancel);
  cancelButton_->setEnabled(true);
  noticeLabel_ = label("lblBookNotice", Translated(find::msg::go_to::kBookNotice), true);
  noticeLabel_->hide();

  // Connected before activate() fills the box, so filling it already runs the handler, while mode_
  // is still Create.
  connect(bookmarkEdit_, &QLineEdit::textChanged, this, [this] { onTxtBookmarkChanged(); });
  connect(createButton_, &QPushButton::clicked, this, [this] { onCmdBookCreateClicked(); });
  connect(changeButton_, &QPushButton::clicked, this, [this] { onCmdBookChangeClicked(); });
  connect(removeButton_, &QPushButton::clicked, this, [this] { onCmdBookRemoveClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdBookCancelClicked(); });

  LabelFor(currentBookmarksLabel_, currentBookmarksList_);
  LabelFor(bookmarkNameLabel_, bookmarkEdit_);
  setTabOrder(bookmarkEdit_, createButton_);
  setTabOrder(createButton_, changeButton_);
  setTabOrder(changeButton_, removeButton_);
  setTabOrder(removeButton_, cancelButton_);
}

void BookmarksDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(currentBookmarksLabel_, kMargin, kMargin, kListWidth, kLabelHeight);
  PlaceTwips(currentBookmarksList_, kMargin, kListTop, kListWidth, kListHeight);
  PlaceTwips(instructionsLabel_, kRightLeft, kMargin, kWidth - kMargin - kRightLeft, kInstrHeight);
  PlaceTwips(bookmarkNameLabel_, kRightLeft, kNameLabelTop, kNameWidth, kLabelHeight);
  PlaceTwips(bookmarkEdit_, kRightLeft, kNameTop, kNameWidth, kNameHeight);
  // Create and Change share one place; a mode shows one of them.
  PlaceTwips(createButton_, kButtonLeft, kButtonTop1, kButtonWidth, kButtonHeight);
  PlaceTwips(changeButton_, kButtonLeft, kButtonTop1, kButtonWidth, kButtonHeight);
  PlaceTwips(removeButton_, kButtonLeft, kButtonTop2, kButtonWidth, kButtonHeight);
  PlaceTwips(cancelButton_, kButtonLeft, kButtonTop3, kButtonWidth, kButtonHeight);
  PlaceTwips(noticeLabel_, kMargin, kNoticeTop, kWidth - 2 * kMargin, kNoticeHeight);
}

// Fills the list from the table, looks up the shown entry's bookmark, then chooses the mode from
// whether the name box got a text and whether the table has room.
void BookmarksDialog::activate() {
  const OpenDiaryState& s = ctx_.state;
  const int count = BookmarksInUse(s);
  currentBookmarksList_->clear();
  // One past the last used slot stands for "no bookmark on this entry": with 3 bookmarks it is 4,
  // and the change handler refuses that value.
  position_ = count + 1;
  if (count == 0) {
    currentBookmarksList_->setEnabled(false);
  } else {
    for (int i = 1; i <= count; ++i)
      currentBookmarksList_->addItem(ToQString(TrimSpaces(BookmarkSlot(s, i).Name)));
    currentBookmarksList_->setCurrentRow(0);
    // A full table locks the name box for now; the Change branch below unlocks it again, since
    // renaming needs no free slot.
    if (count == kMaxBookmarks) {
      noticeLabel_->show();
      bookmarkEdit_->setEnabled(false);
    }
    if (const int slot = BookmarkOfRecord(s, s.RecordNumber); slot > 0) {
      position_ = slot;
      bookmarkEdit_->setText(ToQString(TrimSpaces(BookmarkSlot(s, slot).Name)));
    }
  }

  const std::string date = FromQString(LongDateText(s.EntryDate));
  // The box was filled above only if the shown entry has a bookmark, so a name in it selects
  // Change, even when the table is full.
  if (!typedName().empty()) {
    mode_ = Mode::Change;
    bookmarkEdit_->setEnabled(true);
    createButton_->hide();
    changeButton_->show();
    // The box holds the stored name at this point, so there is nothing to change until the user
    // edits it.
    changeButton_->setEnabled(false);
    removeButton_->setEnabled(true);
    instructionsLabel_->setText(Translated(find::msg::go_to::ChangeInstruction(date)));
    bookmarkEdit_->setFocus();
  } else if (count < kMaxBookmarks) {
    mode_ = Mode::Create;
    changeButton_->hide();
    createButton_->show();
    createButton_->setEnabled(false);
    instructionsLabel_->setText(Translated(find::msg::go_to::CreateInstruction(date)));
    bookmarkEdit_->setFocus();
  } else {
    mode_ = Mode::Full;
    changeButton_->hide();
    instructionsLabel_->setText(Translated(find::msg::go_to::kFullInstruction));
    cancelButton_->setFocus();
  }
}

// Outer spaces are dropped here for every check and store, so a box holding only spaces counts as
// empty and enables neither Create nor Change.
std::string BookmarksDialog::typedName() const {
  return TrimSpaces(FromQString(bookmarkEdit_->text()));
}

void BookmarksDialog::onTxtBookmarkChanged() {
  // The name is stored in the diary's character set; what it cannot hold
  // never gets into the box (the change comes back here with the rest).
  const QString storable = FilterStorable(bookmarkEdit_->text());
  if (storable != bookmarkEdit_->text()) {
    // setText moves the cursor to the end, so its place is kept and cut to the new length: cursor
    // 5 in a text filtered down to 4 characters becomes 4.
    const int cursor = bookmarkEdit_->cursorPosition();
    bookmarkEdit_->setText(storable);
    bookmarkEdit_->setCursorPosition(std::min(cursor, static_cast<int>(storable.size())));
    // The nested call made by setText has already updated the buttons for the filtered text.
    return;
  }
  const std::string name = typedName();
  if (mode_ == Mode::Create) createButton_->setEnabled(!name.empty());
  if (mode_ == Mode::Change) {
    // Letter case counts here: a change of case alone may be tried (and is
    // then refused by VerifyBookmarks, which ignores it).
    const std::string current = TrimSpaces(BookmarkSlot(ctx_.state, position_).Name);
    changeButton_->setEnabled(!name.empty() && name != current);
  }
}

// Leaves 1 in nameCheck_ for a name that may be used and 0 for a duplicate; the click handlers
// read it straight afterwards.
void BookmarksDialog::VerifyBookmarks() {
  nameCheck_ = 1;
  if (BookmarksInUse(ctx_.state) == 0) return;
  if (BookmarkNamed(ctx_.state, typedName()) > 0) {
    ctx_.messages().show(find::msg::go_to::DuplicateBookmark());
    nameCheck_ = 0;
  }
}

void BookmarksDialog::onCmdBookCreateClicked() {
  VerifyBookmarks();
  if (nameCheck_ == 0) {
    bookmarkEdit_->setFocus();
    return;
  }
  // If the table does not take the bookmark, nothing is written and the dialog stays open.
  if (!AddBookmark(ctx_.state, typedName(), ctx_.state.RecordNumber).ok()) return;
  MakeBookmarks();
}

void BookmarksDialog::onCmdBookChangeClicked() {
  VerifyBookmarks();
  if (nameCheck_ == 0) {
    bookmarkEdit_->setFocus();
    return;
  }
  // Keeps the slot within 1 to the number in use, so the "no bookmark" value never reaches the
  // table.
  if (position_ < 1 || position_ > BookmarksInUse(ctx_.state)) return;
  // Only the name is replaced; the slot goes on pointing to the same record.
  BookmarkSlot(ctx_.state, position_).Name = typedName();
  MakeBookmarks();
}

// Needs no slot check of its own: the button is enabled only in Change mode, where position_ is
// the slot found for the entry.
void BookmarksDialog::onCmdBookRemoveClicked() {
  RemoveBookmark(ctx_.state, position_);
  MakeBookmarks();
}

// Common end of create, change and remove. The dialog is hidden and the main window repainted
// whether or not the write succeeded; only then is the result set.
void BookmarksDialog::MakeBookmarks() {
  const Status st = WriteBookmarks(ctx_.state, ctx_.services);  // the file is closed on return
  hide();
  repaintMain();
  if (!st.ok()) {
    // The dialog is ended before the failure is reported, because the report closes the diary this
    // dialog works on.
    reject();
    // The table in memory is already changed; the report closes the diary,
    // and opening it again loads the table the file still has.
    ReportDataFileFailure(ctx_, st.code());
    return;
  }
  accept();
}

void BookmarksDialog::moveFocusOnEnter() {
  // The mode is tested as well as the button: filling the box in activate() enables Create before
  // the mode turns to Change, and it stays enabled while hidden.
  if (createButton_->isEnabled() && mode_ == Mode::Create)
    createButton_->setFocus();
  else if (changeButton_->isEnabled() && mode_ == Mode::Change)
    changeButton_->setFocus();
  else
    cancelButton_->setFocus();
}

bool BookmarksDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the name box only moves on; the button it lands on is not pressed.
  if (watched == bookmarkEdit_ && IsEnterKey(event)) {
    moveFocusOnEnter();
    // Returning true ends the key press here, so neither the name box nor the dialog's own Enter
    // handling sees it.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void BookmarksDialog::repaintMain() {
  ctx_.mainWindow().repaintMain();
}

}  // namespace qb
