#include "ui/language_setting.h"

#include "platform/qt/language.h"
#include "ui/user_settings.h"

namespace qb {

namespace {
const QString kLanguageKey = QStringLiteral("Interface/Language");
}  // namespace

QString LanguageChoice() {
  const QString tag = UserSettings().value(kLanguageKey).toString();
  return KnownLanguages().contains(tag) ? tag : QString();
}

bool KeepLanguageChoice(const QString& tag) {
  QSettings settings = UserSettings();
  if (tag.isEmpty())
    settings.remove(kLanguageKey);
  else
    settings.setValue(kLanguageKey, tag);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace qb
