#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <map>

#include "app/entry_editor.h"
#include "app/find_bar.h"
#include "app/main_window.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"

// The main window's controls, menus and their places, in twips; the
// behaviour is in main_window.cpp and the files it names.

namespace qb {

namespace {

// The window's extent in the measures the layout rules use: the client area
// plus the frame, caption and menu bar of a classic window.
constexpr int kFrameWidthTwips = 120;
constexpr int kFrameHeightTwips = 690;
constexpr int kMinWidthTwips = 6975;
constexpr int kMinHeightTwips = 4155;
constexpr int kInitialWidthTwips = 10500;
constexpr int kInitialHeightTwips = 7200;

QPixmap DiaryPicture() {
  QPixmap pm(32, 32);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(128, 0, 0));
  p.setPen(QPen(QColor(64, 0, 0), 1.5));
  p.drawRoundedRect(QRectF(5, 3, 22, 26), 2, 2);
  p.setBrush(QColor(240, 230, 200));
  p.setPen(Qt::NoPen);
  p.drawRect(QRectF(23, 5, 3, 22));
  p.setPen(QPen(QColor(230, 190, 60), 2));
  p.drawLine(QPointF(10, 10), QPointF(20, 10));
  return pm;
}

}  // namespace

void MainWindow::setInitialSize() {
  setMinimumSize(TwipsSize(kMinWidthTwips - kFrameWidthTwips, kMinHeightTwips - kFrameHeightTwips));
  // At a large font the design size can be taller than a small screen: the
  // window then opens as large as the screen holds, its frame included.
  resize(TwipsSize(kInitialWidthTwips, kInitialHeightTwips)
             .boundedTo(ScreenRoom(this))
             .expandedTo(minimumSize()));
}

