/*
 * Keeps one language tag under one settings key; a tag is checked against KnownLanguages() when it
 * is read, not when it is stored.
 */
#include "ui/language_setting.h"

#include "platform/qt/language.h"
#include "ui/user_settings.h"

namespace qb {

namespace {
const QString kInterfaceLanguageKey = QStringLiteral("Interface/Language");
}  // namespace

QString LanguageChoice() {
  const QString tag = UserSettings().value(kInterfaceLanguageKey).toString();
  return KnownLanguages().contains(tag) ? tag : QString();
}

bool KeepLanguageChoice(const QString& tag) {
  QSettings settings = UserSettings();
  if (tag.isEmpty())
    settings.remove(kInterfaceLanguageKey);
  else
    settings.setValue(kInterfaceLanguageKey, tag);
  // Written out now, so that status() can tell of a failed write.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace qb
