/*
 * Loads, saves and erases the settings of the back-up at exit, all in the ArchiveBackUp group of
 * the user's QSettings. Key bytes are stored as hex text, and the folder passes between
 * file-system bytes and a QString. Loading checks what it reads, so a damaged or partial group
 * gives a back-up that is off rather than one without a usable key or folder.
 */
#include "ui/archive_backup_setting.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <algorithm>

#include "ui/user_settings.h"

namespace qb {

namespace {

constexpr char kOn[] = "ArchiveBackUp/On";
constexpr char kFolder[] = "ArchiveBackUp/Folder";
constexpr char kKeep[] = "ArchiveBackUp/Keep";
constexpr char kPublicKey[] = "ArchiveBackUp/PublicKey";
constexpr char kLockedKey[] = "ArchiveBackUp/LockedSecretKey";

QString Hex(const std::string& bytes) {
  return QString::fromLatin1(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toHex());
}

std::string FromHex(const QString& text) {
  const QByteArray b = QByteArray::fromHex(text.toLatin1());
  return std::string(b.constData(), static_cast<size_t>(b.size()));
}

}  // namespace

ArchiveBackUpSetting RememberedArchiveBackUp() {
  QSettings settings = UserSettings();
  ArchiveBackUpSetting s;
  s.folder = QFile::encodeName(settings.value(QString::fromLatin1(kFolder)).toString()).toStdString();
  // A missing count takes the default; 0, a negative number or text that is no number (toInt then
  // gives 0) becomes 1.
  s.keep = std::clamp(settings.value(QString::fromLatin1(kKeep), kDefaultBackUpsKept).toInt(), 1,
                      kMostBackUpsKept);
  const std::string public_key = FromHex(settings.value(QString::fromLatin1(kPublicKey)).toString());
  const std::string locked = FromHex(settings.value(QString::fromLatin1(kLockedKey)).toString());
  const Result<LockedSecretKey> kept = DecodeLockedSecretKey(locked);
  // The length check also keeps the copy below within the key's array. If either half fails,
  // has_key stays false and s.key keeps its defaults.
  s.has_key = public_key.size() == s.key.public_key.size() && kept.ok();
  if (s.has_key) s.key.locked = *kept;
  if (s.has_key) std::copy(public_key.begin(), public_key.end(), s.key.public_key.begin());
  s.on = settings.value(QString::fromLatin1(kOn), false).toBool() && s.has_key && !s.folder.empty();
  return s;
}

void RememberArchiveBackUp(const ArchiveBackUpSetting& s) {
  QSettings settings = UserSettings();
  settings.setValue(QString::fromLatin1(kOn), s.on);
  settings.setValue(QString::fromLatin1(kFolder), QFile::decodeName(QByteArray::fromStdString(s.folder)));
  settings.setValue(QString::fromLatin1(kKeep), s.keep);
  // Without a key here, the key entries saved earlier stay as they are; ForgetArchiveBackUp is
  // what removes them.
  if (s.has_key) {
    settings.setValue(QString::fromLatin1(kPublicKey),
                      Hex(std::string(s.key.public_key.begin(), s.key.public_key.end())));
    settings.setValue(QString::fromLatin1(kLockedKey), Hex(EncodeLockedSecretKey(s.key.locked)));
  }
  settings.sync();
}

void ForgetArchiveBackUp() {
  QSettings settings = UserSettings();
  settings.remove(QStringLiteral("ArchiveBackUp"));
  settings.sync();
}

}  // namespace qb
