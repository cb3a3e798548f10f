#include "admin/new_file_dialog.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <cmath>
#include <memory>

#include "admin/diary_names.h"
#include "admin/new_file_messages.h"
#include "data/diary_file.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/header_check.h"
#include "data/messages.h"
#include "data/new_diary.h"
#include "data/password.h"
#include "data/registry.h"
#include "data/scramble.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/storable_validator.h"
#include "platform/qt/twips.h"
#include "ui/colours.h"
#include "ui/registry_guard.h"

namespace qb {

namespace {

// The wizard's layout, in twips: the step indicators share the band at the
// top, the fields follow with their labels, the buttons with their
// instructions close the window.
constexpr int kWidth = 9600;
constexpr int kHeight = 7740;
constexpr int kMargin = 180;
constexpr int kHeadingWidth = 1200;
constexpr int kHeadingHeight = 390;
constexpr int kInstructionLeft = 1500;
constexpr int kInstructionHeight = 1800;
constexpr int kLabelWidth = 4020;
constexpr int kRowHeight = 390;
constexpr int kFieldLeft = 4320;
constexpr int kFieldRight = 9420;
constexpr int kNameTop = 2220;
constexpr int kFileTop = 2850;
constexpr int kDirectoryWidth = 2940;
constexpr int kFileNameLeft = 7320;
constexpr int kWordsLabelTop = 3480;
constexpr int kWordsLabelHeight = 660;
constexpr int kWordsTop = 3615;
constexpr int kWordsWidth = 1050;
constexpr int kPasswordTop = 4380;
constexpr int kPasswordAgainTop = 4980;
constexpr int kPasswordWidth = 3000;
constexpr int kButtonWidth = 1800;
constexpr int kButtonHeight = 450;
constexpr int kCreateTop = 5760;
constexpr int kReinstateTop = 6420;
constexpr int kCancelTop = 7080;
constexpr int kButtonInstrLeft = 2220;
constexpr int kButtonInstrWidth = 7200;
constexpr int kInstr2Top = 6330;
constexpr int kInstr2Height = 630;
constexpr int kBoxMargin = 60;

struct IndicatorColours {
  const char* back;
  const char* text;
};

// Steps 1 to 6 and the Reinstate button.
constexpr std::array<IndicatorColours, 7> kIndicatorColours = {{
    {"lightyellow", "black"},
    {"lightgreen", "black"},
    {"lightcyan", "black"},
    {"magenta", "black"},
    {"blue", "white"},
    {"green", "black"},
    {"white", "black"},
}};

// A heading or instruction on its step's colour, its text a few pixels in.
void ShowIndicatorLabel(QLabel& label, const ColourPair& pair) {
  SetColours(label, pair, true);
  label.setMargin(4);
}

QString Text(const char* latin1) {
  return QString::fromLatin1(latin1);
}

// A password field's text in the form the diary keeps.
QString PasswordForm(const QString& typed) {
  return ToQString(PasswordCode(FromQString(typed)));
}

}  // namespace

NewFileDialog::NewFileDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmNewFile"));
  setWindowTitle(Text(newfilemsg::kCaption));
  setModal(true);
  buildIndicators();
  buildFields();
  buildButtons();
  placeControls();
  chainTabOrder();
  txtEnterName_->setFocus();
  focus_connection_ = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

NewFileDialog::~NewFileDialog() {
  // Children lose the focus while they are destroyed; the steps must not see it.
  closing_ = true;
  disconnect(focus_connection_);
}

QLabel* NewFileDialog::addLabel(const char* name, const QString& text, bool wrap) {
  QLabel* label = MakeLabel(this, name, "");
  label->setText(text);
  label->setWordWrap(wrap);
  return label;
}

QLineEdit* NewFileDialog::addField(const char* name, int max_length) {
  auto* field = new QLineEdit(this);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaxLength(max_length);
  field->installEventFilter(this);
  return field;
}

void NewFileDialog::buildFields() {
  lblEnterName_ = addLabel("lblEnterName", Text(newfilemsg::kEnterNameLabel), false);
  txtEnterName_ = addField("txtEnterName", kOwnerNameMaxLength);
  txtEnterName_->setValidator(new StorableTextValidator(false, txtEnterName_));
  connect(txtEnterName_, &QLineEdit::textChanged, this, [this] {
    if (!keep_question_on_write_) name_question_asked_ = false;
  });

  lblUserFileName_ = addLabel("lblUserFileName", Text(newfilemsg::kUserFileNameLabel), false);
  const QString directory = QDir::toNativeSeparators(QString::fromStdString(ctx_.state.AppPath));
  lblDirectory_ = addLabel("lblDirectory", directory, false);
  // A long directory keeps its end, next to the file name, in view.
  lblDirectory_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDirectory_->setToolTip(directory);
  txtUserFileName_ = addField("txtUserFileName", kDiaryFileNameMaxLength);
  txtUserFileName_->setValidator(new StorableTextValidator(true, txtUserFileName_));
  txtUserFileName_->setText(Text(newfilemsg::kInitialFileName));

  lblMaxWords_ = addLabel("lblMaxWords", Text(newfilemsg::kMaxWordsLabel), true);
  txtMaxWords_ = addField("txtMaxWords", kWordsFieldMaxLength);
  txtMaxWords_->setValidator(new StorableTextValidator(false, txtMaxWords_));
  txtMaxWords_->setText(Text(newfilemsg::kInitialMaxWords));

  lblPassword_ = addLabel("lblPassword", Text(newfilemsg::kPasswordLabel), false);
  lblPasswordAgain_ = addLabel("lblPasswordAgain", Text(newfilemsg::kPasswordAgainLabel), false);
  txtPassword_ = addField("txtPassword", kPasswordMaxLength);
  txtPasswordAgain_ = addField("txtPasswordAgain", kPasswordMaxLength);
  for (QLineEdit* field : {txtPassword_, txtPasswordAgain_}) {
    field->setEchoMode(QLineEdit::Password);
    // Styles differ in their mask character; the wizard has always shown '*'.
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    field->setValidator(new StorableTextValidator(false, field));
  }
  LabelFor(lblEnterName_, txtEnterName_);
  LabelFor(lblUserFileName_, txtUserFileName_);
  LabelFor(lblMaxWords_, txtMaxWords_);
  LabelFor(lblPassword_, txtPassword_);
  LabelFor(lblPasswordAgain_, txtPasswordAgain_);
}

void NewFileDialog::buildButtons() {
  cmdNewFileOK_ = MakeButton(this, "cmdNewFileOK", newfilemsg::kCreateNewButton);
  cmdReinstate_ = MakeButton(this, "cmdReinstate", newfilemsg::kReinstateButton);
  cmdCreateNewCancel_ = MakeButton(this, "cmdCreateNewCancel", newfilemsg::kCancelButton);
  // Both stay disabled until a name has been typed and left.
  cmdNewFileOK_->setEnabled(false);
  cmdReinstate_->setEnabled(false);

  lblInstr1_ = addLabel("lblInstr1", Text(newfilemsg::kInstr1), true);
  lblInstr2_ = addLabel("lblInstr2", Text(newfilemsg::kInstr2), true);
  lblInstr3_ = addLabel("lblInstr3", Text(newfilemsg::kInstr3), true);

  connect(cmdNewFileOK_, &QPushButton::clicked, this, [this] { onCmdNewFileOKClicked(); });
  connect(cmdReinstate_, &QPushButton::clicked, this, [this] { onCmdReinstateClicked(); });
  connect(cmdCreateNewCancel_, &QPushButton::clicked, this, [this] { onCmdCreateNewCancelClicked(); });
}

void NewFileDialog::buildIndicators() {
  const QPalette desktop = QApplication::palette(this);
  for (int i = 1; i <= kIndicatorCount; ++i) {
    Indicator& ind = indicators_[static_cast<size_t>(i - 1)];
    const IndicatorColours& colours = kIndicatorColours[static_cast<size_t>(i - 1)];
    const ColourPair pair = TintPair(QColor(QString::fromLatin1(colours.back)),
                                     QColor(QString::fromLatin1(colours.text)), desktop);

    ind.box = new QFrame(this);
    ind.box->setObjectName(QStringLiteral("shpBox%1").arg(i));
    ind.box->setStyleSheet(QStringLiteral("QFrame { border: 3px solid %1; background: transparent; }")
                               .arg(pair.background.name()));
    ind.box->setAttribute(Qt::WA_TransparentForMouseEvents);

    const bool is_step = i != kReinstateIndicator;
    if (is_step) {
      ind.heading = addLabel(qPrintable(QStringLiteral("lblStep%1").arg(i)),
                             ToQString(newfilemsg::StepHeading(i)), false);
      ind.heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      QFont bold = ind.heading->font();
      bold.setBold(true);
      ind.heading->setFont(bold);
      ShowIndicatorLabel(*ind.heading, pair);
    }
    const QString instr_name =
        is_step ? QStringLiteral("lblStep%1Instr").arg(i) : QStringLiteral("lblReinstateInstr");
    const QString instr_text =
        is_step ? ToQString(newfilemsg::StepInstruction(i)) : Text(newfilemsg::kReinstateInstr);
    ind.instruction = addLabel(qPrintable(instr_name), instr_text, true);
    ind.instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowIndicatorLabel(*ind.instruction, pair);
    setIndicatorVisible(i, false);
  }
}

void NewFileDialog::placeControls() {
  setFixedSize(TwipsSize(kWidth, kHeight));
  const int instruction_width = kWidth - kMargin - kInstructionLeft;
  for (int i = 1; i <= kIndicatorCount; ++i) {
    Indicator& ind = indicators_[static_cast<size_t>(i - 1)];
    if (ind.heading != nullptr) {
      PlaceTwips(ind.heading, kMargin, kMargin, kHeadingWidth, kHeadingHeight);
      PlaceTwips(ind.instruction, kInstructionLeft, kMargin, instruction_width, kInstructionHeight);
    } else {
      PlaceTwips(ind.instruction, kMargin, kMargin, kWidth - 2 * kMargin, kInstructionHeight);
    }
  }

  PlaceTwips(lblEnterName_, kMargin, kNameTop, kLabelWidth, kRowHeight);
  PlaceTwips(txtEnterName_, kFieldLeft, kNameTop, kFieldRight - kFieldLeft, kRowHeight);
  PlaceTwips(lblUserFileName_, kMargin, kFileTop, kLabelWidth, kRowHeight);
  PlaceTwips(lblDirectory_, kFieldLeft, kFileTop, kDirectoryWidth, kRowHeight);
  // Cut off silently, a long directory would read as another one; it gives up
  // its start to an ellipsis instead.
  lblDirectory_->setText(lblDirectory_->fontMetrics().elidedText(lblDirectory_->toolTip(), Qt::ElideLeft,
                                                                 lblDirectory_->contentsRect().width()));
  PlaceTwips(txtUserFileName_, kFileNameLeft, kFileTop, kFieldRight - kFileNameLeft, kRowHeight);
  PlaceTwips(lblMaxWords_, kMargin, kWordsLabelTop, kLabelWidth, kWordsLabelHeight);
  PlaceTwips(txtMaxWords_, kFieldLeft, kWordsTop, kWordsWidth, kRowHeight);
  PlaceTwips(lblPassword_, kMargin, kPasswordTop, kLabelWidth, kRowHeight);
  PlaceTwips(txtPassword_, kFieldLeft, kPasswordTop, kPasswordWidth, kRowHeight);
  PlaceTwips(lblPasswordAgain_, kMargin, kPasswordAgainTop, kLabelWidth, kRowHeight);
  PlaceTwips(txtPasswordAgain_, kFieldLeft, kPasswordAgainTop, kPasswordWidth, kRowHeight);

  PlaceTwips(cmdNewFileOK_, kMargin, kCreateTop, kButtonWidth, kButtonHeight);
  PlaceTwips(lblInstr1_, kButtonInstrLeft, kCreateTop, kButtonInstrWidth, kButtonHeight);
  PlaceTwips(cmdReinstate_, kMargin, kReinstateTop, kButtonWidth, kButtonHeight);
  PlaceTwips(lblInstr2_, kButtonInstrLeft, kInstr2Top, kButtonInstrWidth, kInstr2Height);
  PlaceTwips(cmdCreateNewCancel_, kMargin, kCancelTop, kButtonWidth, kButtonHeight);
  PlaceTwips(lblInstr3_, kButtonInstrLeft, kCancelTop, kButtonInstrWidth, kButtonHeight);

  // Each box rings its control, behind it.
  const std::array<QWidget*, kIndicatorCount> owners = {txtEnterName_, txtUserFileName_,  txtMaxWords_,
                                                        txtPassword_,  txtPasswordAgain_, cmdNewFileOK_,
                                                        cmdReinstate_};
  const int margin_x = TwipsToPixelsX(kBoxMargin);
  const int margin_y = TwipsToPixelsY(kBoxMargin);
  for (size_t i = 0; i < owners.size(); ++i) {
    indicators_[i].box->setGeometry(owners[i]->geometry().adjusted(-margin_x, -margin_y, margin_x, margin_y));
    indicators_[i].box->lower();
  }
}

void NewFileDialog::chainTabOrder() {
  const std::array<QWidget*, 8> order = {txtEnterName_, txtUserFileName_,   txtMaxWords_,
                                         txtPassword_,  txtPasswordAgain_,  cmdNewFileOK_,
                                         cmdReinstate_, cmdCreateNewCancel_};
  for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

int NewFileDialog::indicatorOf(const QWidget* w) const {
  const std::array<const QWidget*, kIndicatorCount> owners = {txtEnterName_, txtUserFileName_,  txtMaxWords_,
                                                              txtPassword_,  txtPasswordAgain_, cmdNewFileOK_,
                                                              cmdReinstate_};
  for (size_t i = 0; i < owners.size(); ++i)
    if (owners[i] == w) return static_cast<int>(i) + 1;
  return 0;
}

void NewFileDialog::setIndicatorVisible(int indicator, bool visible) {
  if (indicator < 1 || indicator > kIndicatorCount) return;
  Indicator& ind = indicators_[static_cast<size_t>(indicator - 1)];
  ind.box->setVisible(visible);
  if (ind.heading != nullptr) ind.heading->setVisible(visible);
  ind.instruction->setVisible(visible);
}

// ---------------------------------------------------------------------------
// Focus moves. A message box or another window taking the focus is no step:
// the control keeps its place and nothing runs again when the focus comes
// back. Every real move within the wizard leaves one control and enters the
// next, after both have handled their own focus events.

void NewFileDialog::onFocusChanged(QWidget* now) {
  if (closing_) return;
  if (now == nullptr || !isAncestorOf(now) || now == current_) return;
  refused_click_target_ = nullptr;
  if (current_ != nullptr) {
    leaveControl(current_);
    if (!now->hasFocus()) {
      // Leaving refused and sent the focus elsewhere; a button being clicked
      // must not act on fields the refusal has just emptied.
      if (now == cmdNewFileOK_ || now == cmdReinstate_)
        refused_click_target_ = static_cast<QPushButton*>(now);
      return;
    }
  }
  enterControl(now);
}

void NewFileDialog::enterControl(QWidget* w) {
  current_ = w;
  if (w == txtUserFileName_) {
    EnterStep2();
  } else if (w == txtPassword_) {
    EnterStep4();
  } else {
    setIndicatorVisible(indicatorOf(w), true);
  }
}

void NewFileDialog::leaveControl(QWidget* w) {
  current_ = nullptr;
  setIndicatorVisible(indicatorOf(w), false);
  if (w == txtEnterName_) {
    LeaveStep1();
  } else if (w == txtPassword_) {
    LeaveStep4();
  } else if (w == txtPasswordAgain_) {
    LeaveStep5();
  }
}

bool NewFileDialog::eventFilter(QObject* watched, QEvent* event) {
  if (IsEnterKey(event)) {
    if (auto* w = qobject_cast<QWidget*>(watched)) {
      moveFocusOnEnter(w);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void NewFileDialog::moveFocusOnEnter(QWidget* from) {
  QWidget* next = nullptr;
  if (from == txtEnterName_) {
    next = txtUserFileName_;
  } else if (from == txtUserFileName_) {
    next = txtMaxWords_;
  } else if (from == txtMaxWords_) {
    next = txtPassword_;
  } else if (from == txtPassword_) {
    next = txtPasswordAgain_;
  } else if (from == txtPasswordAgain_) {
    next = cmdNewFileOK_->isEnabled() ? static_cast<QWidget*>(cmdNewFileOK_) : cmdCreateNewCancel_;
  }
  if (next != nullptr) next->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// The steps.

void NewFileDialog::LeaveStep1() {
  if (!TrimSpaces(nameText()).empty()) {
    cmdNewFileOK_->setEnabled(true);
    cmdReinstate_->setEnabled(true);
  }
}

void NewFileDialog::EnterStep2() {
  if (!AdjustName()) return;
  ProposeFile();
}

// The name checks and the offer of a tidied name. False when the name was
// refused (the focus is then back in the name field).
bool NewFileDialog::AdjustName() {
  const std::string name = TrimSpaces(nameText());
  if (!IsOwnerNameLongEnough(name)) {
    RefuseName();
    return false;
  }
  if (!VerifyName(name)) return false;

  const std::string adjusted = AdjustOwnerName(name);
  bool take_adjusted = false;
  if (adjusted != name && !name_question_asked_) {
    name_question_asked_ = true;
    take_adjusted = ctx_.messages().show(newfilemsg::NameChanged(adjusted)) == Answer::Yes;
  }
  if (take_adjusted) {
    // A new text re-arms the question, as any edit of the name does.
    txtEnterName_->setText(ToQString(adjusted));
  } else {
    writeNameKeepingQuestion(name);
  }

  if (!VerifyName(nameText())) return false;
  if (!IsOwnerNameLongEnough(nameText())) {
    RefuseName();
    return false;
  }
  return true;
}

// Writes the name as typed (trimmed) back. The user has already said no to
// the tidied form of this very name, so the question stays answered until the
// name is edited.
void NewFileDialog::writeNameKeepingQuestion(const std::string& name) {
  keep_question_on_write_ = true;
  txtEnterName_->setText(ToQString(name));
  keep_question_on_write_ = false;
}

void NewFileDialog::ProposeFile() {
  const std::string proposal = ProposeFileName(nameText(), registeredBases());
  if (proposal.empty()) {
    ctx_.messages().show(newfilemsg::PeculiarName());
    txtEnterName_->setFocus(Qt::OtherFocusReason);
    return;
  }
  txtUserFileName_->setText(ToQString(proposal + std::string(kDiaryExtension)));
  setIndicatorVisible(2, true);
}

void NewFileDialog::EnterStep4() {
  if (!ParseWordsSetting(FromQString(txtMaxWords_->text()))) {
    ctx_.messages().show(newfilemsg::MaximumNumberOfWords());
    txtMaxWords_->setFocus(Qt::OtherFocusReason);
    return;
  }
  setIndicatorVisible(4, true);
}

void NewFileDialog::LeaveStep4() {
  txtPassword_->setText(PasswordForm(txtPassword_->text()));
}

void NewFileDialog::LeaveStep5() {
  txtPasswordAgain_->setText(PasswordForm(txtPasswordAgain_->text()));
  if (PasswordsDiffer()) ReportPasswordError();
}

// ---------------------------------------------------------------------------
// Checks shared by the steps and the buttons.

void NewFileDialog::RefuseName() {
  ctx_.messages().show(newfilemsg::EnterName());
  txtEnterName_->setFocus(Qt::OtherFocusReason);
}

bool NewFileDialog::VerifyName(const std::string& name) {
  if (RowWithOwner(ctx_.state, name) == nullptr) return true;
  ctx_.messages().show(newfilemsg::NameAlreadyExists());
  txtEnterName_->setFocus(Qt::OtherFocusReason);
  return false;
}

bool NewFileDialog::VerifyFile() {
  if (IsValidDiaryFileName(fileText())) return true;
  ctx_.messages().show(newfilemsg::InvalidFileName());
  txtUserFileName_->setFocus(Qt::OtherFocusReason);
  return false;
}

bool NewFileDialog::PasswordsDiffer() const {
  return PasswordForm(txtPassword_->text()) != PasswordForm(txtPasswordAgain_->text());
}

void NewFileDialog::ReportPasswordError() {
  ctx_.messages().show(newfilemsg::PasswordError());
  txtPassword_->clear();
  txtPasswordAgain_->clear();
  txtPassword_->setFocus(Qt::OtherFocusReason);
}

bool NewFileDialog::takeRefusedClick(QPushButton* button) {
  if (refused_click_target_ != button) return false;
  refused_click_target_ = nullptr;
  return true;
}

// ---------------------------------------------------------------------------
// Create New

void NewFileDialog::onCmdNewFileOKClicked() {
  if (takeRefusedClick(cmdNewFileOK_)) return;
  if (PasswordsDiffer()) {
    ReportPasswordError();
    return;
  }
  if (!CheckNameAndFile()) return;
  if (!CheckCreatableFile()) return;
  if (!CreateNewFile()) return;
  accept();
  if (ctx_.main != nullptr) ctx_.main->applyEditorFont(EditorFont{});
}

// The words setting is checked again here: it is only checked on the way into
// the password field, which a mouse click on Create New can skip, and a
// setting outside 100..1875 would give the diary a record length that cannot
// hold its header. A file name that a registered diary uses is refused even
// when that diary's file is missing, so two diaries never share one file.
bool NewFileDialog::CheckCreatableFile() {
  if (!ParseWordsSetting(FromQString(txtMaxWords_->text()))) {
    ctx_.messages().show(newfilemsg::MaximumNumberOfWords());
    txtMaxWords_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  const std::string file = fileText();
  if (ctx_.env().FileExists(ctx_.state.AppPath + file)) {
    ctx_.messages().show(newfilemsg::FileAlreadyExists());
    txtUserFileName_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (const RegistryRow* row = rowWithFile(file)) {
    ctx_.messages().show(newfilemsg::FileNameInUse(row->OwnerName));
    txtUserFileName_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

// The buttons check the name and the file name again as the steps do: the
// name field can be emptied after its step, and a diary without an owner
// name would have no caption and no entry in the open-diary list.
bool NewFileDialog::CheckNameAndFile() {
  const std::string name = TrimSpaces(nameText());
  if (!IsOwnerNameLongEnough(name)) {
    RefuseName();
    return false;
  }
  return VerifyName(name) && VerifyFile();
}

bool NewFileDialog::CreateNewFile() {
  OpenDiaryState& s = ctx_.state;
  if (!RegistryWritable(ctx_)) return false;
  if (registeredRows() >= kMaxDiaries) {
    ctx_.messages().show(msg::QuillbookFull());
    return false;
  }
  s.DiaryCount = registeredRows();
  RegistryRow row;
  row.OwnerName = nameText();
  row.PasswordCode = passwordCode();
  row.DiaryFileName = fileText();
  row.WordsSetting = static_cast<int>(std::nearbyint(LeadingNumber(FromQString(txtMaxWords_->text()))));
  // The new diary is shown at its current day, whatever the diary open
  // before had on screen. The file is made (with its header) before the
  // registry names it; when either fails the wizard stays open with nothing
  // registered and no file left, so Create New can simply be tried again.
  return CreateNewDiary(s, ctx_.services, row).ok();
}

void NewFileDialog::ForgetNewRow(OpenDiaryState& s) {
  s.Row(s.DiaryCount) = RegistryRow{};
  s.DiaryCount -= 1;
  CloseDiaryState(s);
}

// ---------------------------------------------------------------------------
// Reinstate

void NewFileDialog::onCmdReinstateClicked() {
  if (takeRefusedClick(cmdReinstate_)) return;
  if (PasswordsDiffer()) {
    ReportPasswordError();
    return;
  }
  if (!CheckNameAndFile()) return;
  Reinstate();
}

void NewFileDialog::Reinstate() {
  OpenDiaryState& s = ctx_.state;
  if (!RegistryWritable(ctx_)) return;
  const std::string file = fileText();
  const std::string path = s.AppPath + file;
  if (!ctx_.env().FileExists(path)) {
    ctx_.messages().show(newfilemsg::NoDiaryFile());
    txtUserFileName_->setFocus(Qt::OtherFocusReason);
    return;
  }
  // A second row on the same file would write it with its own words setting
  // and ruin the first one's records.
  if (const RegistryRow* row = rowWithFile(file)) {
    ctx_.messages().show(newfilemsg::AlreadyRegistered(row->OwnerName));
    txtUserFileName_->setFocus(Qt::OtherFocusReason);
    return;
  }
  if (registeredRows() >= kMaxDiaries) {
    ctx_.messages().show(msg::QuillbookFull());
    return;
  }

  const Result<HeaderStart> start = ReadHeaderStart(ctx_.env(), path, s.ScrambleKey);
  if (start.ok() && !PasswordMatches(passwordCode(), start->header.PasswordCode())) {
    ctx_.messages().show(newfilemsg::IncorrectPassword());
    txtPassword_->clear();
    txtPasswordAgain_->clear();
    txtPassword_->setFocus(Qt::OtherFocusReason);
    return;
  }
  const Result<ReinstatableHeader> header = start.ok() ? CheckReinstatableHeader(*start) : start.status();
  if (!header.ok()) {
    // A header with no content has always been reported as number 0.
    ctx_.messages().show(newfilemsg::NotReinstatable(header.status().is(kEmptyHeader) ? 0 : header.code()));
    CloseDiaryState(s);
    cmdNewFileOK_->setFocus(Qt::OtherFocusReason);
    return;
  }

  s.DiaryCount = registeredRows() + 1;
  s.CurrentDiary = s.DiaryCount;
  RegistryRow& row = s.Row(s.DiaryCount);
  row.OwnerName = nameText();
  row.PasswordCode = passwordCode();
  row.DiaryFileName = file;
  row.WordsSetting = header->words;
  s.EntryCount = header->entry_count;
  s.RecordNumber = 0;
  s.BookmarkCount = 0;
  // The diary is read before the registry names it, so a file that cannot
  // be read is never registered. Either failure has shown its message; the
  // row is forgotten and the wizard stays open, as after any refusal.
  Status st = ReadCurrentEntry(s, ctx_.services);
  if (st.ok()) st = WriteRegistry(s, ctx_.services);
  if (!st.ok()) {
    ForgetNewRow(s);
    cmdNewFileOK_->setFocus(Qt::OtherFocusReason);
    return;
  }
  ctx_.messages().show(newfilemsg::Reinstated(row.OwnerName));
  accept();
}

void NewFileDialog::onCmdCreateNewCancelClicked() {
  reject();
}

void NewFileDialog::done(int r) {
  closing_ = true;
  QDialog::done(r);
}

// ---------------------------------------------------------------------------

std::string NewFileDialog::nameText() const {
  return FromQString(txtEnterName_->text());
}
std::string NewFileDialog::fileText() const {
  return FromQString(txtUserFileName_->text());
}
std::string NewFileDialog::passwordCode() const {
  return FromQString(PasswordForm(txtPassword_->text()));
}

int NewFileDialog::registeredRows() const {
  return RegisteredRows(ctx_.state);
}

std::vector<std::string> NewFileDialog::registeredBases() const {
  std::vector<std::string> bases;
  for (int r = 1; r <= registeredRows(); ++r)
    bases.push_back(BaseOfFileName(ctx_.state.Row(r).DiaryFileName));
  return bases;
}

const RegistryRow* NewFileDialog::rowWithFile(const std::string& file) const {
  return RowWithFile(ctx_.state, file);
}

}  // namespace qb
