#pragma once
// frmExport: copies the open diary's entries of a date range, unscrambled,
// to the transfer file "TempFile.mrg" in the root of drive A or B, after
// emptying that root. The diary itself is only read.

#include <QDialog>
#include <memory>

#include "platform/date.h"
#include "platform/qt/dialog_runner.h"
#include "platform/qt/progress_gauge.h"
#include "ui/context.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QProgressBar;

namespace qb {

class ExportDialog : public QDialog, public Activatable {
  Q_OBJECT

 public:
  explicit ExportDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~ExportDialog() override;

  // Drive "A" chosen, focus in the From box.
  void activate() override;
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  // A box holding a valid date shows it as mm-dd-yyyy.
  void tidyDate(QLineEdit* box);
  void onCmdExportOKClicked();
  void onCmdExportCancelClicked();
  void runExport(char drive, const Date& from, const Date& to);

  AppContext& ctx_;
  QLabel* promptLabel_ = nullptr;
  QLabel* exportFromLabel_ = nullptr;
  QLineEdit* exportFromEdit_ = nullptr;
  QLabel* exportToLabel_ = nullptr;
  QLineEdit* exportToEdit_ = nullptr;
  QLabel* driveLabel_ = nullptr;
  QComboBox* driveCombo_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  QGroupBox* exportWaitPanel_ = nullptr;
  QProgressBar* exportGauge_ = nullptr;
  QLabel* exportWaitLabel_ = nullptr;
  QLabel* exportedCountLabel_ = nullptr;
  QLabel* exportedLabel_ = nullptr;
  std::unique_ptr<ProgressGauge> gauge_;
};

}  // namespace qb
