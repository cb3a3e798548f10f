/*
 * Makes, compares, reads out and wipes passphrase boxes, and turns paths between Qt text and file
 * system bytes. PassphraseOf hands its caller a copy in a std::string, which ForgetPassphrase can
 * later wipe in place.
 */
#include "ui/passphrase_text.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>

#include "platform/message_service.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "ui/next_field.h"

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

bool NewPassphraseTyped(MessageService& messages, QLineEdit* first, QLineEdit* again, const Message& none,
                        const Message& differ) {
  // Tested before the comparison, as two empty boxes are equal and would otherwise pass.
  if (first->text().isEmpty()) {
    messages.show(none);
    first->setFocus();
    return false;
  }
  if (first->text() != again->text()) {
    messages.show(differ);
    ClearPassphraseBox(first);
    ClearPassphraseBox(again);
    first->setFocus();
    return false;
  }
  return true;
}

bool PassphrasePairEnter(QObject* watched, QEvent* event, QLineEdit* first, QLineEdit* again,
                         const std::function<void()>& ok) {
  if (!IsEnterKey(event) || (watched != first && watched != again)) return false;
  // MoveToNextField goes by the tab order, so `again` gets the focus only when it is the next
  // usable control after `first`.
  if (watched == first)
    MoveToNextField(first);
  else
    ok();
  return true;
}

std::string PassphraseOf(const QLineEdit* box) {
  QByteArray utf8 = box->text().toUtf8();
  std::string out(utf8.constData(), static_cast<size_t>(utf8.size()));
  // The UTF-8 buffer is a further copy of the passphrase, wiped here before its memory is given
  // back.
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
  // The wipe comes before clear(), which sets the size to 0 and would leave no length to wipe by.
  sodium_memzero(passphrase.data(), passphrase.size());
  passphrase.clear();
}

}  // namespace qb
