#pragma once
// frmImportJournal: a journal kept in another program brought into the open
// diary. The form and the file or folder are chosen (the standard dialog),
// a preview tells what was found and what will not fit, then the days go
// in through Import Entries' own merge (its window shows the gauge, the
// refusal past 9999 entries and the lost entries) and the starred days get
// their bookmarks.

#include <QDialog>
#include <string>

#include "data/journal.h"
#include "data/journal_days.h"
#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace qb {

class JournalImportDialog : public QDialog, public Activatable {
 public:
  explicit JournalImportDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~JournalImportDialog() override;

  // The first form chosen, no journal yet, focus on the form list.
  void activate() override;
  void reject() override;

  // Reads the journal at `path` in the chosen form and shows the preview;
  // what the chooser does once a file or folder is picked.
  void readJournalAt(const std::string& path);
  // The merge of what was read, then the bookmarks.
  void importJournal();

 private:
  void buildControls();
  void onCmdChooseClicked();
  void clearJournal();
  JournalFormat format() const;
  bool formatIsFolder() const;

  AppContext& ctx_;
  JournalDays days_;
  bool read_ = false;

  QLabel* formatLabel_ = nullptr;
  QComboBox* formatCombo_ = nullptr;
  QLabel* sourceLabel_ = nullptr;
  QLineEdit* sourceEdit_ = nullptr;
  QPushButton* chooseButton_ = nullptr;
  QLabel* previewLabel_ = nullptr;
  QLabel* leftOutLabel_ = nullptr;
  QListWidget* leftOutList_ = nullptr;
  QPushButton* importButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace qb
