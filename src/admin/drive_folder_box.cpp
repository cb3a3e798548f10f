#include "admin/drive_folder_box.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "ui/drive_folders.h"
#include "ui/drive_messages.h"

namespace qb {

namespace {

// A folder's field: the path cut in its middle to the field's width, so that
// both its start and its last folder (and where it was given) stay in sight,
// and whole in the tooltip and for a screen reader.
class PathField : public QLineEdit {
 public:
  explicit PathField(QWidget* parent) : QLineEdit(parent) {}

  void setPath(const QString& path) {
    path_ = path;
    setToolTip(path);
    setAccessibleDescription(path);
    fit();
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    QLineEdit::resizeEvent(e);
    fit();
  }
  void changeEvent(QEvent* e) override {
    QLineEdit::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) fit();
  }

 private:
  void fit() {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    // The line edit keeps a margin of 2 pixels at either side of its text.
    const int room = contents.width() - textMargins().left() - textMargins().right() - 2 * 2;
    setText(fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(room, 0)));
    setCursorPosition(0);
  }

  QString path_;
};

}  // namespace

DriveFolderBox::DriveFolderBox(AppContext& ctx, QWidget* parent)
    : QGroupBox(Translated(ui::msg::kDrivesFrame), parent), ctx_(ctx) {
  setObjectName(QStringLiteral("fraDrives"));
  auto* grid = new QGridLayout(this);
  auto field = [this](const char* name, QPushButton* button) {
    auto* f = new PathField(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setReadOnly(true);
    // The path is what a screen reader should say after the drive's name.
    f->setAccessibleName(button->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    return f;
  };
  driveAFolderButton_ = MakeNonDefaultButton(this, "cmdDriveA", ui::msg::kDriveAButton);
  driveBFolderButton_ = MakeNonDefaultButton(this, "cmdDriveB", ui::msg::kDriveBButton);
  driveAFolderEdit_ = field("txtDriveA", driveAFolderButton_);
  driveBFolderEdit_ = field("txtDriveB", driveBFolderButton_);
  grid->addWidget(driveAFolderButton_, 0, 0);
  grid->addWidget(driveAFolderEdit_, 0, 1);
  grid->addWidget(driveBFolderButton_, 1, 0);
  grid->addWidget(driveBFolderEdit_, 1, 1);
  grid->setColumnStretch(1, 1);
  // The folders are read, never typed: Tab goes from button to button.
  driveAFolderEdit_->setFocusPolicy(Qt::ClickFocus);
  driveBFolderEdit_->setFocusPolicy(Qt::ClickFocus);
  connect(driveAFolderButton_, &QPushButton::clicked, this, [this] { choose('A'); });
  connect(driveBFolderButton_, &QPushButton::clicked, this, [this] { choose('B'); });
  setTabOrder(driveAFolderButton_, driveBFolderButton_);
  showFolder('A');
  showFolder('B');
}

void DriveFolderBox::showFolder(char letter) {
  QLineEdit* field = letter == 'A' ? driveAFolderEdit_ : driveBFolderEdit_;
  QPushButton* button = letter == 'A' ? driveAFolderButton_ : driveBFolderButton_;
  const std::string folder = ctx_.drives.Folder(letter);
  const bool given = ctx_.drives.IsGiven(letter);
  QString shown = QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder)));
  if (given) shown += ToQString(letter == 'A' ? ui::msg::kGivenA : ui::msg::kGivenB);
  field->setPlaceholderText(Translated(ui::msg::kNotSet));
  static_cast<PathField*>(field)->setPath(shown);
  button->setEnabled(!given);
}

void DriveFolderBox::choose(char letter) {
  ChooseDriveFolder(ctx_, letter, window());
  showFolder(letter);
  (letter == 'A' ? driveAFolderButton_ : driveBFolderButton_)->setFocus(Qt::OtherFocusReason);
}

}  // namespace qb
