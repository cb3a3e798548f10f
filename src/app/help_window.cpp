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
  static const bool registered = [] {
    Q_INIT_RESOURCE(help);
    return true;
  }();
  (void)registered;
}

namespace qb {
namespace {

const char kHelpDir[] = ":/help";
const char kContentsFile[] = "contents.html";

// Wordings that our messages use for a topic besides its title.
struct Alias {
  const char* wording;
  const char* title;
};
const Alias kAliases[] = {
    {"Data Access File Error", "Data File Access Error"},  // the import's disk error
};

QUrl PageUrl(const QString& file) {
  return QUrl(QStringLiteral("qrc:/help/") + file);
}

QString PageTitle(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QTextDocument doc;
  doc.setHtml(QString::fromUtf8(f.readAll()));
  return doc.metaInformation(QTextDocument::DocumentTitle).trimmed();
}

// Capitals, quotes and runs of spaces do not tell topics apart.
QString Normalised(const QString& title) {
  QString s = title.toLower();
  s.remove(QLatin1Char('\'')).remove(QLatin1Char('"'));
  return s.simplified();
}

std::vector<HelpTopic> ReadTopics() {
  RegisterHelpResource();
  std::vector<HelpTopic> topics;
  const QDir dir(QString::fromLatin1(kHelpDir));
  for (const QString& file : dir.entryList({QStringLiteral("*.html")}, QDir::Files)) {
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
  static const std::vector<HelpTopic> topics = ReadTopics();
  return topics;
}

const HelpTopic* FindHelpTopic(const QString& title) {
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
  buildControls();
  fillTopicList();
  resize(900, 600);
  showContents();
}

void HelpWindow::buildControls() {
  lblHelpSearch_ = MakeLabel(this, "lblHelpSearch", QB_TR_NOOP("Quillbook", "&Find a topic:"));
  txtHelpSearch_ = new QLineEdit(this);
  txtHelpSearch_->setObjectName(QStringLiteral("txtHelpSearch"));
  txtHelpSearch_->setClearButtonEnabled(true);
  LabelFor(lblHelpSearch_, txtHelpSearch_);
  lstHelpTopics_ = new QListWidget(this);
  lstHelpTopics_->setObjectName(QStringLiteral("lstHelpTopics"));
  txtHelp_ = new QTextBrowser(this);
  txtHelp_->setObjectName(QStringLiteral("txtHelp"));
  NameField(lstHelpTopics_, Translated(QB_TR_NOOP("Quillbook", "Topics")));
  NameField(txtHelp_, Translated(QB_TR_NOOP("Quillbook", "Help page")));
  txtHelp_->setOpenExternalLinks(false);
  cmdHelpBack_ = MakeNonDefaultButton(this, "cmdHelpBack", QB_TR_NOOP("Quillbook", "&Back"));
  cmdHelpBack_->setEnabled(false);
  cmdHelpContents_ = MakeNonDefaultButton(this, "cmdHelpContents", QB_TR_NOOP("Quillbook", "&Contents"));
  cmdHelpClose_ = MakeNonDefaultButton(this, "cmdHelpClose", QB_TR_NOOP("Quillbook", "C&lose"));

  auto* finder = new QVBoxLayout;
  finder->addWidget(lblHelpSearch_);
  finder->addWidget(txtHelpSearch_);
  finder->addWidget(lstHelpTopics_, 1);
  auto* panes = new QHBoxLayout;
  panes->addLayout(finder, 1);
  panes->addWidget(txtHelp_, 3);
  // The pages are written in English only, for now.
  lblHelpLanguage_ =
      MakeLabel(this, "lblHelpLanguage", QB_TR_NOOP("Quillbook", "The help pages are in English."));
  lblHelpLanguage_->setVisible(LanguageInUse() != QLatin1String("en"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(cmdHelpBack_);
  buttons->addWidget(cmdHelpContents_);
  buttons->addSpacing(12);
  buttons->addWidget(lblHelpLanguage_);
  buttons->addStretch(1);
  buttons->addWidget(cmdHelpClose_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(panes, 1);
  layout->addLayout(buttons);

  connect(txtHelpSearch_, &QLineEdit::textChanged, this, &HelpWindow::onTxtHelpSearchTextChanged);
  connect(txtHelpSearch_, &QLineEdit::returnPressed, this, &HelpWindow::onTxtHelpSearchReturnPressed);
  connect(lstHelpTopics_, &QListWidget::itemClicked, this, &HelpWindow::onLstHelpTopicsOpened);
  connect(lstHelpTopics_, &QListWidget::itemActivated, this, &HelpWindow::onLstHelpTopicsOpened);
  connect(txtHelp_, &QTextBrowser::sourceChanged, this, &HelpWindow::onTxtHelpSourceChanged);
  connect(txtHelp_, &QTextBrowser::backwardAvailable, cmdHelpBack_, &QPushButton::setEnabled);
  connect(cmdHelpBack_, &QPushButton::clicked, this, &HelpWindow::onCmdHelpBackClicked);
  connect(cmdHelpContents_, &QPushButton::clicked, this, &HelpWindow::onCmdHelpContentsClicked);
  connect(cmdHelpClose_, &QPushButton::clicked, this, &QDialog::close);
}

void HelpWindow::fillTopicList() {
  for (const HelpTopic& t : HelpTopics()) {
    auto* item = new QListWidgetItem(t.title, lstHelpTopics_);
    item->setData(Qt::UserRole, t.url);
  }
  // Every title readable without scrolling sideways.
  lstHelpTopics_->setMinimumWidth(lstHelpTopics_->sizeHintForColumn(0) + 2 * lstHelpTopics_->frameWidth() +
                                  lstHelpTopics_->verticalScrollBar()->sizeHint().width());
}

void HelpWindow::showContents() {
  openUrl(HelpContentsUrl());
}

bool HelpWindow::showTopic(const QString& title) {
  const HelpTopic* topic = FindHelpTopic(title);
  openUrl(topic ? topic->url : HelpContentsUrl());
  return topic != nullptr;
}

QString HelpWindow::currentTitle() const {
  return txtHelp_->documentTitle();
}

void HelpWindow::openUrl(const QUrl& url) {
  // Asking again for the page on display must not pile up copies of it in the Back history.
  if (txtHelp_->source() != url) txtHelp_->setSource(url);
}

void HelpWindow::selectListedTopic(const QUrl& url) {
  const QSignalBlocker quiet(lstHelpTopics_);
  lstHelpTopics_->clearSelection();
  for (int i = 0; i < lstHelpTopics_->count(); ++i) {
    QListWidgetItem* item = lstHelpTopics_->item(i);
    if (item->data(Qt::UserRole).toUrl() == url) {
      lstHelpTopics_->setCurrentItem(item);
      break;
    }
  }
}

void HelpWindow::onTxtHelpSearchTextChanged(const QString& text) {
  const QString wanted = text.simplified();
  for (int i = 0; i < lstHelpTopics_->count(); ++i) {
    QListWidgetItem* item = lstHelpTopics_->item(i);
    item->setHidden(!item->text().contains(wanted, Qt::CaseInsensitive));
  }
}

void HelpWindow::onTxtHelpSearchReturnPressed() {
  for (int i = 0; i < lstHelpTopics_->count(); ++i) {
    QListWidgetItem* item = lstHelpTopics_->item(i);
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
  selectListedTopic(url);
}

void HelpWindow::onCmdHelpBackClicked() {
  txtHelp_->backward();
}

void HelpWindow::onCmdHelpContentsClicked() {
  showContents();
}

}  // namespace qb
