#include "admin/drive_folder_box.h"

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "ui/drive_folders.h"
#include "ui/drive_messages.h"

namespace qb {

DriveFolderBox::DriveFolderBox(AppContext& ctx, QWidget* parent)
    : QGroupBox(Translated(drivemsg::kDrivesFrame), parent), ctx_(ctx) {
  setObjectName(QStringLiteral("fraDrives"));
  auto* grid = new QGridLayout(this);
  auto field = [this](const char* name, QPushButton* button) {
    auto* f = new QLineEdit(this);
    f->setObjectName(QString::fromLatin1(name));
    f->setReadOnly(true);
    // The path is what a screen reader should say after the drive's name.
    f->setAccessibleName(button->text().remove(QLatin1Char('&')).remove(QStringLiteral("...")));
    return f;
  };
  cmdDriveA_ = MakeNonDefaultButton(this, "cmdDriveA", drivemsg::kDriveAButton);
  cmdDriveB_ = MakeNonDefaultButton(this, "cmdDriveB", drivemsg::kDriveBButton);
  txtDriveA_ = field("txtDriveA", cmdDriveA_);
  txtDriveB_ = field("txtDriveB", cmdDriveB_);
  grid->addWidget(cmdDriveA_, 0, 0);
  grid->addWidget(txtDriveA_, 0, 1);
  grid->addWidget(cmdDriveB_, 1, 0);
  grid->addWidget(txtDriveB_, 1, 1);
  grid->setColumnStretch(1, 1);
  // The folders are read, never typed: Tab goes from button to button.
  txtDriveA_->setFocusPolicy(Qt::ClickFocus);
  txtDriveB_->setFocusPolicy(Qt::ClickFocus);
  connect(cmdDriveA_, &QPushButton::clicked, this, [this] { choose('A'); });
  connect(cmdDriveB_, &QPushButton::clicked, this, [this] { choose('B'); });
  setTabOrder(cmdDriveA_, cmdDriveB_);
  showFolder('A');
  showFolder('B');
}

void DriveFolderBox::showFolder(char letter) {
  QLineEdit* field = letter == 'A' ? txtDriveA_ : txtDriveB_;
  QPushButton* button = letter == 'A' ? cmdDriveA_ : cmdDriveB_;
  const std::string folder = ctx_.drives.Folder(letter);
  const bool given = ctx_.drives.IsGiven(letter);
  QString shown = QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(folder)));
  if (given) shown += ToQString(letter == 'A' ? drivemsg::kGivenA : drivemsg::kGivenB);
  field->setText(shown);
  field->setPlaceholderText(Translated(drivemsg::kNotSet));
  field->setCursorPosition(0);
  button->setEnabled(!given);
}

void DriveFolderBox::choose(char letter) {
  ChooseDriveFolder(ctx_, letter, window());
  showFolder(letter);
  (letter == 'A' ? cmdDriveA_ : cmdDriveB_)->setFocus(Qt::OtherFocusReason);
}

}  // namespace qb
