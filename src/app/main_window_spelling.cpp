// Spelling in the main window: the highlighter and context menu over the
// editor (spelling_controller.*), the "Check Spe&lling" toggle, and the line
// under the editor that tells what an insertion could not bring in.
#include <QAction>
#include <QLabel>

#include "app/entry_editor.h"
#include "app/main_window.h"
#include "app/spelling_controller.h"
#include "app/spelling_messages.h"
#include "ui/spelling.h"

namespace qb {

void MainWindow::setUpSpelling() {
  lblNotStored_ = new QLabel(centralWidget());
  lblNotStored_->setObjectName(QStringLiteral("lblNotStored"));
  lblNotStored_->setTextFormat(Qt::PlainText);
  lblNotStored_->setWordWrap(true);
  lblNotStored_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblNotStored_->hide();
  // The next change of the text, by typing or by another entry shown, makes
  // the line old news.
  connect(txtEntry_, &QPlainTextEdit::textChanged, lblNotStored_, &QLabel::hide);
  UseSpelling();
}

void MainWindow::UseSpelling() {
  if (ctx_.spelling == nullptr || spelling_ != nullptr) return;
  spelling_ = new SpellingController(
      txtEntry_, s_, *ctx_.spelling, [this](int too_many) { ShowNotStored(QString(), too_many); }, this);
  if (action(Command::Spelling) != nullptr) enableCommand(Command::Spelling);
}

void MainWindow::ShowNotStored(const QString& left_out, int not_fitted, bool /*pasted*/) {
  QStringList parts;
  if (!left_out.isEmpty()) parts << QString::fromLatin1(spellmsg::kLeftOut) + left_out;
  if (not_fitted > 0) parts << QString::fromLatin1(spellmsg::kNotFitted).arg(not_fitted);
  if (parts.isEmpty()) return;
  lblNotStored_->setText(parts.join(QLatin1Char(' ')));
  lblNotStored_->show();
  lblNotStored_->raise();
}

ToggleState MainWindow::spellingToggle() const {
  if (ctx_.spelling == nullptr || !ctx_.spelling->available()) return {false, spellmsg::kNoDictionary};
  return {ctx_.spelling->on(), nullptr};
}

void MainWindow::onMnuSpellingClicked() {
  if (ctx_.spelling == nullptr || !ctx_.spelling->available()) return;
  ctx_.spelling->setWanted(!ctx_.spelling->wanted());
  Buttons();
}

bool MainWindow::showToggle(const CommandRecord& c) {
  const ToggleState t = (this->*c.toggle)();
  if (QAction* a = action(c.id)) {
    a->setChecked(t.on);
    a->setToolTip(t.unavailable != nullptr ? QString::fromLatin1(t.unavailable) : QString());
  }
  return t.unavailable == nullptr;
}

}  // namespace qb
