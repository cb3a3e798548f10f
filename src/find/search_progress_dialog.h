#pragma once
// frmSearching, the "Searching" window: when it is activated it performs one
// search for frmSearch over the open diary, counting the matches as it goes,
// hands the matches back and closes itself.

#include <QDialog>
#include <memory>

#include "platform/qt/dialog_runner.h"
#include "platform/qt/progress_gauge.h"
#include "ui/context.h"

class QLabel;
class QProgressBar;

namespace qb {

class SearchDialog;

class SearchingDialog : public QDialog, public Activatable {
 public:
  SearchingDialog(AppContext& ctx, SearchDialog& search, QWidget* parent = nullptr);
  void activate() override;

  // Turns the From and To dates into the search range (0 = none found).
  // False after a failure, which has been handed to frmSearch.
  bool FindFromTo();

 private:
  void finish();

  AppContext& ctx_;
  SearchDialog& search_;
  QLabel* searchingLabel_ = nullptr;
  QLabel* matchesFoundLabel_ = nullptr;
  QLabel* matchCountLabel_ = nullptr;
  QProgressBar* searchingGaugeBar_ = nullptr;
  std::unique_ptr<ProgressGauge> searchingGauge_;
  bool done_ = false;
};

}  // namespace qb
