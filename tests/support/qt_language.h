#pragma once
// Runs a test's windows in another language: the program's translation and
// Qt's own are loaded as at start, dates and numbers follow; the language
// before is put back at the end.

#include <QApplication>
#include <QLocale>
#include <QString>

#include "platform/qt/language.h"

namespace qb::test {

class ScopedLanguage {
 public:
  explicit ScopedLanguage(const QString& language) : before_(LanguageInUse()), locale_(QLocale()) {
    loaded_ = UseLanguage(*qApp, language, ProgramTranslationDirectories());
  }
  ~ScopedLanguage() {
    UseLanguage(*qApp, before_, ProgramTranslationDirectories());
    QLocale::setDefault(locale_);
  }
  ScopedLanguage(const ScopedLanguage&) = delete;
  ScopedLanguage& operator=(const ScopedLanguage&) = delete;
  // Whether the translation was found (the build makes it).
  bool loaded() const { return loaded_; }

 private:
  QString before_;
  QLocale locale_;
  bool loaded_ = false;
};

}  // namespace qb::test
