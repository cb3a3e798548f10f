/*
 * Shows the HTML help pages built into the program, with a searchable list of topics beside the
 * page. The topics are read once from the page files, titles included, and shared by the list and
 * by lookups from outside. Choosing a topic, going to the contents and asking for a title all pass
 * through openUrl; the browser's sourceChanged then brings the list's selection into line, also
 * after Back or a link inside a page. The resource must be registered before any page is read, so
 * both ReadTopics and the constructor see to it.
 */
#include "app/help_window.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>
#include <algorithm>

#include "app/about_dialog.h"
#include "platform/qt/language.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/translated.h"

// The pages live in a static library, whose resources register only when asked.
static void RegisterHelpResource() {
  // Runs once, on the first call; later calls cost nothing. The function stands outside the
  // namespace because Q_INIT_RESOURCE does not work inside one.
  static const bool registered = [] {
    Q_INIT_RESOURCE(help);
    return true;
  }();
  (void)registered;
}

namespace qb {
namespace {

// The same resource folder has two spellings: ":/help" for QDir and QFile, and "qrc:/help/" in
// PageUrl for the browser.
const char kHelpDir[] = ":/help";
const char kContentsFile[] = "contents.html";

// Wordings that our messages use for a topic besides its title.
struct Alias {
  const char* wording;
  const char* title;
};
// A wording listed here is looked up under the title beside it. That title has to match a page's
// own, or the lookup finds nothing.
const Alias kAliases[] = {
    {"Data Access File Error", "Data File Access Error"},  // the import's disk error
};

QUrl PageUrl(const QString& file) {
  return QUrl(QStringLiteral("qrc:/help/") + file);
}

QString PageTitle(const QString& path) {
  QFile f(path);
  // A page that cannot be opened gets an empty title but still becomes a topic.
  if (!f.open(QIODevice::ReadOnly)) return {};
  QTextDocument doc;
  // The title comes from the page's HTML title element, so renaming a topic means editing the
  // page, not this code.
  doc.setHtml(QString::fromUtf8(f.readAll()));
  return doc.metaInformation(QTextDocument::DocumentTitle).trimmed();
}

// Capitals, quotes and runs of spaces do not tell topics apart.
QString Normalised(const QString& title) {
  QString s = title.toLower();
  s.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
  // Comes last because taking out quotes can leave two spaces together. For example, The "Find"
  // Bar becomes: the find bar.
  return s.simplified();
}

std::vector<HelpTopic> ReadTopics() {
  RegisterHelpResource();
  std::vector<HelpTopic> topics;
  const QDir dir(QString::fromLatin1(kHelpDir));
  for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
    // The contents page is reached by its own button and is no topic in the list.
    if (file == QLatin1String(kContentsFile)) continue;
    topics.push_back({PageTitle(dir.filePath(file)), PageUrl(file)});
  }
  std::sort(topics.begin(), topics.end(), [](const HelpTopic& a, const HelpTopic& b) {
    return QString::compare(a.title, b.title, Qt::CaseInsensitive) < 0;
  });
  return topics;
}

}  // namespace

QUrl HelpContentsUrl() {
  return PageUrl(QString::fromLatin1(kContentsFile));
}

const std::vector<HelpTopic>& HelpTopics() {
  // Built on the first call and never changed after it, so pointers and references to its elements
  // stay good until the program ends.
  static const std::vector<HelpTopic> topics = ReadTopics();
  return topics;
}

const HelpTopic* FindHelpTopic(const QString& title) {
  // Both sides of every comparison go through Normalised, aliases too, so the table can be written
  // with ordinary capitals. If two pages had the same title, the first in the list would be
  // returned; the pointer belongs to the shared list and must not be deleted.
  QString wanted = Normalised(title);
  for (const Alias& a : kAliases)
    if (wanted == Normalised(QString::fromLatin1(a.wording)))
      wanted = Normalised(QString::fromLatin1(a.title));
  for (const HelpTopic& t : HelpTopics())
    if (Normalised(t.title) == wanted) return &t;
  return nullptr;
}

HelpWindow::HelpWindow(QWidget* parent) : QDialog(parent) {
  RegisterHelpResource();
  setObjectName(QStringLiteral("frmHelp"));
  setWindowTitle(Translated(QB_TR_NOOP("Quillbook", "Quillbook Help")));
  setWindowIcon(QuillbookIcon());
  setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
  setModal(false);
  // An open help window must never keep the program running after its main window has gone.
  setAttribute(Qt::WA_QuitOnClose, false);
  // The order matters: the list must exist before it is filled, and the signals are connected
  // before the first page loads, so that load already passes through onTxtHelpSourceChanged.
  buildControls();
  fillTopicList();
  resize(900, 600);
  showContents();
}