void MainWindow::buildControls() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("centralWidget"));
  setCentralWidget(central);
  auto label = [central](const char* name, const char* text) { return MakeLabel(central, name, text); };
  auto button = [central](const char* name, const char* text) { return MakeButton(central, name, text); };
  entryEdit_ = new EntryEditor(central);
  entryEdit_->setObjectName(QStringLiteral("txtEntry"));
  entryEdit_->acceptKey = [this](QKeyEvent* e) { return onTxtEntryKey(e); };
  connect(entryEdit_, &QPlainTextEdit::textChanged, this, &MainWindow::onTxtEntryChanged);

  findBar_ = new FindBar(entryEdit_, central);
  connect(findBar_, &FindBar::shownChanged, this, &MainWindow::placeControls);
  // The edits' enabling follows the editor, so their keys and items are
  // right without opening the menu.
  connect(entryEdit_, &QPlainTextEdit::undoAvailable, this, [this] { enableEditCommands(false); });
  connect(entryEdit_, &QPlainTextEdit::redoAvailable, this, [this] { enableEditCommands(false); });
  connect(entryEdit_, &QPlainTextEdit::copyAvailable, this, [this] { enableEditCommands(false); });
  entryLabel_ = label("lblEntry", QB_TR_NOOP("Quillbook", "Entry:"));
  LabelFor(entryLabel_, entryEdit_);
  currentDateLabel_ = label("lblCurrentDate", "");
  entryMarkedLabel_ = label("lblEntryMarked", "");
  entryMarkedLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Bookmark names are the user's text, never markup.
  entryMarkedLabel_->setTextFormat(Qt::PlainText);
  entryMarkedLabel_->hide();
  QFont bold = currentDateLabel_->font();
  bold.setBold(true);
  currentDateLabel_->setFont(bold);
  entryMarkedLabel_->setFont(bold);
  notStoredLabel_ = label("lblNotStored", "");
  notStoredLabel_->setTextFormat(Qt::PlainText);
  notStoredLabel_->setWordWrap(true);
  notStoredLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // The window's own text colours, so it reads under any scheme.
  notStoredLabel_->setForegroundRole(QPalette::WindowText);
  notStoredLabel_->hide();
  connect(entryEdit_, &EntryEditor::notStored, this,
          [this](const QString& left_out, int not_fitted, bool pasted) {
            // A permanent entry takes nothing: its own message says so.
            if (s_.EntryEditable) showNotStored(left_out, not_fitted, pasted);
          });
  wordsLeftLabel_ = label("lblWordsLeft", QB_TR_NOOP("Quillbook", "Estimated words remaining:"));
  wordsLeftCountLabel_ = label("lblWordsLeftCounter", "0");
  wordsLeftCountLabel_->setFont(bold);
  entryGaugeBar_ = new QProgressBar(central);
  entryGaugeBar_->setObjectName(QStringLiteral("Gauge1"));
  entryGaugeBar_->hide();
  entryGaugeLabel_ = label("lblGauge1", QB_TR_NOOP("Quillbook", "Encryption Process...please wait"));
  entryGaugeLabel_->hide();
  openDiaryPicture_ = label("picOpenDiary", "");
  openDiaryPicture_->setPixmap(DiaryPicture());
  openDiaryPicture_->setCursor(Qt::PointingHandCursor);
  openDiaryPicture_->installEventFilter(this);
  openDiaryLabel_ = label("lblOpenDiary", QB_TR_NOOP("Quillbook", "<-- Click to open your diary."));
  openDiaryLabel_->setCursor(Qt::PointingHandCursor);
  openDiaryLabel_->installEventFilter(this);

  gotoButton_ = addCommandButton(central, Command::Goto);
  previousButton_ = button("cmdPrevious", QB_TR_NOOP("Quillbook", "&Previous"));
  nextButton_ = button("cmdNext", QB_TR_NOOP("Quillbook", "&Next"));
  searchButton_ = addCommandButton(central, Command::Search);
  hideButton_ = button("cmdHide", QB_TR_NOOP("Quillbook", "H&ide"));
  exitButton_ = button("cmdMainExit", QB_TR_NOOP("Quillbook", "E&xit"));
  connect(gotoButton_, &QPushButton::clicked, this, &MainWindow::onCmdGotoClicked);
  connect(previousButton_, &QPushButton::clicked, this, &MainWindow::onCmdPreviousClicked);
  connect(nextButton_, &QPushButton::clicked, this, &MainWindow::onCmdNextClicked);
  connect(searchButton_, &QPushButton::clicked, this, &MainWindow::onCmdSearchClicked);
  connect(hideButton_, &QPushButton::clicked, this, &MainWindow::onCmdHideClicked);
  connect(exitButton_, &QPushButton::clicked, this, &MainWindow::onCmdMainExitClicked);
  setTabOrder(entryEdit_, gotoButton_);
  setTabOrder(gotoButton_, previousButton_);
  setTabOrder(previousButton_, nextButton_);
  setTabOrder(nextButton_, searchButton_);
  setTabOrder(searchButton_, hideButton_);
  setTabOrder(hideButton_, exitButton_);
}

void MainWindow::addCommand(QMenu* menu, const CommandRecord& c) {
  if (c.separatorBefore != nullptr)
    menu->addSeparator()->setObjectName(QString::fromLatin1(c.separatorBefore));
  QAction* a = menu->addAction(Translated(c.caption));
  a->setObjectName(QString::fromLatin1(c.name));
  if (c.key != 0) a->setShortcut(QKeySequence(c.key));
  if (c.standardKey != QKeySequence::UnknownKey) a->setShortcuts(c.standardKey);
  a->setCheckable(c.toggle != nullptr);
  connect(a, &QAction::triggered, this, [this, a, &c] { runMenuCommand(a, c); });
  actions_[c.id] = a;
}

QPushButton* MainWindow::addCommandButton(QWidget* parent, Command id) {
  const CommandRecord& c = CommandOf(id);
  QPushButton* b = MakeButton(parent, c.name, c.caption);
  commandButtons_[id] = b;
  return b;
}

void MainWindow::buildMenus() {
  std::map<Menu, QMenu*> menus;
  for (const MenuRecord& m : MenuTable()) {
    QMenu* menu = menuBar()->addMenu(Translated(m.caption));
    menu->setObjectName(QString::fromLatin1(m.name));
    // A command that cannot be used says why in its tooltip.
    menu->setToolTipsVisible(true);
    // Opening Edit records nothing, so that Undo still has the edits to undo.
    if (m.id == Menu::Edit)
      connect(menu, &QMenu::aboutToShow, this, &MainWindow::onEditMenuAboutToShow);
    else
      connect(menu, &QMenu::aboutToShow, this, &MainWindow::onMenuAboutToShow);
    menus[m.id] = menu;
  }
  for (const CommandRecord& c : CommandTable())
    if (c.menu != Menu::None) addCommand(menus.at(c.menu), c);
  // The help command's caption names F1; the key opens the same help directly.
  auto* f1 = new QAction(this);
  f1->setObjectName(QStringLiteral("actHelpKey"));
  f1->setShortcut(QKeySequence(Qt::Key_F1));
  f1->setShortcutContext(Qt::ApplicationShortcut);
  connect(f1, &QAction::triggered, action(Command::ProgHelp), &QAction::trigger);
  addAction(f1);
}

