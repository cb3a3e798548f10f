#pragma once
// The open-diary dialog frmOpenFile: lists the owners of every diary and opens
// the chosen one, behind its password when it has one. With a single diary it
// makes the choice itself as soon as it is shown. When it closes without
// having opened a diary, the diary that was open before is shown again.

#include <QDialog>
#include <string>

#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qb {

class OpenFileDialog : public QDialog, public Activatable {
 public:
  explicit OpenFileDialog(AppContext& ctx, QWidget* parent = nullptr);

  // Validates the chosen line and opens its diary (OK, double click, Enter).
  // The steps of the open-diary flow call it by this name, past tense and
  // all: it runs once the person has chosen.
  void ChoseFile();
  // Opens CurrentDiary and closes the dialog.
  void OKToOpen();

  void activate() override;
  void done(int r) override;

  // 1 once this dialog has opened a diary (even one that then failed to read).
  int openedByDialog() const { return openedByDialog_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What was open when the dialog was loaded, put back when it closes unused.
  struct Remembered {
    int CurrentDiary = 0;
    int EntryCount = 0;
    int BookmarkCount = 0;
    int RecordNumber = 0;
    std::string EntryText;
  };

  void buildControls();
  void fillList();
  void placeControls();
  // Width of the list that shows its longest owner name whole, in twips.
  int widestLineTwips() const;
  void onCmdOpenFileOKClicked() { ChoseFile(); }
  void onCmdCancelClicked() { reject(); }
  // Whether the diary file of CurrentDiary is in the installation directory
  // under exactly its stored name; a drive failure is reported and counts as no.
  bool diaryFilePresent(bool* drive_failed);
  void restoreRemembered();
  void repaintMain();

  AppContext& ctx_;
  Remembered remembered_;
  int openedByDialog_ = 0;
  int singleDiaryHandled_ = 0;
  bool closed_ = false;
  QLabel* instructionsLabel_ = nullptr;
  QListWidget* openDiaryList_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace qb