void HelpWindow::buildControls() {
  topicSearchLabel_ = MakeLabel(this, "lblHelpSearch", QB_TR_NOOP("Quillbook", "&Find a topic:"));
  topicSearchEdit_ = new QLineEdit(this);
  topicSearchEdit_->setObjectName(QStringLiteral("txtHelpSearch"));
  topicSearchEdit_->setClearButtonEnabled(true);
  LabelFor(topicSearchLabel_, topicSearchEdit_);
  topicsList_ = new QListWidget(this);
  topicsList_->setObjectName(QStringLiteral("lstHelpTopics"));
  pageView_ = new QTextBrowser(this);
  pageView_->setObjectName(QStringLiteral("txtHelp"));
  NameField(topicsList_, Translated(QB_TR_NOOP("Quillbook", "Topics")));
  NameField(pageView_, Translated(QB_TR_NOOP("Quillbook", "Help page")));
  pageView_->setOpenExternalLinks(false);
  // None of the buttons may be the dialog's default, since QDialog presses that on Return and
  // would do so while the search field opens a topic.
  backButton_ = MakeNonDefaultButton(this, "cmdHelpBack", QB_TR_NOOP("Quillbook", "&Back"));
  // There is no history yet; backwardAvailable switches the button from here on.
  backButton_->setEnabled(false);
  contentsButton_ = MakeNonDefaultButton(this, "cmdHelpContents", QB_TR_NOOP("Quillbook", "&Contents"));
  closeButton_ = MakeNonDefaultButton(this, "cmdHelpClose", QB_TR_NOOP("Quillbook", "C&lose"));

  auto* finder = new QVBoxLayout;
  finder->addWidget(topicSearchLabel_);
  finder->addWidget(topicSearchEdit_);
  finder->addWidget(topicsList_, 1);
  auto* panes = new QHBoxLayout;
  panes->addLayout(finder, 1);
  panes->addWidget(pageView_, 3);
  // The pages are written in English only, for now.
  languageLabel_ =
      MakeLabel(this, "lblHelpLanguage", QB_TR_NOOP("Quillbook", "The help pages are in English."));
  languageLabel_->setVisible(LanguageInUse() != QLatin1String("en"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(backButton_);
  buttons->addWidget(contentsButton_);
  buttons->addSpacing(12);
  buttons->addWidget(languageLabel_);
  buttons->addStretch(1);
  buttons->addWidget(closeButton_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addLayout(buttons);

  connect(topicSearchEdit_, &QLineEdit::textChanged, this, &HelpWindow::onTxtHelpSearchTextChanged);
  connect(topicSearchEdit_, &QLineEdit::returnPressed, this, &HelpWindow::onTxtHelpSearchReturnPressed);
  // One action of the mouse can send both itemClicked and itemActivated. The second call does no
  // harm, because openUrl ignores the page already on display.
  connect(topicsList_, &QListWidget::itemClicked, this, &HelpWindow::onLstHelpTopicsOpened);
  connect(topicsList_, &QListWidget::itemActivated, this, &HelpWindow::onLstHelpTopicsOpened);
  connect(pageView_, &QTextBrowser::sourceChanged, this, &HelpWindow::onTxtHelpSourceChanged);
  connect(pageView_, &QTextBrowser::backwardAvailable, backButton_, &QPushButton::setEnabled);
  connect(backButton_, &QPushButton::clicked, this, &HelpWindow::onCmdHelpBackClicked);
  connect(contentsButton_, &QPushButton::clicked, this, &HelpWindow::onCmdHelpContentsClicked);
  connect(closeButton_, &QPushButton::clicked, this, &QDialog::close);
}

void HelpWindow::fillTopicList() {
  for (const HelpTopic& t : HelpTopics()) {
    auto* item = new QListWidgetItem(t.title, topicsList_);
    // The address travels with the item, so opening and selecting never depend on the row or on
    // titles being unique.
    item->setData(Qt::UserRole, t.url);
  }
  // Every title readable without scrolling sideways.
  topicsList_->setMinimumWidth(topicsList_->sizeHintForColumn(0) + 2 * topicsList_->frameWidth() +
                               topicsList_->verticalScrollBar()->sizeHint().width());
}

void HelpWindow::showContents() {
  openUrl(HelpContentsUrl());
}

bool HelpWindow::showTopic(const QString& title) {
  const HelpTopic* topic = FindHelpTopic(title);
  // An unknown title still gives the reader a page, the contents; the result tells the caller that
  // the topic was not found.
  openUrl(topic ? topic->url : HelpContentsUrl());
  return topic != nullptr;
}

QString HelpWindow::currentTitle() const {
  return pageView_->documentTitle();
}

void HelpWindow::openUrl(const QUrl& url) {
  // Asking again for the page on display must not pile up copies of it in the Back history.
  if (pageView_->source() != url) pageView_->setSource(url);
}

void HelpWindow::selectListedTopic(const QUrl& url) {
  const QSignalBlocker quiet(topicsList_);
  // The old selection goes first, so a page without an item in the list, such as the contents,
  // leaves nothing selected.
  topicsList_->clearSelection();
  for (int i = 0; i < topicsList_->count(); ++i) {
    QListWidgetItem* item = topicsList_->item(i);
    if (item->data(Qt::UserRole).toUrl() == url) {
      topicsList_->setCurrentItem(item);
      break;
    }
  }
}

void HelpWindow::onTxtHelpSearchTextChanged(const QString& text) {
  const QString wanted = text.simplified();
  for (int i = 0; i < topicsList_->count(); ++i) {
    QListWidgetItem* item = topicsList_->item(i);
    // The typed words must stand together in the title: "file  access" becomes "file access" and
    // keeps "Data File Access Error", while "access data" hides it. An empty field is contained in
    // every title and shows the whole list again.
    item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
  }
}

void HelpWindow::onTxtHelpSearchReturnPressed() {
  for (int i = 0; i < topicsList_->count(); ++i) {
    QListWidgetItem* item = topicsList_->item(i);
    // Opens the first topic the filter has left, in title order; when all are hidden, Return does
    // nothing.
    if (!item->isHidden()) {
      onLstHelpTopicsOpened(item);
      return;
    }
  }
}

void HelpWindow::onLstHelpTopicsOpened(QListWidgetItem* item) {
  if (item) openUrl(item->data(Qt::UserRole).toUrl());
}

void HelpWindow::onTxtHelpSourceChanged(const QUrl& url) {
  // Does not call openUrl, so following the browser cannot start another page load.
  selectListedTopic(url);
}

void HelpWindow::onCmdHelpBackClicked() {
  pageView_->backward();
}

void HelpWindow::onCmdHelpContentsClicked() {
  showContents();
}

}  // namespace qb
