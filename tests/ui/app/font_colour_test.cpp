// The font command through its two standard dialogs, font then colour, as
// the user meets them: Cancel in either changes nothing on disk.
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QListView>

#include <gtest/gtest.h>

#include "app/entry_editor.h"
#include "app/font_command.h"
#include "app/main_window.h"
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/entries.h"
#include "support/qt_fixture.h"
#include "support/table_rows.h"
#include "ui/colours.h"
#include "ui/stored_font.h"

namespace qb::test {
namespace {

using ::qb::test::PrintTo;

// One run of the two dialogs: which button ends each of them, and whether the choice should then
// reach the diary file.
struct FontAndColour {
  const char* name;
  bool font_ok;
  bool colour_ok;
  bool stored;
};

class FontCommand : public ::testing::TestWithParam<FontAndColour> {};

EditorFont StoredFont(const WindowFixture& f, int row) {
  std::unique_ptr<DiaryFile> file;
  std::string stored, header;
  EXPECT_TRUE(
      DiaryFile::Open(*Env::Default(), f.state.DiaryPath(row), RecordLength(250), OpenMode::kReadOnly, &file)
          .ok());
  EXPECT_TRUE(file->ReadString(1, &stored).ok());
  const Result<std::string> decoded = DecodeRecord(f.state.ScrambleKey, stored);
  EXPECT_TRUE(decoded.ok());
  if (decoded.ok()) header = *decoded;
  return DiaryHeader::Decode(header).Font();
}

TEST_P(FontCommand, OffersTheColourAfterTheFont) {
  const FontAndColour& c = GetParam();
  WindowFixture f;
  const int ann = f.addDiary("Ann", "ANN.QBJ");
  MainWindow window(f.ctx);
  f.state.CurrentDiary = ann;
  ASSERT_TRUE(ReadCurrentEntry(f.state, f.services).ok());
  window.show();
  window.Buttons();
  const std::string before = ReadFile(f.state.DiaryPath(ann));

  f.runner.on(QStringLiteral("dlgFont"), [&](QDialog& d) {
    auto& fonts = static_cast<QFontDialog&>(d);
    // A family other than any that stands in for the stored one.
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(14);
    chosen.setBold(true);
    fonts.setCurrentFont(chosen);
    c.font_ok ? d.accept() : d.reject();
  });
  if (c.font_ok) {
    f.runner.on(QStringLiteral("dlgColor"), [&](QDialog& d) {
      static_cast<QColorDialog&>(d).setCurrentColor(QColor(1, 2, 3));
      c.colour_ok ? d.accept() : d.reject();
    });
  }
  window.action(Command::Font)->trigger();
  f.runner.verify();

  if (!c.stored) {
    EXPECT_EQ(ReadFile(f.state.DiaryPath(ann)), before);
    EXPECT_EQ(f.state.Font, EditorFont{});
  } else {
    const EditorFont font = StoredFont(f, ann);
    EXPECT_EQ(font.Name, "DejaVu Sans Mono");
    EXPECT_EQ(font.Size, "14");
    EXPECT_TRUE(font.Bold);
    EXPECT_EQ(font.Colour, 1 + 256 * 2 + 65536 * 3);
    EXPECT_EQ(f.state.Font, font);
    EXPECT_EQ(window.editor()->palette().color(QPalette::Text), QColor(1, 2, 3));
  }
  window.hide();
}

const FontAndColour kCases[] = {
    {"CancelInTheFontDialog", false, false, false},
    {"CancelInTheColourDialog", true, false, false},
    {"BothChosen", true, true, true},
};

INSTANTIATE_TEST_SUITE_P(MainWindow, FontCommand, ::testing::ValuesIn(kCases), RowName());

// The dialogs open on the font as the header keeps it: the nearest installed
// family, upright unless stored italic, the stored size; and a colour left as
// the colour dialog shows it goes back to the header exactly as it was.
TEST(FontCommandDialogs, OpenOnTheStoredFontAndKeepAColourLeftAsShown) {
  struct Case {
    const char* name;
    const char* family;
    bool bold, italic;
    long colour;
    QColor shown;  // what the colour dialog opens on
  };
  const Case cases[] = {
      {"the new diary's font, colour 1 shown black", "MS Sans Serif", false, false, 1, QColor(0, 0, 0)},
      {"an installed family, bold", "DejaVu Sans", true, false, 65536L * 200, QColor(0, 0, 200)},
      {"italic as stored", "DejaVu Sans", false, true, 256L * 128, QColor(0, 128, 0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WindowFixture f;
    EditorFont stored;
    stored.Name = c.family;
    stored.Size = "10";
    stored.Bold = c.bold;
    stored.Italic = c.italic;
    stored.Colour = c.colour;
    // The editor's font, upright as the entry is.
    QFont shown(QStringLiteral("DejaVu Serif"));
    shown.setPointSize(15);
    f.runner.on(QStringLiteral("dlgFont"), [&](QDialog& d) {
      const QFont font = static_cast<QFontDialog&>(d).currentFont();
      EXPECT_TRUE(QFontDatabase::families().contains(font.family())) << font.family().toStdString();
      EXPECT_EQ(font.italic(), c.italic);
      EXPECT_EQ(font.bold(), c.bold);
      EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.0);
      // The style list shows the same: no slanted style for an upright font.
      QString style;
      for (QListView* list : d.findChildren<QListView*>())
        if (list->model() != nullptr && list->currentIndex().isValid() &&
            QFontDatabase::styles(font.family()).contains(list->currentIndex().data().toString()))
          style = list->currentIndex().data().toString();
      EXPECT_FALSE(style.isEmpty());
      const bool slanted =
          style.contains(QStringLiteral("Italic")) || style.contains(QStringLiteral("Oblique"));
      EXPECT_EQ(slanted, c.italic) << style.toStdString();
      d.accept();
    });
    f.runner.on(QStringLiteral("dlgColor"), [&](QDialog& d) {
      EXPECT_EQ(static_cast<QColorDialog&>(d).currentColor(), c.shown);
      d.accept();
    });
    const std::optional<EditorFont> chosen = ChooseFontAndColour(f.ctx, nullptr, shown, stored);
    f.runner.verify();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->Colour, c.colour);
    EXPECT_EQ(chosen->Name, c.family);  // a family left as shown keeps its stored name
    EXPECT_EQ(chosen->Italic, c.italic);
    EXPECT_EQ(chosen->Bold, c.bold);
    EXPECT_EQ(chosen->Size, "10");
  }
}

// A stored font as the editor shows it: the size as stored unless it is no
// size at all, the colour number taken apart into red, green and blue.
TEST(StoredFont, TheEditorShowsTheStoredSizeStyleAndColour) {
  const struct {
    const char* name;
    const char* size;
    double shown;  // 0: the editor's size before
    long colour;
    QColor text;
  } cases[] = {
      {"a whole size", "14", 14, 255, QColor(255, 0, 0)},
      {"a fractional size", "10.5", 10.5, 256L * 128, QColor(0, 128, 0)},
      {"no number keeps the size", "big", 0, 65536L * 7 + 256L * 8 + 9, QColor(9, 8, 7)},
      {"zero keeps the size", "0", 0, 0, QColor(0, 0, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget editor;
    QFont before = editor.font();
    // Eleven points is none of the stored sizes, so a size that was kept can be told from one that
    // was applied.
    before.setPointSizeF(11);
    editor.setFont(before);
    EditorFont f;
    f.Name = "DejaVu Serif";
    f.Size = c.size;
    f.Italic = true;
    f.Underline = true;
    f.Colour = c.colour;
    ApplyStoredFont(editor, f);
    EXPECT_EQ(editor.font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_DOUBLE_EQ(editor.font().pointSizeF(), c.shown > 0 ? c.shown : 11.0);
    EXPECT_TRUE(editor.font().italic());
    EXPECT_TRUE(editor.font().underline());
    EXPECT_FALSE(editor.font().bold());
    // Shown on the white page as far as it reads there; stored as chosen.
    EXPECT_EQ(editor.palette().color(QPalette::Text), ReadableOn(Qt::white, c.text));
    EXPECT_GE(ContrastRatio(editor.palette().color(QPalette::Text), Qt::white), kReadableContrast);
    // The stored number gives back the exact colour, whatever was done to make it readable: 65536
    // * 7 + 256 * 8 + 9 is 460809, which comes apart as red 9, green 8, blue 7.
    EXPECT_EQ(StoredColour(c.colour), c.text);
  }
}

}  // namespace
}  // namespace qb::test
