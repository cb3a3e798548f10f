#pragma once
// The program's help: its own HTML pages, kept in a Qt resource and shown in a
// modeless window, so the user can keep a topic open while following it in the
// program. The window opens at the contents; a list beside the page names every
// topic by title and narrows as the user types part of one.

#include <QDialog>
#include <QString>
#include <QUrl>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;

namespace qb {

struct HelpTopic {
  QString title;  // the page's <title>, which is also its heading
  QUrl url;       // qrc:/help/<page>.html
};

// The contents page.
QUrl HelpContentsUrl();
// Every page of the help except the contents, by title; read once from the resource.
const std::vector<HelpTopic>& HelpTopics();
// The topic a message points to. Messages quote titles loosely (other capitals,
// a stray quote, words in another order), so titles are compared without regard
// to case, quotes and spacing, and a few wordings of our messages are known by
// name. Null when no topic has that title.
const HelpTopic* FindHelpTopic(const QString& title);

class HelpWindow : public QDialog {
  Q_OBJECT

 public:
  explicit HelpWindow(QWidget* parent = nullptr);

  void showContents();
  // Opens the topic with this title; the contents, and false, when there is none.
  bool showTopic(const QString& title);
  // Title of the page on display.
  QString currentTitle() const;

 private:
  void buildControls();
  void fillTopicList();
  void openUrl(const QUrl& url);
  void selectListedTopic(const QUrl& url);

  void onTxtHelpSearchTextChanged(const QString& text);
  void onTxtHelpSearchReturnPressed();
  void onLstHelpTopicsOpened(QListWidgetItem* item);
  void onTxtHelpSourceChanged(const QUrl& url);
  void onCmdHelpBackClicked();
  void onCmdHelpContentsClicked();

  QLabel* topicSearchLabel_ = nullptr;
  // Says, in the language of the windows, that the pages are English; shown
  // only when the windows speak another language.
  QLabel* languageLabel_ = nullptr;
  QLineEdit* topicSearchEdit_ = nullptr;
  QListWidget* topicsList_ = nullptr;
  QTextBrowser* pageView_ = nullptr;
  QPushButton* backButton_ = nullptr;
  QPushButton* contentsButton_ = nullptr;
  QPushButton* closeButton_ = nullptr;
};

}  // namespace qb
