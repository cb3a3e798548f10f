#pragma once
// frmBackUpPassphrase: the passphrase of the encrypted back-ups, typed twice.
// On OK the caller takes it once with takePassphrase(); the boxes are
// cleared then, and when the window closes.

#include <QDialog>
#include <string>

#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QLineEdit;
class QPushButton;

namespace qb {

class BackUpPassphraseDialog : public QDialog, public Activatable {
 public:
  explicit BackUpPassphraseDialog(AppContext& ctx, QWidget* parent = nullptr);
  ~BackUpPassphraseDialog() override;

  void activate() override;
  void reject() override;
  // The passphrase of an accepted window, as UTF-8; the caller wipes it.
  std::string takePassphrase();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void onCmdBackUpPassphraseOKClicked();

  AppContext& ctx_;
  QLineEdit* passphraseEdit_ = nullptr;
  QLineEdit* passphraseAgainEdit_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
  std::string taken_;
};

}  // namespace qb
