#include "qt/tool_language.h"

#include <QSettings>
#include <QTranslator>
#include <memory>

#include "platform/phrase.h"
#include "platform/qt/language.h"
#include "tell.h"

namespace qb::tool {
namespace {

// The program keeps the choice made in its Settings here (ui/language_setting
// and ui/user_settings): the same file and key, read the same way, so the
// tool follows the choice without a window library of its own
// (tests/ui/platform/language_choice_file_test.cpp holds the two together).
QString LanguageChoiceInSettings() {
  const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Quillbook"),
                           QStringLiteral("Quillbook"));
  return settings.value(QStringLiteral("Interface/Language")).toString();
}

std::unique_ptr<QTranslator>& Translation() {
  static std::unique_ptr<QTranslator> translation;
  return translation;
}

std::string LookUp(const char* source) {
  // QTranslator::translate gives an empty string for a text it has not.
  return Translation()->translate(kTextContext, source).toStdString();
}

}  // namespace

void SpeakTheUsersLanguage() {
  const QString language = PickLanguage(LanguageChoiceInSettings(), QLocale::system().uiLanguages());
  Translation() = LoadTranslation(language, TranslationDirectoriesFor(RunningProgramDirectory()));
  UseTemplateLookup(Translation() ? &LookUp : nullptr);
}

}  // namespace qb::tool
