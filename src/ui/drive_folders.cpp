#include "ui/drive_folders.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QScopeGuard>
#include <filesystem>
#include <system_error>

#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "ui/drive_messages.h"
#include "ui/user_settings.h"

namespace qb {

namespace {

QString SettingsKey(char letter) {
  return QStringLiteral("Drives/") + QLatin1Char(letter);
}

// Keeps the folder for the next start; false with the settings file's name
// when that cannot be written.
bool Remember(char letter, const std::string& folder, QString* file) {
  QSettings settings = UserSettings();
  settings.setValue(SettingsKey(letter), QFile::decodeName(QByteArray::fromStdString(folder)));
  settings.sync();
  *file = settings.fileName();
  return settings.status() == QSettings::NoError;
}

// Shown in a message: the path as the user sees it, in the message's bytes.
std::string Shown(const std::string& path) {
  return FromQString(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path))));
}

}  // namespace

void TakeRememberedDriveFolders(Drives& drives) {
  for (const char letter : {'A', 'B'}) {
    const std::string folder = RememberedDriveFolder(letter);
    if (!folder.empty()) drives.SetChosenDrive(letter, folder);
  }
}

std::string RememberedDriveFolder(char letter) {
  const QSettings settings = UserSettings();
  return QFile::encodeName(settings.value(SettingsKey(letter)).toString()).toStdString();
}

void ForgetRememberedDriveFolders() {
  QSettings settings = UserSettings();
  settings.remove(QStringLiteral("Drives"));
  settings.sync();
}

bool ChooseDriveFolder(AppContext& ctx, char letter, QWidget* parent) {
  // The window the chooser covered is the user's again, however it closed.
  const auto back = qScopeGuard([parent] {
    if (!parent) return;
    parent->window()->activateWindow();
    QApplication::setActiveWindow(parent->window());
  });
  const std::string current = ctx.drives.Folder(letter);
  QString start = current.empty() ? QDir::homePath() : QFile::decodeName(QByteArray::fromStdString(current));
  for (;;) {
    QFileDialog chooser(parent, Translated(ui::msg::ChooserTitle(letter)), start);
    chooser.setObjectName(QString::fromLatin1(kDriveFolderChooser));
    chooser.setFileMode(QFileDialog::Directory);
    chooser.setOption(QFileDialog::ShowDirsOnly, true);
    if (ctx.runner.run(chooser) != QDialog::Accepted || chooser.selectedFiles().isEmpty()) return false;
    const QString picked = chooser.selectedFiles().front();
    const std::string folder = QFile::encodeName(picked).toStdString();
    std::error_code ec;
    // Gone since it was picked: nothing to refuse, the chooser asks again.
    if (!std::filesystem::is_directory(folder, ec)) continue;
    // The drives judge the folder as they judge it before every use, so a
    // folder taken here is one they will not refuse.
    Drives probe = ctx.drives;
    probe.SetDrive(letter, folder);
    std::string root;
    if (probe.Root(letter, &root).ok()) {
      ctx.drives.SetChosenDrive(letter, folder);
      QString file;
      if (!Remember(letter, folder, &file))
        ctx.messages().show(ui::msg::FolderNotKept(letter, Shown(folder), FromQString(file)));
      return true;
    }
    const bool is_it = std::filesystem::equivalent(folder, ctx.state.AppPath, ec);
    ctx.messages().show(ui::msg::FolderRefused(letter, Shown(folder), Shown(ctx.state.AppPath), is_it));
    start = picked;
  }
}

bool DriveFolderReady(AppContext& ctx, char letter, QWidget* parent) {
  if (!ctx.drives.Folder(letter).empty()) return true;
  return ChooseDriveFolder(ctx, letter, parent);
}

}  // namespace qb
