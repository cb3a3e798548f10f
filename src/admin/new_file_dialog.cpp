#include "admin/new_file_dialog.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

#include "admin/diary_names.h"
#include "admin/new_file_messages.h"
#include "admin/reinstate.h"
#include "data/entries.h"
#include "data/messages.h"
#include "data/new_diary.h"
#include "data/password.h"
#include "data/registry.h"
#include "platform/numbers.h"
#include "platform/qt/keys.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "ui/registry_guard.h"
#include "ui/report.h"

namespace qb {

namespace {

// A password field's text in the form the diary keeps.
QString PasswordForm(const QString& typed) {
  return ToQString(PasswordCode(FromQString(typed)));
}

}  // namespace

NewFileDialog::NewFileDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmNewFile"));
  setWindowTitle(Translated(admin::msg::new_file::kCaption));
  setModal(true);
  buildIndicators();
  buildFields();
  buildButtons();
  placeControls();
  chainTabOrder();
  nameEdit_->setFocus();
  focus_connection_ = connect(qApp, &QApplication::focusChanged, this,
                              [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

NewFileDialog::~NewFileDialog() {
  // Children lose the focus while they are destroyed; the steps must not see it.
  closing_ = true;
  disconnect(focus_connection_);
}

int NewFileDialog::indicatorOf(const QWidget* w) const {
  const std::array<const QWidget*, kIndicatorCount> owners = {
      nameEdit_,          fileNameEdit_, maxWordsEdit_,   passwordEdit_,
      passwordAgainEdit_, okButton_,     reinstateButton_};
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
      if (now == okButton_ || now == reinstateButton_) refused_click_target_ = static_cast<QPushButton*>(now);
      return;
    }
  }
  enterControl(now);
}

void NewFileDialog::enterControl(QWidget* w) {
  current_ = w;
  if (w == fileNameEdit_) {
    checkNameAndProposeFile();
  } else if (w == passwordEdit_) {
    checkWordsSetting();
  } else {
    setIndicatorVisible(indicatorOf(w), true);
  }
}

void NewFileDialog::leaveControl(QWidget* w) {
  current_ = nullptr;
  setIndicatorVisible(indicatorOf(w), false);
  if (w == nameEdit_) {
    enableCreateOnceNamed();
  } else if (w == passwordEdit_) {
    codePassword();
  } else if (w == passwordAgainEdit_) {
    codeRepeatedPasswordAndCompare();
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
  if (from == nameEdit_) {
    next = fileNameEdit_;
  } else if (from == fileNameEdit_) {
    next = maxWordsEdit_;
  } else if (from == maxWordsEdit_) {
    next = passwordEdit_;
  } else if (from == passwordEdit_) {
    next = passwordAgainEdit_;
  } else if (from == passwordAgainEdit_) {
    next = okButton_->isEnabled() ? static_cast<QWidget*>(okButton_) : cancelButton_;
  }
  if (next != nullptr) next->setFocus(Qt::OtherFocusReason);
}

// ---------------------------------------------------------------------------
// The steps.

void NewFileDialog::enableCreateOnceNamed() {
  if (!TrimSpaces(nameText()).empty()) {
    okButton_->setEnabled(true);
    reinstateButton_->setEnabled(true);
  }
}

void NewFileDialog::checkNameAndProposeFile() {
  if (!checkAndTidyName()) return;
  proposeFileName();
}

// The name checks and the offer of a tidied name. False when the name was
// refused (the focus is then back in the name field).
bool NewFileDialog::checkAndTidyName() {
  const std::string name = TrimSpaces(nameText());
  if (!IsOwnerNameLongEnough(name)) {
    refuseName();
    return false;
  }
  if (!VerifyName(name)) return false;

  const std::string adjusted = AdjustOwnerName(name);
  bool take_adjusted = false;
  if (adjusted != name && !name_question_asked_) {
    name_question_asked_ = true;
    take_adjusted = ctx_.messages().show(admin::msg::new_file::NameChanged(adjusted)) == Answer::Yes;
  }
  if (take_adjusted) {
    // A new text re-arms the question, as any edit of the name does.
    nameEdit_->setText(ToQString(adjusted));
  } else {
    writeNameKeepingQuestion(name);
  }

  if (!VerifyName(nameText())) return false;
  if (!IsOwnerNameLongEnough(nameText())) {
    refuseName();
    return false;
  }
  return true;
}

// Writes the name as typed (trimmed) back. The user has already said no to
// the tidied form of this very name, so the question stays answered until the
// name is edited.
void NewFileDialog::writeNameKeepingQuestion(const std::string& name) {
  keep_question_on_write_ = true;
  nameEdit_->setText(ToQString(name));
  keep_question_on_write_ = false;
}

void NewFileDialog::proposeFileName() {
  const std::string proposal = ProposeFileName(nameText(), registeredBases());
  if (proposal.empty()) {
    ctx_.messages().show(admin::msg::new_file::PeculiarName());
    nameEdit_->setFocus(Qt::OtherFocusReason);
    return;
  }
  fileNameEdit_->setText(ToQString(proposal + std::string(kDiaryExtension)));
  setIndicatorVisible(2, true);
}

void NewFileDialog::checkWordsSetting() {
  if (!ParseWordsSetting(FromQString(maxWordsEdit_->text()))) {
    ctx_.messages().show(admin::msg::new_file::MaximumNumberOfWords());
    maxWordsEdit_->setFocus(Qt::OtherFocusReason);
    return;
  }
  setIndicatorVisible(4, true);
}

void NewFileDialog::codePassword() {
  passwordEdit_->setText(PasswordForm(passwordEdit_->text()));
}

void NewFileDialog::codeRepeatedPasswordAndCompare() {
  passwordAgainEdit_->setText(PasswordForm(passwordAgainEdit_->text()));
  if (passwordsDiffer()) reportPasswordsDiffer();
}

// ---------------------------------------------------------------------------
// Checks shared by the steps and the buttons.

void NewFileDialog::refuseName() {
  ctx_.messages().show(admin::msg::new_file::EnterName());
  nameEdit_->setFocus(Qt::OtherFocusReason);
}

bool NewFileDialog::VerifyName(const std::string& name) {
  if (RowWithOwner(ctx_.state, name) == nullptr) return true;
  ctx_.messages().show(admin::msg::new_file::NameAlreadyExists());
  nameEdit_->setFocus(Qt::OtherFocusReason);
  return false;
}

bool NewFileDialog::VerifyFile() {
  if (IsValidDiaryFileName(fileText())) return true;
  ctx_.messages().show(admin::msg::new_file::InvalidFileName());
  fileNameEdit_->setFocus(Qt::OtherFocusReason);
  return false;
}

bool NewFileDialog::passwordsDiffer() const {
  return PasswordForm(passwordEdit_->text()) != PasswordForm(passwordAgainEdit_->text());
}

void NewFileDialog::reportPasswordsDiffer() {
  ctx_.messages().show(admin::msg::new_file::PasswordError());
  passwordEdit_->clear();
  passwordAgainEdit_->clear();
  passwordEdit_->setFocus(Qt::OtherFocusReason);
}

bool NewFileDialog::takeRefusedClick(QPushButton* button) {
  if (refused_click_target_ != button) return false;
  refused_click_target_ = nullptr;
  return true;
}

// ---------------------------------------------------------------------------
// Create New

void NewFileDialog::onCmdNewFileOKClicked() {
  if (takeRefusedClick(okButton_)) return;
  if (passwordsDiffer()) {
    reportPasswordsDiffer();
    return;
  }
  if (!checkNameAndFile()) return;
  if (!checkCreatableFile()) return;
  if (!CreateNewFile()) return;
  accept();
  ctx_.mainWindow().applyEditorFont(EditorFont{});
}

// The words setting is checked again here: it is only checked on the way into
// the password field, which a mouse click on Create New can skip, and a
// setting outside 100..1875 would give the diary a record length that cannot
// hold its header. A file name that a registered diary uses is refused even
// when that diary's file is missing, so two diaries never share one file.
bool NewFileDialog::checkCreatableFile() {
  if (!ParseWordsSetting(FromQString(maxWordsEdit_->text()))) {
    ctx_.messages().show(admin::msg::new_file::MaximumNumberOfWords());
    maxWordsEdit_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  const std::string file = fileText();
  if (ctx_.env().FileExists(ctx_.state.AppPath + file)) {
    ctx_.messages().show(admin::msg::new_file::FileAlreadyExists());
    fileNameEdit_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  if (const RegistryRow* row = rowWithFile(file)) {
    ctx_.messages().show(admin::msg::new_file::FileNameInUse(row->OwnerName));
    fileNameEdit_->setFocus(Qt::OtherFocusReason);
    return false;
  }
  return true;
}

// The buttons check the name and the file name again as the steps do: the
// name field can be emptied after its step, and a diary without an owner
// name would have no caption and no entry in the open-diary list.
bool NewFileDialog::checkNameAndFile() {
  const std::string name = TrimSpaces(nameText());
  if (!IsOwnerNameLongEnough(name)) {
    refuseName();
    return false;
  }
  return VerifyName(name) && VerifyFile();
}

bool NewFileDialog::CreateNewFile() {
  OpenDiaryState& s = ctx_.state;
  if (!RegistryWritable(ctx_)) return false;
  if (registeredRows() >= kMaxDiaries) {
    ctx_.messages().show(data::msg::QuillbookFull());
    return false;
  }
  s.DiaryCount = registeredRows();
  RegistryRow row;
  row.OwnerName = nameText();
  row.PasswordCode = passwordCode();
  row.DiaryFileName = fileText();
  row.WordsSetting = static_cast<int>(std::nearbyint(LeadingNumber(FromQString(maxWordsEdit_->text()))));
  // The new diary is shown at its current day, whatever the diary open
  // before had on screen. The file is made (with its header) before the
  // registry names it; when either fails the wizard stays open with nothing
  // registered and no file left, so Create New can simply be tried again.
  return Report(ctx_, CreateNewDiary(s, ctx_.services, row));
}

// ---------------------------------------------------------------------------
// Reinstate

void NewFileDialog::onCmdReinstateClicked() {
  if (takeRefusedClick(reinstateButton_)) return;
  if (passwordsDiffer()) {
    reportPasswordsDiffer();
    return;
  }
  if (!checkNameAndFile()) return;
  reinstateFile();
}

// Reinstating shows its own messages; the wizard moves the focus to where
// the user goes on from its end.
void NewFileDialog::reinstateFile() {
  switch (ReinstateDiary(ctx_, {.owner = nameText(), .file = fileText(), .password_code = passwordCode()})) {
    case ReinstateEnd::kReinstated:
      accept();
      break;
    case ReinstateEnd::kNotStarted:
      break;
    case ReinstateEnd::kFileRefused:
      fileNameEdit_->setFocus(Qt::OtherFocusReason);
      break;
    case ReinstateEnd::kPasswordRefused:
      passwordEdit_->clear();
      passwordAgainEdit_->clear();
      passwordEdit_->setFocus(Qt::OtherFocusReason);
      break;
    case ReinstateEnd::kNotReinstated:
      okButton_->setFocus(Qt::OtherFocusReason);
      break;
  }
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
  return FromQString(nameEdit_->text());
}
std::string NewFileDialog::fileText() const {
  return FromQString(fileNameEdit_->text());
}
std::string NewFileDialog::passwordCode() const {
  return FromQString(PasswordForm(passwordEdit_->text()));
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
