#include "transfer/save_text_dialog.h"

#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <filesystem>
#include <system_error>

#include "data/journal_export.h"
#include "data/text_export.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "transfer/save_text_messages.h"
#include "transfer/transfer_controls.h"
#include "ui/date_range_form.h"
#include "ui/next_field.h"

namespace qb {

namespace sm = save_text_messages;

namespace {

// A diary this long takes long enough to save that the gauge is worth showing.
constexpr int kGaugeEntries = 100;

// Whether `folder` is the installation folder itself, by device and inode,
// so no spelling of it (a link, "..", a bind mount) gets past.
bool IsInstallationFolder(const std::string& folder, const std::string& installation) {
  std::error_code ec;
  return std::filesystem::equivalent(folder, installation, ec) && !ec;
}

// The three forms a document can take: the two of text_export and jrnl's
// JSON, which text_export's per-entry form cannot make (it needs the
// bookmarks and a document around the entries).
enum class SavedForm { kText, kMarkdown, kJrnlJson };

QString Suffix(SavedForm form) {
  switch (form) {
    case SavedForm::kMarkdown:
      return QStringLiteral("md");
    case SavedForm::kJrnlJson:
      return QStringLiteral("json");
    case SavedForm::kText:
      break;
  }
  return QStringLiteral("txt");
}

const char* FileTypes(SavedForm form) {
  switch (form) {
    case SavedForm::kMarkdown:
      return sm::kMarkdownFiles;
    case SavedForm::kJrnlJson:
      return sm::kJsonFiles;
    case SavedForm::kText:
      break;
  }
  return sm::kTextFiles;
}

// The owner's name as a file name: nothing that would make it a path.
QString DefaultFileName(const std::string& owner, SavedForm form) {
  QString name = ToQString(owner).trimmed();
  name.replace(QLatin1Char('/'), QLatin1Char('-'));
  if (name.isEmpty() || name.startsWith(QLatin1Char('.'))) name.prepend(QStringLiteral("Diary"));
  return name + QLatin1Char('.') + Suffix(form);
}

}  // namespace

SaveTextDialog::SaveTextDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmSaveText"));
  setWindowTitle(Translated(sm::kCaption));
  setModal(true);
  buildControls();
}

SaveTextDialog::~SaveTextDialog() = default;