// ---- layout -------------------------------------------------------------

void MainWindow::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  if (!isMinimized()) placeControls();
}

void MainWindow::placeControls() {
  QWidget* c = centralWidget();
  const int W = PixelsToTwipsX(c->width()) + kFrameWidthTwips;
  const int H = PixelsToTwipsY(c->height()) + kFrameHeightTwips;
  const auto place = PlaceTwips;
  // "Entry:" and the date beside it move over for a longer word.
  const int entryNeeds = WidthForTextTwips(entryLabel_, 600);
  const int entryWidth = entryNeeds > 600 ? entryNeeds + 60 : 600;
  place(entryLabel_, 120, 90, entryWidth, 285);
  place(currentDateLabel_, 120 + entryWidth, 90, 4200, 285);
  // A bookmark name has up to 20 characters; the label grows to the left for
  // the widest of them in this screen's font, never over the entry's date.
  const int markedRight = W - 240;
  const int widestName =
      PixelsToTwipsX(
          QFontMetrics(entryMarkedLabel_->font()).horizontalAdvance(QString(20, QLatin1Char('W')))) +
      60;
  const int markedLeft = std::max(120 + entryWidth + 4200, markedRight - std::max(2760, widestName));
  place(entryMarkedLabel_, markedLeft, 90, markedRight - markedLeft, 285);
  // Find in Entry takes its height from the editor while it is shown.
  const int findHeight = findBar_->isVisibleTo(this) ? FindBar::heightTwips() : 0;
  place(entryEdit_, 120, 420, W - 360, H - 2340 - findHeight);
  if (findHeight > 0) place(findBar_, 120, 420 + H - 2340 - findHeight, W - 360, findHeight);
  const int row = H - 1860;
  place(openDiaryPicture_, 120, row - 30, 540, 540);
  place(openDiaryLabel_, 720, row + 90, WidthForTextTwips(openDiaryLabel_, 3000), 285);
  // The heading starts where the layout rule puts it unless this screen's
  // font needs more room; then it grows to the left, never under the counter.
  const int headingRight = W - 780;
  const int headingLeft =
      std::min(W - 2655, headingRight - PixelsToTwipsX(wordsLeftLabel_->sizeHint().width()));
  place(wordsLeftLabel_, headingLeft, row, headingRight - headingLeft, 285);
  // Under the editor, beside the count, where the open-diary label stands
  // when no diary is open: two lines before the buttons.
  place(notStoredLabel_, 120, row, std::max(600, headingLeft - 240), 570);
  showNotStoredLine();
  wordsLeftLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  place(wordsLeftCountLabel_, W - 735, row, 600, 285);
  const int gaugeLabelLeft =
      std::min(W - 2625, W - 120 - PixelsToTwipsX(entryGaugeLabel_->sizeHint().width()));
  place(entryGaugeLabel_, gaugeLabelLeft, row, W - 120 - gaugeLabelLeft, 285);
  place(entryGaugeBar_, W - 2655, row + 300, 2535, 225);
  const int top = H - 1245;
  // The buttons are as wide as the widest caption needs, in every language.
  QPushButton* row_buttons[] = {gotoButton_,   previousButton_, nextButton_,
                                searchButton_, hideButton_,     exitButton_};
  int button = 1035;
  for (QPushButton* b : row_buttons) button = WidthForTextTwips(b, button);
  for (int i = 0; i < 5; ++i)
    place(row_buttons[i], 120 + i * (button + 60), top, button, twips::kButtonHeight);
  place(exitButton_, W - 180 - button, top, button, twips::kButtonHeight);
}

}  // namespace qb
