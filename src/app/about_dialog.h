#pragma once
// The about box: the program's icon, name and version, "&OK" and "&Info".
// "&Info" leads on to the diary information view; the caller says how, through
// onInfo, which runs once the about box has closed.

#include <QDialog>
#include <QIcon>
#include <QPixmap>
#include <functional>

#include "ui/context.h"

class QLabel;
class QPushButton;

namespace qb {

// The program's icon, a quill across a closed book, drawn for any size.
QPixmap QuillbookPixmap(int size);
// The same icon in the sizes window frames ask for; the windows' icon.
QIcon QuillbookIcon();

class AboutDialog : public QDialog {
  Q_OBJECT

 public:
  // The result of a box closed by "&Info".
  static constexpr int kInfoChosen = 2;

  explicit AboutDialog(AppContext& ctx, QWidget* parent = nullptr);

  // Run by "&Info" after the box has closed; may show further modal windows.
  std::function<void()> onInfo;

 private:
  void buildControls();
  void onCmdAboutOKClicked();
  void onCmdAboutInfoClicked();

  AppContext& ctx_;
  QLabel* iconPicture_ = nullptr;
  QLabel* titleLabel_ = nullptr;
  QLabel* versionLabel_ = nullptr;
  QPushButton* okButton_ = nullptr;
  QPushButton* infoButton_ = nullptr;
};

}  // namespace qb
