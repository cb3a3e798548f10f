#pragma once
// frmRemoveDiary: takes the open diary out of the registry. Its diary file
// stays where it is, so Reinstate can register it again later. A removal is
// written to the registry file or not made at all.

#include <QDialog>

#include "ui/context.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class RemoveDiaryDialog : public QDialog {
 public:
  explicit RemoveDiaryDialog(AppContext& ctx, QWidget* parent = nullptr);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void buildControls();
  void placeControls();
  void fitNameLabel();
  QLabel* addLabel(const char* name, const QString& text);
  void onTxtRemovePasswordChanged();
  void onCmdRemoveOKClicked();
  void onCmdRemoveCancelClicked();
  // Takes the row out and rewrites the registry; false (with everything in
  // memory as it was) when the registry could not be written.
  bool removeCurrentRow();
  bool typedSomething() const;
  const RegistryRow* currentRow() const;

  AppContext& ctx_;
  QLabel* instructionsLabel_ = nullptr;
  QLabel* warningLabel_ = nullptr;
  QLabel* nameLabel_ = nullptr;
  QLabel* verifyLabel_ = nullptr;
  QLabel* cancelNoteLabel_ = nullptr;
  QLineEdit* passwordEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace qb
