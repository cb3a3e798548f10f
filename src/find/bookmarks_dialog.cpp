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
constexpr int kRightLeft = kMargin + kListWidth + 160;
constexpr int kButtonWidth = 1100;
constexpr int kButtonHeight = twips::kButtonHeight;
constexpr int kButtonLeft = kWidth - kMargin - kButtonWidth;
constexpr int kInstrHeight = 1300;
constexpr int kNameLabelTop = 1500;
constexpr int kNameTop = 1780;
constexpr int kNameHeight = twips::kFieldHeight;
constexpr int kNameWidth = kButtonLeft - 120 - kRightLeft;
constexpr int kButtonTop1 = 1500;
constexpr int kButtonTop2 = 1950;
constexpr int kButtonTop3 = 2400;
constexpr int kNoticeTop = 2900;
constexpr int kNoticeHeight = 480;

}  // namespace

BookmarksDialog::BookmarksDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmBookmarks"));
  setWindowTitle(Translated(gotomsg::kBookmarkCaption));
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
  auto button = [this](const char* name, const char* text) {
    auto* b = MakeButton(this, name, text);
    b->setEnabled(false);
    return b;
  };
  lblCurrBookmarks_ = label("lblCurrBookmarks", Translated(gotomsg::kCurrBookmarksLabel), false);
  lstCurrBookmarks_ = new QListWidget(this);
  lstCurrBookmarks_->setObjectName(QStringLiteral("lstCurrBookmarks"));
  // Only shown: what the user picks here changes nothing.
  lstCurrBookmarks_->setFocusPolicy(Qt::NoFocus);
  lstCurrBookmarks_->setSelectionMode(QAbstractItemView::SingleSelection);
  lblBookInstr_ = label("lblBookInstr", QString(), true);
  lblBookmarkName_ = label("lblBookmarkName", Translated(gotomsg::kBookmarkNameLabel), false);
  txtBookmark_ = new QLineEdit(this);
  txtBookmark_->setObjectName(QStringLiteral("txtBookmark"));
  txtBookmark_->setMaxLength(gotomsg::kBookmarkMaxLength);
  txtBookmark_->installEventFilter(this);
  cmdBookCreate_ = button("cmdBookCreate", gotomsg::kBookCreate);
  cmdBookChange_ = button("cmdBookChange", gotomsg::kBookChange);
  cmdBookRemove_ = button("cmdBookRemove", gotomsg::kBookRemove);
  cmdBookCancel_ = button("cmdBookCancel", gotomsg::kBookCancel);
  cmdBookCancel_->setEnabled(true);
  lblBookNotice_ = label("lblBookNotice", Translated(gotomsg::kBookNotice), true);
  lblBookNotice_->hide();

  connect(txtBookmark_, &QLineEdit::textChanged, this, [this] { onTxtBookmarkChanged(); });
  connect(cmdBookCreate_, &QPushButton::clicked, this, [this] { onCmdBookCreateClicked(); });
  connect(cmdBookChange_, &QPushButton::clicked, this, [this] { onCmdBookChangeClicked(); });
  connect(cmdBookRemove_, &QPushButton::clicked, this, [this] { onCmdBookRemoveClicked(); });
  connect(cmdBookCancel_, &QPushButton::clicked, this, [this] { onCmdBookCancelClicked(); });

  LabelFor(lblCurrBookmarks_, lstCurrBookmarks_);
  LabelFor(lblBookmarkName_, txtBookmark_);
  setTabOrder(txtBookmark_, cmdBookCreate_);
  setTabOrder(cmdBookCreate_, cmdBookChange_);
  setTabOrder(cmdBookChange_, cmdBookRemove_);
  setTabOrder(cmdBookRemove_, cmdBookCancel_);
}

void BookmarksDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  PlaceTwips(lblCurrBookmarks_, kMargin, kMargin, kListWidth, kLabelHeight);
  PlaceTwips(lstCurrBookmarks_, kMargin, kListTop, kListWidth, kListHeight);
  PlaceTwips(lblBookInstr_, kRightLeft, kMargin, kWidth - kMargin - kRightLeft, kInstrHeight);
  PlaceTwips(lblBookmarkName_, kRightLeft, kNameLabelTop, kNameWidth, kLabelHeight);
  PlaceTwips(txtBookmark_, kRightLeft, kNameTop, kNameWidth, kNameHeight);
  // Create and Change share one place; a mode shows one of them.
  PlaceTwips(cmdBookCreate_, kButtonLeft, kButtonTop1, kButtonWidth, kButtonHeight);
  PlaceTwips(cmdBookChange_, kButtonLeft, kButtonTop1, kButtonWidth, kButtonHeight);
  PlaceTwips(cmdBookRemove_, kButtonLeft, kButtonTop2, kButtonWidth, kButtonHeight);
  PlaceTwips(cmdBookCancel_, kButtonLeft, kButtonTop3, kButtonWidth, kButtonHeight);
  PlaceTwips(lblBookNotice_, kMargin, kNoticeTop, kWidth - 2 * kMargin, kNoticeHeight);
}