void SaveTextDialog::buildControls() {
  lblSaveText_ = MakeLabel(this, "lblSaveText", sm::kPrompt);
  lblSaveFrom_ = MakeLabel(this, "lblSaveFrom", sm::kFrom);
  txtSaveFrom_ = MakeDateBox(this, "txtSaveFrom", sm::kFirst);
  lblSaveFrom_->setBuddy(txtSaveFrom_);
  lblSaveTo_ = MakeLabel(this, "lblSaveTo", sm::kTo);
  txtSaveTo_ = MakeDateBox(this, "txtSaveTo", sm::kLast);
  lblSaveTo_->setBuddy(txtSaveTo_);
  lblFirstLast_ = MakeLabel(this, "lblFirstLast", sm::kFirstOrLast);
  lblSaveFormat_ = MakeLabel(this, "lblSaveFormat", sm::kFormat);
  optSavePlain_ = MakeOption(this, "optSavePlain", sm::kPlainText);
  optSavePlain_->setChecked(true);
  optSaveMarkdown_ = MakeOption(this, "optSaveMarkdown", sm::kMarkdown);
  optSaveJson_ = MakeOption(this, "optSaveJson", sm::kJrnlJson);
  lblNotScrambled_ = MakeLabel(this, "lblNotScrambled", sm::kNotScrambled);
  lblNotScrambled_->setWordWrap(true);
  cmdSaveOK_ = MakeNonDefaultButton(this, "cmdSaveOK", sm::kSave);
  cmdSaveCancel_ = MakeNonDefaultButton(this, "cmdSaveCancel", sm::kCancel);

  fraSaveWait_ = new QGroupBox(this);
  fraSaveWait_->setObjectName(QStringLiteral("fraSaveWait"));
  lblSaveWait_ = MakeLabel(fraSaveWait_, "lblSaveWait", sm::kWait);
  lblSaveWait_->setWordWrap(true);
  gagSaveGauge_ = MakeGaugeBar(fraSaveWait_, "gagSaveGauge");
  lblEntriesSaved_ = MakeLabel(fraSaveWait_, "lblEntriesSaved", "0");
  auto* saved_words = MakeLabel(fraSaveWait_, "lblSaved", sm::kEntriesSaved);
  gauge_ = std::make_unique<ProgressGauge>(gagSaveGauge_);
  auto* wait = new QVBoxLayout(fraSaveWait_);
  wait->addWidget(lblSaveWait_);
  wait->addWidget(gagSaveGauge_);
  auto* count = new QHBoxLayout;
  count->addWidget(lblEntriesSaved_);
  count->addWidget(saved_words);
  count->addStretch();
  wait->addLayout(count);
  fraSaveWait_->hide();

  auto* grid = new QGridLayout;
  grid->addWidget(lblSaveFrom_, 0, 0);
  grid->addWidget(txtSaveFrom_, 0, 1);
  grid->addWidget(lblSaveTo_, 0, 2);
  grid->addWidget(txtSaveTo_, 0, 3);
  grid->setColumnStretch(4, 1);
  auto* formats = new QHBoxLayout;
  formats->addWidget(lblSaveFormat_);
  formats->addWidget(optSavePlain_);
  formats->addWidget(optSaveMarkdown_);
  formats->addWidget(optSaveJson_);
  formats->addStretch();
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(cmdSaveOK_);
  buttons->addWidget(cmdSaveCancel_);
  auto* top = new QVBoxLayout(this);
  top->addWidget(lblSaveText_);
  top->addLayout(grid);
  top->addWidget(lblFirstLast_);
  top->addLayout(formats);
  top->addWidget(lblNotScrambled_);
  top->addWidget(fraSaveWait_);
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);
  lblNotScrambled_->setMinimumWidth(TwipsToPixelsX(5400));

  setTabOrder(txtSaveFrom_, txtSaveTo_);
  setTabOrder(txtSaveTo_, optSavePlain_);
  setTabOrder(optSavePlain_, optSaveMarkdown_);
  setTabOrder(optSaveMarkdown_, optSaveJson_);
  setTabOrder(optSaveJson_, cmdSaveOK_);
  setTabOrder(cmdSaveOK_, cmdSaveCancel_);

  for (QWidget* w : std::initializer_list<QWidget*>{txtSaveFrom_, txtSaveTo_, optSavePlain_, optSaveMarkdown_,
                                                    optSaveJson_})
    w->installEventFilter(this);
  connect(cmdSaveOK_, &QPushButton::clicked, this, [this] { onCmdSaveOKClicked(); });
  connect(cmdSaveCancel_, &QPushButton::clicked, this, [this] { reject(); });
}

void SaveTextDialog::activate() {
  txtSaveFrom_->setFocus();
  txtSaveFrom_->selectAll();
}

