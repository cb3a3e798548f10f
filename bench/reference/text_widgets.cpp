// The reference for the program's start-up with a diary open: a Qt Widgets
// program that shows one main window with one entry in a plain-text editor,
// in a given font, and leaves once that window has painted its first frame,
// as the program does.
//
//   bench_text_widgets DUMP_FILE FAMILY POINTS
//
// DUMP_FILE holds a line of `quillbook-tool dump`: the date, a tab, the text
// with each line break written \n and a backslash \\. Its last line is shown.

#include <QApplication>
#include <QFile>
#include <QFont>
#include <QMainWindow>
#include <QPlainTextEdit>

#include "platform/qt/first_frame.h"

namespace {

QString Unescaped(const QString& text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text[i] == u'\\' && i + 1 < text.size()) {
      const QChar next = text[++i];
      out += next == u'n' ? QChar(u'\n') : next;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) return 2;
  QFile file(QString::fromLocal8Bit(argv[1]));
  if (!file.open(QIODevice::ReadOnly)) return 1;
  const QList<QByteArray> lines = file.readAll().trimmed().split('\n');
  const QString line = QString::fromUtf8(lines.last());
  QMainWindow window;
  window.setObjectName(QStringLiteral("reference"));
  auto* editor = new QPlainTextEdit;
  editor->setFont(QFont(QString::fromLocal8Bit(argv[2]), QString::fromLatin1(argv[3]).toInt()));
  editor->setPlainText(Unescaped(line.mid(line.indexOf(u'\t') + 1)));
  window.setCentralWidget(editor);
  new qb::QuitAfterFirstFrame(window);
  window.show();
  return QApplication::exec();
}
