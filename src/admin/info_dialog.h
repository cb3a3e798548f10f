#pragma once
// frmInfo: every registered diary with its owner, file, entry count, words
// setting and size, and the installation directory, so the user knows which
// files to copy when moving, backing up or reinstating diaries. Entries and
// sizes come from the diary files themselves. It changes nothing, except that
// a diary file that cannot be read is reported as every data-file failure is,
// which closes the open diary.

#include <QDialog>
#include <QMetaObject>
#include <array>

#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace qb {

class InfoDialog : public QDialog, public Activatable {
 public:
  explicit InfoDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~InfoDialog() override;

  // Reads every diary file and fills the five lists; on a failure the window
  // closes with nothing listed and the failure is reported.
  void activate() override;

 private:
  enum Column { kUsers, kDiary, kEntries, kMaxWords, kBytes, kColumns };

  void buildControls();
  void placeControls();
  QLabel* addLabel(const char* name, const QString& text, bool wrap, QWidget* parent = nullptr);
  bool fillLists();
  void onCmdOKClicked();

  AppContext& ctx_;
  QMetaObject::Connection focus_connection_;
  std::array<QListWidget*, kColumns> lists_{};
  std::array<QLabel*, kColumns> headings_{};
  // The upper heading row's words, over the last three columns.
  std::array<QLabel*, kColumns - kEntries> upper_headings_{};
  QLabel* titleLabel_ = nullptr;
  QLabel* title2Label_ = nullptr;
  QLabel* instructionsLabel_ = nullptr;
  QLabel* instructions2Label_ = nullptr;
  QLabel* asteriskNoteLabel_ = nullptr;
  QLabel* installedLabel_ = nullptr;
  QLabel* directoryLabel_ = nullptr;
  QLabel* clickOkLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
};

}  // namespace qb
