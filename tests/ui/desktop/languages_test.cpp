// Every window in English, German and French: each Alt letter is taken once
// in a window (and once in each menu), and under German or French no text a
// catalogue holds is left showing in English.

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTranslator>
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "platform/phrase.h"
#include "platform/qt/language.h"
#include "support/qt_language.h"
#include "ui/desktop/every_window.h"

namespace qb::test {
namespace {

// The letter a caption gives Alt, lower case; none for a caption without a
// single "&".
QChar MnemonicOf(const QString& caption) {
  for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != QLatin1Char('&')) continue;
    if (caption[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return caption[i + 1].toLower();
  }
  return {};
}

using Taken = std::map<QChar, QStringList>;

void Take(Taken& taken, const QString& caption, const QString& who) {
  const QChar letter = MnemonicOf(caption);
  if (!letter.isNull()) taken[letter] << who;
}

// What the letters taken twice are, one line each.
QStringList Clashes(const Taken& taken, const QString& where) {
  QStringList out;
  for (const auto& [letter, who] : taken)
    if (who.size() > 1)
      out << QStringLiteral("%1: Alt+%2 for %3").arg(where, QString(letter), who.join(QStringLiteral(", ")));
  return out;
}

// The window's own letters (buttons, labels that move the focus, group
// titles, the menu bar's menus), then each menu's items among themselves.
QStringList MnemonicClashes(QWidget& window, const QString& where) {
  Taken own;
  for (QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisibleTo(&window)) continue;
    if (const auto* b = qobject_cast<QAbstractButton*>(w))
      Take(own, b->text(), b->objectName());
    else if (const auto* l = qobject_cast<QLabel*>(w); l != nullptr && l->buddy() != nullptr)
      Take(own, l->text(), l->objectName());
    else if (const auto* g = qobject_cast<QGroupBox*>(w))
      Take(own, g->title(), g->objectName());
  }
  QStringList clashes;
  if (auto* bar = window.findChild<QMenuBar*>()) {
    for (QAction* m : bar->actions()) {
      Take(own, m->text(), m->menu() ? m->menu()->objectName() : m->text());
      if (m->menu() == nullptr) continue;
      Taken items;
      for (QAction* a : m->menu()->actions())
        if (a->isVisible() && !a->isSeparator()) Take(items, a->text(), a->objectName());
      clashes << Clashes(items, where + QStringLiteral(" ") + m->menu()->objectName());
    }
  }
  clashes << Clashes(own, where);
  return clashes;
}

class EveryLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryLanguage, EveryAltLetterIsTakenOnceInEachWindow) {
  ScopedLanguage language(QString::fromLatin1(GetParam()));
  ASSERT_TRUE(language.loaded()) << "no translation for " << GetParam() << " in the build";
  QStringList clashes;
  int looked = 0;
  for (const Scene& scene : EveryWindow()) {
    WindowFixture f;
    scene.run(f, [&](QWidget& window, const std::string& state) {
      ++looked;
      clashes << MnemonicClashes(window, QStringLiteral("%1 (%2)").arg(QString::fromLatin1(scene.name),
                                                                       QString::fromStdString(state)));
    });
  }
  clashes.removeDuplicates();
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(QStringLiteral("\n")).toStdString();
  EXPECT_GT(looked, 20) << "the windows were not all walked";
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguage, ::testing::Values("en", "de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// The texts a window shows: captions, labels, titles, tooltips and
// placeholders.
QStringList ShownTexts(QWidget& window) {
  QStringList out{window.windowTitle()};
  for (QWidget* w : TextBearingControls(window)) {
    if (!w->isVisibleTo(&window)) continue;
    if (const auto* b = qobject_cast<QAbstractButton*>(w)) out << b->text();
    if (const auto* l = qobject_cast<QLabel*>(w)) out << l->text();
    if (const auto* g = qobject_cast<QGroupBox*>(w)) out << g->title();
    if (const auto* e = qobject_cast<QLineEdit*>(w)) out << e->placeholderText();
    out << w->toolTip() << w->accessibleName();
  }
  if (auto* bar = window.findChild<QMenuBar*>())
    for (QAction* m : bar->actions()) {
      out << m->text();
      if (m->menu() != nullptr)
        for (QAction* a : m->menu()->actions()) out << a->text();
    }
  out.removeAll(QString());
  return out;
}

class OtherLanguage : public ::testing::TestWithParam<const char*> {};

// A catalogue text that reaches a window without passing the translation
// would show in English: the window's edge missed it.
TEST_P(OtherLanguage, NoCatalogueTextIsLeftInEnglish) {
  const QString tag = QString::fromLatin1(GetParam());
  ScopedLanguage language(tag);
  ASSERT_TRUE(language.loaded());
  QTranslator catalogue;
  ASSERT_TRUE(catalogue.load(QLocale(tag), QStringLiteral("quillbook"), QStringLiteral("_"),
                             ProgramTranslationDirectories().last()));
  QStringList english;
  for (const Scene& scene : EveryWindow()) {
    WindowFixture f;
    scene.run(f, [&](QWidget& window, const std::string&) {
      for (const QString& text : ShownTexts(window)) {
        const QString translated = catalogue.translate(kTextContext, text.toUtf8().constData());
        if (!translated.isEmpty() && translated != text)
          english << QStringLiteral("%1: \"%2\"").arg(QString::fromLatin1(scene.name), text);
      }
    });
  }
  english.removeDuplicates();
  EXPECT_TRUE(english.isEmpty()) << english.join(QStringLiteral("\n")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, OtherLanguage, ::testing::Values("de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

// Under German a date a sentence shows is German, and a date a box takes or a
// list offers to the boxes stays as the diary stores it.
TEST(OtherLanguageDates, LongDatesFollowTheWindowsAndStoredDatesStay) {
  ScopedLanguage german(QStringLiteral("de"));
  ASSERT_TRUE(german.loaded());
  std::map<std::string, std::string> shown;
  for (const Scene& scene : EveryWindow()) {
    const std::string name = scene.name;
    if (name != "frmQuillbook" && name != "frmSearch" && name != "frmStatistics") continue;
    WindowFixture f;
    scene.run(f, [&](QWidget& window, const std::string& state) {
      const auto text = [&](const char* control) {
        auto* l = window.findChild<QLabel*>(QString::fromLatin1(control));
        return l != nullptr ? l->text().toStdString() : std::string();
      };
      if (state == "today's entry") {
        shown["entry"] = text("lblEntry");
        shown["date"] = text("lblCurrentDate");
      }
      if (name == "frmStatistics") shown["statistics"] = text("lblDay");
      if (auto* list = window.findChild<QListWidget*>(QStringLiteral("lstSearchDates"));
          list && list->count() > 0)
        shown["search"] = list->item(0)->text().toStdString();
    });
  }
  EXPECT_EQ(shown["entry"], "Eintrag:");
  EXPECT_EQ(shown["date"], "Freitag, 15. M\xC3\xA4rz 1996");
  EXPECT_EQ(shown["search"], "03-13-1996") << "what the date boxes take";
  EXPECT_EQ(shown["statistics"].substr(0, 23), "Freitag, 15. M\xC3\xA4rz 1996");
}

}  // namespace
}  // namespace qb::test
