#pragma once
// The language the windows speak: English, German or French, chosen once at
// start from the person's setting or the desktop's languages, with Qt's own
// translations of its dialogs loaded beside ours. Dates and numbers are shown
// in the same language, so a German window never reads an English date and
// an English window never a German one.

//
// Everything here needs Qt Core alone (it is a library of its own), so that
// quillbook-tool and the program's lines before its windows exist speak the
// same language as the windows.

#include <QLocale>
#include <QString>
#include <QStringList>
#include <memory>

class QCoreApplication;
class QTranslator;

namespace qb {

// The languages the program has texts for, by their tags ("en", "de", "fr").
QStringList KnownLanguages();

// The language for a choice: "en", "de" or "fr" as chosen, or, for the
// automatic choice (an empty or unknown tag), the first of the desktop's
// languages (`desktop`, as QLocale::uiLanguages gives them) that the program
// has, English when none.
QString PickLanguage(const QString& choice, const QStringList& desktop);

// Loads the program's and Qt's translations for `language` from
// `directories` (the first that holds ours wins; Qt's come from Qt's own
// folder), installs them in `app` in place of any loaded before, and makes
// that language's locale the default one. English loads nothing. Without
// our translation the windows stay English; returns whether it was found
// (always true for English).
bool UseLanguage(QCoreApplication& app, const QString& language, const QStringList& directories);

// Where the program's translations are: installed beside its other data,
// or in the build tree next to its bin/.
QStringList ProgramTranslationDirectories();
// The same for a program in the folder `bin`, and that folder for the
// running program, known before a QCoreApplication exists (and without one).
QStringList TranslationDirectoriesFor(const QString& bin);
QString RunningProgramDirectory();

// Our translation for `language` from the first of `directories` that holds
// it, to be asked directly (QTranslator::translate) where no application
// exists to install it in; null for English or when none is found.
std::unique_ptr<QTranslator> LoadTranslation(const QString& language, const QStringList& directories);

// The language in use ("en" until UseLanguage is called).
QString LanguageInUse();

// The locale the windows show dates and numbers in: the desktop's own when it
// speaks the language in use (its order of day and month, its separators),
// else that language's as spoken in the desktop's country where there is
// such a locale.
QLocale LocaleFor(const QString& language, const QLocale& desktop);

// A count as the windows write it: "1,234" in English.
QString NumberText(long long n);

}  // namespace qb
