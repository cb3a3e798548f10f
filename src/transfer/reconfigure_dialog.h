#pragma once
// frmReconfigure: measures the open diary's longest record, shows the
// current words setting and the range allowed, takes the new setting and
// hands it to frmReconfiguring, which rewrites the diary file.

#include <QDialog>
#include <memory>

#include "platform/qt/dialog_runner.h"
#include "platform/qt/progress_gauge.h"
#include "ui/context.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QProgressBar;

namespace qb {

// The setting typed: the number at the start of the text, its whole part;
// 0 when there is none. A fraction is dropped, so the record length written
// always agrees with the setting recorded.
int TypedWords(const std::string& text);

class ReconfigureDialog : public QDialog, public Activatable {
  Q_OBJECT

 public:
  explicit ReconfigureDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~ReconfigureDialog() override;

  // The measuring pass; closes the dialog itself when the diary cannot be
  // read or cannot be reconfigured.
  void activate() override;
  void reject() override;

  int MinimumWords = kMinWords;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void onCmdReconfigureClicked();

  AppContext& ctx_;
  QGroupBox* reconfigureWaitPanel_ = nullptr;
  QProgressBar* waitGaugeBar_ = nullptr;
  QLabel* reconfigureWaitLabel_ = nullptr;
  QLabel* currentSettingLabel_ = nullptr;
  QLabel* newMaxWordsLabel_ = nullptr;
  QLineEdit* maxWordsEdit_ = nullptr;
  QLabel* allowedRangeLabel_ = nullptr;
  QPushButton* reconfigureButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  std::unique_ptr<ProgressGauge> gauge_;
};

// frmReconfiguring: the rewrite with the new setting, done when the window
// is activated; it then closes itself and reports.
class ReconfiguringDialog : public QDialog, public Activatable {
  Q_OBJECT

 public:
  ReconfiguringDialog(AppContext& ctx, int new_words, QWidget* parent = nullptr);
  ~ReconfiguringDialog() override;

  void activate() override;
  // The work runs to its end; there is nothing to cancel.
  void reject() override {}

 private:
  AppContext& ctx_;
  int new_words_;
  QProgressBar* reconfiguringGaugeBar_ = nullptr;
  QLabel* reconfiguringLabel_ = nullptr;
  std::unique_ptr<ProgressGauge> gauge_;
};

}  // namespace qb
