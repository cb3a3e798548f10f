/*
 * Shows every registered diary in a read-only table made of five lists, with the installation
 * directory below it. The constructor builds the controls, then places them, and leaves the lists
 * empty; activate() has fillLists() read the diary files and add one item per diary to each list,
 * so equal positions across the lists belong to the same diary. A failed read closes the window
 * before the failure is reported. The focus is held on OK throughout, by a connection to the
 * application's focus signal that lives as long as the window.
 */
#include "admin/info_dialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <string>
#include <vector>

#include "admin/admin_messages.h"
#include "data/diary_info.h"
#include "data/failure.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/report.h"

namespace qb {

namespace {

// The window's layout, in twips. The five lists stand side by side as the
// columns of one table.
constexpr int kWidth = 9600;
constexpr int kHeight = 6120;
constexpr int kMargin = twips::kWideMargin;
constexpr int kInstTop = 120;
constexpr int kInstHeight = 900;
constexpr int kInst2Top = 1080;
constexpr int kInst2Height = 540;
// The row with the 2 in its name is the upper one. The lower row ends at 1920 + 255 = 2175, just
// above the lists at 2200.
constexpr int kTitle2Top = 1680;
constexpr int kTitleTop = 1920;
constexpr int kHeadingHeight = 255;
constexpr int kListTop = 2200;
constexpr int kListHeight = 2220;
// In the order of the Column enum, which indexes it. The widths add up to 9120, which
// placeControls() uses as the width of both heading rows.
constexpr std::array<int, 5> kColumnWidths = {3300, 1740, 1260, 1260, 1560};
constexpr int kAsteriskTop = 4470;
constexpr int kInstalledTop = 4860;
constexpr int kDirTop = 5130;
constexpr int kRowHeight = 285;
constexpr int kOkTop = 5520;
constexpr int kOkWidth = twips::kButtonWidth;
constexpr int kOkHeight = 405;
constexpr int kClickOkWidth = 2700;

QString Text(const char* text) {
  return Translated(text);
}

}  // namespace

InfoDialog::InfoDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmInfo"));
  setWindowTitle(Text(admin::msg::kInfoCaption));
  setModal(true);
  // The order matters: placeControls() and setFocus() use pointers that are null until
  // buildControls() has run.
  buildControls();
  placeControls();
  okButton_->setFocus();
  // OK keeps the focus: whenever another control of the window takes it, OK
  // takes it back. Another window (a message box) may have it meanwhile.
  focus_connection_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
    // The signal covers the whole application, so isAncestorOf() limits this to moves inside the
    // window. Taking the focus back raises the signal again, but then the old widget is not OK, so
    // it ends there.
    if (old == okButton_ && now != nullptr && now != okButton_ && isAncestorOf(now)) okButton_->setFocus();
  });
}

InfoDialog::~InfoDialog() {
  // Qt would drop this connection only in QObject's destructor, after QWidget's has deleted the
  // children. A focus change during that teardown could otherwise still reach the lambda and its
  // okButton_.
  disconnect(focus_connection_);
}

// With no parent given the label belongs to the window; the headings pass their row's label
// instead, which makes their coordinates relative to that row. MakeLabel() gets an empty text
// because the real one arrives here as a finished QString.
QLabel* InfoDialog::addLabel(const char* name, const QString& text, bool wrap, QWidget* parent) {
  QLabel* label = MakeLabel(parent != nullptr ? parent : this, name, "");
  label->setText(text);
  label->setWordWrap(wrap);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void InfoDialog::buildControls() {
  instructionsLabel_ = addLabel("lblInfoInst", Text(admin::msg::kInfoInst), true);
  instructions2Label_ = addLabel("lblInfoInst2", Text(admin::msg::kInfoInst2), true);
  // Two heading rows, each heading at its column: the upper row's words
  // stand over the last three columns, whatever the font makes of the
  // spaces between them.
  title2Label_ = addLabel("lblInfoTitle2", QString(), false);
  static constexpr std::array<const char*, kColumns - kEntries> upper_names = {
      "lblInfoTitle2Entries", "lblInfoTitle2MaxWords", "lblInfoTitle2Bytes"};
  // The translated text is one string with a word for each column, so a heading of two words would
  // spill into the next column. Runs of spaces count as one separator.
  const QStringList upper_words = Text(admin::msg::kInfoTitle2).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  // value() gives an empty string past the end, so a translation with fewer than three words
  // leaves headings blank instead of failing.
  for (size_t c = 0; c < upper_headings_.size(); ++c)
    upper_headings_[c] =
        addLabel(upper_names[c], upper_words.value(static_cast<int>(c)), false, title2Label_);
  titleLabel_ = addLabel("lblInfoTitle", QString(), false);
  static constexpr std::array<const char*, kColumns> heading_names = {
      "lblInfoTitleUsers", "lblInfoTitleDiary", "lblInfoTitleEntries", "lblInfoTitleMaxWords",
      "lblInfoTitleBytes"};
  static constexpr std::array<const char*, kColumns> list_names = {
      "lstInfoUsers", "lstInfoDiary", "lstInfoEntries", "lstInfoMaxWords", "lstInfoBytes"};
  QFont list_font(Text(admin::msg::kInfoListFont));
  for (size_t c = 0; c < kColumns; ++c) {
    headings_[c] = addLabel(heading_names[c], Text(admin::msg::kInfoColumnHeadings[c]), false, titleLabel_);
    auto* list = new QListWidget(this);
    list->setObjectName(QString::fromLatin1(list_names[c]));
    list->setFont(list_font);
    // For reading only: nothing is ever selected, and OK keeps the focus.
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setFocusPolicy(Qt::NoFocus);
    // Even without selection a click makes the item current, which can be drawn as a mark on it;
    // this clears that too.
    connect(list, &QListWidget::itemClicked, list, [list] {
      list->clearSelection();
      list->setCurrentRow(-1, QItemSelectionModel::Clear);
    });
    lists_[c] = list;
    LabelFor(headings_[c], list);
  }
  asteriskNoteLabel_ = addLabel("lblInfoAsterisk", Text(admin::msg::kInfoAsterisk), false);
  installedLabel_ = addLabel("lblInfoInstalled", Text(admin::msg::kInfoInstalled), false);
  directoryLabel_ = addLabel("lblInfoDir", QString(), false);
  clickOkLabel_ = addLabel("lblInfoClickOK", Text(admin::msg::kInfoClickOK), false);
  clickOkLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  okButton_ = MakeButton(this, "cmdOK", admin::msg::kOkButton);
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdOKClicked(); });
}

void InfoDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  const int inner = kWidth - 2 * kMargin;
  PlaceTwips(instructionsLabel_, kMargin, kInstTop, inner, kInstHeight);
  PlaceTwips(instructions2Label_, kMargin, kInst2Top, inner, kInst2Height);
  int table_width = 0;
  for (int w : kColumnWidths) table_width += w;
  // Both rows are placed before the headings, because place_heading() reads the row's width to
  // trim against.
  PlaceTwips(titleLabel_, kMargin, kTitleTop, table_width, kHeadingHeight);
  PlaceTwips(title2Label_, kMargin, kTitle2Top, table_width, kHeadingHeight);
  // A heading in its row, its column's left edge in from the row's.
  const auto place_heading = [](QLabel* heading, QLabel* row, int column_left, int column_width) {
    // The 45 twips of inset come off the width as well, so the right edge stays on the column's:
    // Entries starts at 3300 + 1740 = 5040, and its heading runs from 5085 to 6300.
    PlaceTwips(heading, column_left + 45, 0, column_width - 45, kHeadingHeight);
    // Rounded one by one, the last heading could end a pixel past its row.
    const QRect at = heading->geometry();
    heading->resize(std::min(at.width(), row->width() - at.x()), at.height());
  };
  int left = kMargin;
  for (size_t c = 0; c < kColumns; ++c) {
    place_heading(headings_[c], titleLabel_, left - kMargin, kColumnWidths[c]);
    // The upper row has words from Entries on only, so column 2 takes upper_headings_[0] and
    // column 4 takes upper_headings_[2].
    if (c >= kEntries)
      place_heading(upper_headings_[c - kEntries], title2Label_, left - kMargin, kColumnWidths[c]);
    PlaceTwips(lists_[c], left, kListTop, kColumnWidths[c], kListHeight);
    left += kColumnWidths[c];
  }
  PlaceTwips(asteriskNoteLabel_, kMargin, kAsteriskTop, inner, kRowHeight);
  PlaceTwips(installedLabel_, kMargin, kInstalledTop, inner, kRowHeight);
  PlaceTwips(directoryLabel_, kMargin, kDirTop, inner, kRowHeight);
  PlaceTwips(okButton_, kWidth - kMargin - kOkWidth, kOkTop, kOkWidth, kOkHeight);
  PlaceTwips(clickOkLabel_, kWidth - kMargin - kOkWidth - 120 - kClickOkWidth, kOkTop, kClickOkWidth,
             kOkHeight);
}

void InfoDialog::activate() {
  // On failure fillLists() has already closed the window, so the focus is left alone.
  if (!fillLists()) return;
  okButton_->setFocus();
}

bool InfoDialog::fillLists() {
  // Cleared before reading, so that a repeated activation adds no second copy and a failed one
  // leaves no old rows.
  for (QListWidget* list : lists_) list->clear();
  const OpenDiaryState& s = ctx_.state;
  std::vector<DiaryFileFacts> facts;
  int failed_row = 0;
  const Status st = ReadAllDiaryFacts(ctx_.env(), s, &facts, &failed_row);
  if (!st.ok()) {
    reject();
    ReportDataFileFailure(ctx_, st.code());
    return false;
  }
  // Registry rows count from 1 and the facts from 0. The second bound keeps a count above
  // kMaxDiaries from running past the registry's rows.
  for (int r = 1; r <= s.DiaryCount && r <= kMaxDiaries; ++r) {
    const RegistryRow& row = s.Row(r);
    const DiaryFileFacts& f = facts[static_cast<size_t>(r - 1)];
    lists_[kUsers]->addItem(ToQString(InfoOwnerLine(row)));
    lists_[kDiary]->addItem(ToQString(row.DiaryFileName));
    lists_[kEntries]->addItem(QString::number(f.entries));
    lists_[kMaxWords]->addItem(QString::number(row.WordsSetting));
    lists_[kBytes]->addItem(QString::number(f.bytes));
  }
  // A long directory keeps its end, where the diary files lie, in view.
  const QString dir = QDir::toNativeSeparators(QString::fromStdString(s.AppPath));
  // The tooltip holds the whole path, since the label may show only its end. The cut uses the
  // label's placed width, and as the window has a fixed size it needs no repeating on a resize.
  directoryLabel_->setToolTip(dir);
  directoryLabel_->setText(
      directoryLabel_->fontMetrics().elidedText(dir, Qt::ElideLeft, directoryLabel_->contentsRect().width()));
  return true;
}

void InfoDialog::onCmdOKClicked() {
  accept();
}

}  // namespace qb
