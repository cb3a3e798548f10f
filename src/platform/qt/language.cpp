/*
 * Turns a language tag into installed translators and a default QLocale; a tag outside
 * KnownLanguages ends up as English. UseLanguage holds the state: its two translator pointers, and
 * the tag in CurrentLanguage that LanguageInUse and NumberText read afterwards. These statics have
 * no lock, so switching and reading belong on one thread.
 */
#include "platform/qt/language.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

namespace qb {

namespace {

QString& CurrentLanguage() {
  static QString language = QStringLiteral("en");
  return language;
}

QLocale::Language LanguageOf(const QString& tag) {
  if (tag == QLatin1String("de")) return QLocale::German;
  if (tag == QLatin1String("fr")) return QLocale::French;
  return QLocale::English;
}

}  // namespace

QStringList KnownLanguages() {
  return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};
}

QString PickLanguage(const QString& choice, const QStringList& desktop) {
  if (KnownLanguages().contains(choice)) return choice;
  // The desktop's order decides: with "es-ES", "de-AT", "fr" the first yields "es", which is not
  // known, and the second yields "de", so "fr" is never looked at.
  for (const QString& ui : desktop) {
    // "de-AT", "fr_CA", "en": the language is what comes before the country.
    QString tag = ui.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
    if (KnownLanguages().contains(tag)) return tag;
  }
  return QStringLiteral("en");
}

QLocale LocaleFor(const QString& language, const QLocale& desktop) {
  const QLocale::Language wanted = LanguageOf(language);
  // The C locale writes dates and numbers as English does.
  if (desktop.language() == wanted || (wanted == QLocale::English && desktop.language() == QLocale::C))
    return desktop;
  // French on a Swiss German desktop gives French as written in Switzerland. For a pair without
  // data QLocale may answer with another locale, so the language is checked and the country given
  // up if need be.
  const QLocale local(wanted, desktop.territory());
  return local.language() == wanted ? local : QLocale(wanted);
}

bool UseLanguage(QCoreApplication& app, const QString& language, const QStringList& directories) {
  static QTranslator* ours = nullptr;
  static QTranslator* qt = nullptr;
  // A second call (the tests switch languages) first takes the last one out.
  for (QTranslator** t : {&ours, &qt}) {
    if (*t == nullptr) continue;
    QCoreApplication::removeTranslator(*t);
    // Deleting a translator also takes it off its parent's list of children, so the application
    // does not delete it again.
    delete *t;
    *t = nullptr;
  }
  // Reset before the search, so that a translation not found leaves English in use and not the
  // language just taken out.
  CurrentLanguage() = QStringLiteral("en");
  const QString wanted = KnownLanguages().contains(language) ? language : QStringLiteral("en");
  bool found = wanted == QLatin1String("en");
  if (!found) {
    const QLocale locale(LanguageOf(wanted));
    std::unique_ptr<QTranslator> loaded = LoadTranslation(wanted, directories);
    found = loaded != nullptr;
    if (found) {
      ours = loaded.release();
      ours->setParent(&app);
      QCoreApplication::installTranslator(ours);
      // Qt's own dialogs (fonts, colours, files, printing) and the message
      // boxes' buttons; without Debian's qt6-translations-l10n they stay
      // English.
      qt = new QTranslator(&app);
      if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                   QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
      CurrentLanguage() = wanted;
    }
  }
  // Built from the language really in use, not the one asked for. QLocale::system() is unaffected
  // by setDefault, so an earlier call's locale does not leak into this one.
  QLocale::setDefault(LocaleFor(CurrentLanguage(), QLocale::system()));
  return found;
}

std::unique_ptr<QTranslator> LoadTranslation(const QString& language, const QStringList& directories) {
  // LanguageOf turns an unknown tag into English, so such tags have to be stopped here.
  if (!KnownLanguages().contains(language) || language == QLatin1String("en")) return nullptr;
  auto translator = std::make_unique<QTranslator>();
  for (const QString& dir : directories)
    if (translator->load(QLocale(LanguageOf(language)), QStringLiteral("quillbook"), QStringLiteral("_"),
                         dir))
      return translator;
  return nullptr;
}

QStringList TranslationDirectoriesFor(const QString& bin) {
  return {bin + QStringLiteral("/../share/quillbook/translations"), bin + QStringLiteral("/../translations")};
}

// The last part of the path is cut off: "/opt/q/bin/tool" gives "/opt/q/bin".
QString RunningProgramDirectory() {
  // What QCoreApplication::applicationDirPath reads, without the application.
  return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QStringList ProgramTranslationDirectories() {
  return TranslationDirectoriesFor(QCoreApplication::applicationDirPath());
}

QString LanguageInUse() {
  return CurrentLanguage();
}

// 1234567 reads "1,234,567" in English; otherwise the default locale set by UseLanguage decides,
// with "1.234.567" for German in Germany.
QString NumberText(long long n) {
  // English groups its thousands with commas whatever the desktop's country.
  return LanguageInUse() == QLatin1String("en") ? QLocale(QLocale::English).toString(n)
                                                : QLocale().toString(n);
}

}  // namespace qb
