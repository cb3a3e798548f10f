#pragma once
// frmSearch, the memory search: a word or phrase looked for in every entry or
// in a date range (frmSearching does the search), the dates of the matches
// listed in record order, the selected one's text shown with the search text
// marked, and print ticks per match, printed by "Done".

#include <QDialog>
#include <array>
#include <string>
#include <vector>

#include "data/search_engine.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/progress_gauge.h"
#include "ui/context.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace qb {

// What the two search windows share; fresh for every showing of frmSearch.
struct SearchState {
  std::vector<SearchMatch> matches;            // the match table, slot 1 first
  std::array<int, kSearchMatchLimit> marks{};  // 1 = ticked for printing
  int first_record = 0, last_record = 0;       // the range to examine
  std::string from_date, to_date;              // "mm-dd-yyyy", From not after To
};

class SearchDialog : public QDialog, public Activatable {
 public:
  explicit SearchDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~SearchDialog() override;
  void activate() override;

  // Checks the search text, clears the ticks and runs one search. The name
  // is the one Enter in the search box and "Search Now" share in the
  // window's steps; it goes to no entry.
  void GotoSearchNow();

  // For frmSearching.
  SearchState& search() { return search_; }
  bool searchesFromTo() const;
  std::string searchText() const;  // as typed, Windows-1252
  void clearResults();
  // Lists the matches and selects the first, which shows its entry.
  void showResults();
  void focusSearchText();
  void focusSearchFrom();
  // A diary-file failure ends the search window: it closes and the failure
  // is reported (which closes the diary).
  void failWith(int code);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  void applyEntryFont();
  bool tryMemory();
  void setDateBoxesForAll();
  void onOptSearchAllClicked();
  void onOptSearchFromToClicked();
  void normaliseDateBox(QLineEdit* box);
  void onCmdSearchNowClicked();
  void onCmdSearchCancelClicked();
  void onChkPrintClicked();
  void onCmdClearAllClicked();
  // Ticks in the list the dates marked for printing.
  void showMarks();
  void onMatchSelected(int row);
  void showEntryText(const std::string& text);

  AppContext& ctx_;
  SearchState search_;
  int initialised_ = 0;
  bool failed_ = false;

  QLabel* Label1_ = nullptr;
  QLineEdit* searchTextEdit_ = nullptr;
  QPushButton* searchNowButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QRadioButton* allEntriesOption_ = nullptr;
  QRadioButton* dateRangeOption_ = nullptr;
  QLineEdit* searchFromEdit_ = nullptr;
  QLabel* searchToLabel_ = nullptr;
  QLineEdit* searchToEdit_ = nullptr;
  QLabel* matchDatesLabel_ = nullptr;
  QListWidget* matchDatesList_ = nullptr;
  QLabel* entryLabel_ = nullptr;
  QTextEdit* entryView_ = nullptr;
  QCheckBox* printMatchesCheckBox_ = nullptr;
  QPushButton* clearAllButton_ = nullptr;
  QProgressBar* searchGaugeBar_ = nullptr;
  QLabel* searchGaugeLabel_ = nullptr;
  QFrame* Shape1_ = nullptr;
  std::unique_ptr<ProgressGauge> searchGauge_;
};

// Where the search text occurs in an entry text (positions and lengths in
// the text's characters), case-blind as the search is. Occurrences do not
// overlap; none for an empty search text.
std::vector<std::pair<int, int>> SearchTextOccurrences(const std::string& text, const std::string& search);

}  // namespace qb
