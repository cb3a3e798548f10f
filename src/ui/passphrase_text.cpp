#include "ui/passphrase_text.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"

namespace qb {

QLineEdit* MakePassphraseBox(QWidget* parent, const char* name) {
  auto* box = new QLineEdit(parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setEchoMode(QLineEdit::Password);
  box->setDragEnabled(false);
  box->setContextMenuPolicy(Qt::NoContextMenu);
  box->setMaxLength(1024);
  return box;
}

std::string PassphraseOf(const QLineEdit* box) {
  QByteArray utf8 = box->text().toUtf8();
  std::string out(utf8.constData(), static_cast<size_t>(utf8.size()));
  sodium_memzero(utf8.data(), static_cast<size_t>(utf8.size()));
  return out;
}

void ClearPassphraseBox(QLineEdit* box) {
  if (box == nullptr || box->text().isEmpty()) return;
  box->setText(QString(box->text().size(), QLatin1Char(' ')));
  box->clear();
}

std::string PathFromQString(const QString& path) {
  return QFile::encodeName(QDir::fromNativeSeparators(path)).toStdString();
}

std::string ShownPath(const std::string& path) {
  return FromQString(QDir::toNativeSeparators(QFile::decodeName(QByteArray::fromStdString(path))));
}

void ForgetPassphrase(std::string& passphrase) {
  sodium_memzero(passphrase.data(), passphrase.size());
  passphrase.clear();
}

}  // namespace qb