bool SaveTextDialog::eventFilter(QObject* watched, QEvent* event) {
  const std::array<QRadioButton*, 3> options = {optSavePlain_, optSaveMarkdown_, optSaveJson_};
  const auto at = std::find(options.begin(), options.end(), watched);
  if (at != options.end() && IsOptionStepKey(event)) {
    // The arrow keys choose the next or the previous format, round the
    // three, the way a click does.
    const int key = static_cast<const QKeyEvent*>(event)->key();
    const long step = key == Qt::Key_Down || key == Qt::Key_Right ? 1 : 2;
    QRadioButton* other = options[static_cast<size_t>((at - options.begin() + step) % 3)];
    other->setFocus();
    other->click();
    return true;
  }
  if (IsEnterKey(event)) {
    // Enter in From moves on; in To, the range is complete and the save begins.
    if (watched == txtSaveFrom_) {
      MoveToNextField(txtSaveFrom_);
      txtSaveTo_->selectAll();
      return true;
    }
    if (watched == txtSaveTo_) {
      onCmdSaveOKClicked();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void SaveTextDialog::onCmdSaveOKClicked() {
  // FIRST and LAST stand for the ends of the diary; a range given backwards
  // is the same range, as in every other window.
  DateRangeForm form;
  form.from = txtSaveFrom_;
  form.to = txtSaveTo_;
  form.invalid = sm::InvalidDate;
  form.first_word = sm::kFirst;
  form.last_word = sm::kLast;
  form.select_refused = true;
  const std::optional<DateRange> range = ReadDateRange(ctx_, form);
  if (!range) return;
  const std::string path = chooseFile();
  if (path.empty()) {
    cmdSaveOK_->setFocus();
    return;
  }
  runSave(range->from, range->to, path);
}

std::string SaveTextDialog::chooseFile() {
  const SavedForm form = optSaveJson_->isChecked()       ? SavedForm::kJrnlJson
                         : optSaveMarkdown_->isChecked() ? SavedForm::kMarkdown
                                                         : SavedForm::kText;
  for (;;) {
    QFileDialog chooser(this, Translated(sm::kChooseFile), QDir::homePath());
    chooser.setObjectName(QStringLiteral("dlgSaveTextFile"));
    chooser.setAcceptMode(QFileDialog::AcceptSave);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setNameFilter(Translated(FileTypes(form)));
    chooser.setDefaultSuffix(Suffix(form));
    chooser.selectFile(DefaultFileName(ctx_.state.Row(ctx_.state.CurrentDiary).OwnerName, form));
    const bool chosen = ctx_.runner.run(chooser) == QDialog::Accepted && !chooser.selectedFiles().isEmpty();
    // The focus comes back to this window, wherever the save dialog left it.
    activateWindow();
    if (!chosen) return {};
    std::string path = FromQString(chooser.selectedFiles().first());
    const std::string folder = DirName(path);
    if (!IsInstallationFolder(folder, ctx_.state.AppPath)) return path;
    ctx_.messages().show(sm::IntoInstallation(FromQString(QDir::toNativeSeparators(ToQString(folder)))));
  }
}

void SaveTextDialog::runSave(const Date& from, const Date& to, const std::string& path) {
  OpenDiaryState& s = ctx_.state;
  const ExportFormat format = optSaveMarkdown_->isChecked() ? ExportFormat::kMarkdown : ExportFormat::kText;
  const bool show_gauge = s.EntryCount >= kGaugeEntries;
  if (show_gauge) {
    fraSaveWait_->show();
    fraSaveWait_->repaint();
  }
  gauge_->setMax(s.EntryCount + 1);
  gauge_->setValue(0);
  int painted = gauge_->paints();
  int saved = 0;
  const SaveProgress progress = [&](int record, int so_far) {
    if (!show_gauge) return;
    gauge_->setValue(record);
    gauge_->repaint();
    if (gauge_->paints() != painted) {
      painted = gauge_->paints();
      lblEntriesSaved_->setText(QString::number(so_far));
      lblEntriesSaved_->repaint();
    }
  };
  const Status st =
      optSaveJson_->isChecked()
          ? SaveEntriesAsJrnlJson(ctx_.env(), OpenDiarySource(s), from, to, BookmarksByRecord(s), path,
                                  &saved, progress)
          : SaveEntriesAsText(ctx_.env(), OpenDiarySource(s), from, to, format, path, &saved, progress);
  fraSaveWait_->hide();
  if (!st.ok()) {
    ctx_.messages().show(sm::SaveFailed(st.code(), path));
    cmdSaveCancel_->setFocus();
    return;
  }
  if (saved == 0) {
    ctx_.messages().show(sm::NothingToSave());
    txtSaveFrom_->setFocus();
    return;
  }
  ctx_.messages().show(sm::Saved(saved, path));
  HideAndClose(*this, ctx_, QDialog::Accepted);
}

void SaveTextDialog::reject() {
  HideAndClose(*this, ctx_, QDialog::Rejected);
}

}  // namespace qb