void BookmarksDialog::activate() {
  const OpenDiaryState& s = ctx_.state;
  const int count = BookmarksInUse(s);
  lstCurrBookmarks_->clear();
  position_ = count + 1;
  if (count == 0) {
    lstCurrBookmarks_->setEnabled(false);
  } else {
    for (int i = 1; i <= count; ++i)
      lstCurrBookmarks_->addItem(ToQString(TrimSpaces(BookmarkSlot(s, i).Name)));
    lstCurrBookmarks_->setCurrentRow(0);
    if (count == kMaxBookmarks) {
      lblBookNotice_->show();
      txtBookmark_->setEnabled(false);
    }
    if (const int slot = BookmarkOfRecord(s, s.RecordNumber); slot > 0) {
      position_ = slot;
      txtBookmark_->setText(ToQString(TrimSpaces(BookmarkSlot(s, slot).Name)));
    }
  }

  const std::string date = FromQString(LongDateText(s.EntryDate));
  if (!typedName().empty()) {
    mode_ = Mode::Change;
    txtBookmark_->setEnabled(true);
    cmdBookCreate_->hide();
    cmdBookChange_->show();
    cmdBookChange_->setEnabled(false);
    cmdBookRemove_->setEnabled(true);
    lblBookInstr_->setText(Translated(gotomsg::ChangeInstruction(date)));
    txtBookmark_->setFocus();
  } else if (count < kMaxBookmarks) {
    mode_ = Mode::Create;
    cmdBookChange_->hide();
    cmdBookCreate_->show();
    cmdBookCreate_->setEnabled(false);
    lblBookInstr_->setText(Translated(gotomsg::CreateInstruction(date)));
    txtBookmark_->setFocus();
  } else {
    mode_ = Mode::Full;
    cmdBookChange_->hide();
    lblBookInstr_->setText(Translated(gotomsg::kFullInstruction));
    cmdBookCancel_->setFocus();
  }
}

std::string BookmarksDialog::typedName() const {
  return TrimSpaces(FromQString(txtBookmark_->text()));
}

void BookmarksDialog::onTxtBookmarkChanged() {
  // The name is stored in the diary's character set; what it cannot hold
  // never gets into the box (the change comes back here with the rest).
  const QString storable = FilterStorable(txtBookmark_->text());
  if (storable != txtBookmark_->text()) {
    const int cursor = txtBookmark_->cursorPosition();
    txtBookmark_->setText(storable);
    txtBookmark_->setCursorPosition(std::min(cursor, static_cast<int>(storable.size())));
    return;
  }
  const std::string name = typedName();
  if (mode_ == Mode::Create) cmdBookCreate_->setEnabled(!name.empty());
  if (mode_ == Mode::Change) {
    // Letter case counts here: a change of case alone may be tried (and is
    // then refused by VerifyBookmarks, which ignores it).
    const std::string current = TrimSpaces(BookmarkSlot(ctx_.state, position_).Name);
    cmdBookChange_->setEnabled(!name.empty() && name != current);
  }
}

void BookmarksDialog::VerifyBookmarks() {
  nameCheck_ = 1;
  if (BookmarksInUse(ctx_.state) == 0) return;
  if (BookmarkNamed(ctx_.state, typedName()) > 0) {
    ctx_.messages().show(gotomsg::DuplicateBookmark());
    nameCheck_ = 0;
  }
}

void BookmarksDialog::onCmdBookCreateClicked() {
  VerifyBookmarks();
  if (nameCheck_ == 0) {
    txtBookmark_->setFocus();
    return;
  }
  if (!AddBookmark(ctx_.state, typedName(), ctx_.state.RecordNumber).ok()) return;
  MakeBookmarks();
}

void BookmarksDialog::onCmdBookChangeClicked() {
  VerifyBookmarks();
  if (nameCheck_ == 0) {
    txtBookmark_->setFocus();
    return;
  }
  if (position_ < 1 || position_ > BookmarksInUse(ctx_.state)) return;
  BookmarkSlot(ctx_.state, position_).Name = typedName();
  MakeBookmarks();
}

void BookmarksDialog::onCmdBookRemoveClicked() {
  RemoveBookmark(ctx_.state, position_);
  MakeBookmarks();
}

void BookmarksDialog::MakeBookmarks() {
  const Status st = WriteBookmarks(ctx_.state, ctx_.services);  // the file is closed on return
  hide();
  repaintMain();
  if (!st.ok()) {
    reject();
    // The table in memory is already changed; the report closes the diary,
    // and opening it again loads the table the file still has.
    ReportDataFileFailure(ctx_.state, ctx_.services, st.code());
    return;
  }
  accept();
}

void BookmarksDialog::moveFocusOnEnter() {
  if (cmdBookCreate_->isEnabled() && mode_ == Mode::Create)
    cmdBookCreate_->setFocus();
  else if (cmdBookChange_->isEnabled() && mode_ == Mode::Change)
    cmdBookChange_->setFocus();
  else
    cmdBookCancel_->setFocus();
}

bool BookmarksDialog::eventFilter(QObject* watched, QEvent* event) {
  // Enter in the name box only moves on; the button it lands on is not pressed.
  if (watched == txtBookmark_ && IsEnterKey(event)) {
    moveFocusOnEnter();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void BookmarksDialog::repaintMain() {
  ctx_.mainWindow().repaintMain();
}

}  // namespace qb
