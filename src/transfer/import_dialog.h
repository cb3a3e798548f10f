#pragma once
// frmImport: merges the transfer file "TempFile.mrg" of drive A or B into the
// open diary, in date order, through "Merge.mrg", and lists the entries the
// diary's records cannot hold with the words setting that would.

#include <QDialog>
#include <memory>
#include <string>

#include "data/merge.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/progress_gauge.h"
#include "ui/context.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QProgressBar;
class QStackedLayout;

namespace qb {

class ImportDialog : public QDialog, public Activatable {
  Q_OBJECT

 public:
  explicit ImportDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~ImportDialog() override;

  // Drive "A" chosen, the open diary remembered, focus on the drive list.
  void activate() override;
  void reject() override;

  // The merge, then Duplicate and the closing reports.
  void ImportNow();
  // Makes the activation merge `transfer_path` at once, with no drive and no
  // space question: the journal import's transfer file, which it wrote in
  // the installation folder. A failure shows its message and closes.
  void mergeOnActivation(std::string transfer_path);
  // Whether the merge ran to its end, and what it did.
  bool merged() const { return merged_; }
  const MergeOutcome& outcome() const { return outcome_; }
  // The messages about duplicates and bookmarks, in their order. Named
  // Duplicate by the import's steps, which call it after every merge, though
  // it reports the bookmarks left out as well.
  void Duplicate();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void onCmdImportOKClicked();
  void showLostEntries();
  // Shows one face, the window as tall as that face needs.
  void showFace(QWidget* face);
  void closeDiaryUntilUnload();
  // Hides, repaints the main window, and reads the rebuilt diary again when
  // the import closed it.
  void unload(int result);

  AppContext& ctx_;
  int saved_row_ = 0;
  std::string transfer_path_;
  TransferHeader header_;
  MergeOutcome outcome_;
  std::string preset_transfer_;
  bool merged_ = false;

  QStackedLayout* pages_ = nullptr;
  QWidget* input_ = nullptr;
  QLabel* promptLabel_ = nullptr;
  QLabel* driveLabel_ = nullptr;
  QComboBox* driveCombo_ = nullptr;
  QLabel* clickOkLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QGroupBox* importingPanel_ = nullptr;
  QProgressBar* importGauge_ = nullptr;
  QLabel* importingWaitLabel_ = nullptr;
  QGroupBox* importLostPanel_ = nullptr;
  QLabel* lostLabel_ = nullptr;
  QLabel* lostEntriesBoxLabel_ = nullptr;
  QListWidget* lostEntriesList_ = nullptr;
  QLabel* reconfigureSettingLabel_ = nullptr;
  QLabel* reconfigureToLabel_ = nullptr;
  QLabel* lostEntriesLabel_ = nullptr;
  QPushButton* lostOkButton_ = nullptr;
  std::unique_ptr<ProgressGauge> gauge_;
};

}  // namespace qb
