// The wizard's controls and their places: the fields with their labels, the
// buttons with their instructions, the coloured indicator of each step, and
// the tab order. What the controls do is in new_file_dialog.cpp.
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "admin/diary_names.h"
#include "admin/new_file_dialog.h"
#include "admin/new_file_messages.h"
#include "data/registry.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/storable_validator.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "ui/colours.h"

namespace qb {

namespace {

// The wizard's layout, in twips: the step indicators share the band at the
// top, the fields follow with their labels, the buttons with their
// instructions close the window.
constexpr int kWidth = 9600;
// The last row, Cancel, ends at 7080 + 450 = 7530, which leaves 210 twips free at the bottom.
// Moving a row down means raising this too, since the window cannot be resized.
constexpr int kHeight = 7740;
constexpr int kMargin = 180;
constexpr int kHeadingWidth = 1200;
constexpr int kHeadingHeight = 390;
constexpr int kInstructionLeft = 1500;
// The band ends at 180 + 1800 = 1980, and the name row starts at 2220. The gap also has to hold
// the rim of that row's box, kBoxMargin high.
constexpr int kInstructionHeight = 1800;
constexpr int kLabelWidth = 4020;
constexpr int kRowHeight = 390;
constexpr int kFieldLeft = 4320;
// The right edge shared by the wide fields and the button instructions: 9600 less the margin of
// 180. The labels end at 180 + 4020 = 4200, 120 before the fields.
constexpr int kFieldRight = 9420;
constexpr int kNameTop = 2220;
constexpr int kFileTop = 2850;
// The directory ends at 4320 + 2940 = 7260, 60 short of the file-name field, so that field's box
// just reaches it without covering it.
constexpr int kDirectoryWidth = 2940;
constexpr int kFileNameLeft = 7320;
constexpr int kWordsLabelTop = 3480;
constexpr int kWordsLabelHeight = 660;
// Centres the field on its taller, two-line label: 3480 + 660 / 2 and 3615 + 390 / 2 both give
// 3810.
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
// Centres the taller instruction on the Reinstate button: 6330 + 630 / 2 and 6420 + 450 / 2 both
// give 6645.
constexpr int kInstr2Top = 6330;
constexpr int kInstr2Height = 630;
constexpr int kBoxMargin = 60;

// Colour names as QColor understands them. The table below is read with the same index as
// indicators_, so it needs one row for each indicator, in the same order.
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

QString Text(const char* text) {
  return Translated(text);
}

}  // namespace

QLabel* NewFileDialog::addLabel(const char* name, const QString& text, bool wrap) {
  // The label is made empty and filled afterwards, because the text arrives as a QString and may
  // hold characters that Latin-1 lacks, as a directory path can.
  QLabel* label = MakeLabel(this, name, "");
  label->setText(text);
  label->setWordWrap(wrap);
  return label;
}

QLineEdit* NewFileDialog::addField(const char* name, int max_length) {
  auto* field = new QLineEdit(this);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaxLength(max_length);
  // Sends the field's events through the dialog's eventFilter before the field handles them. A
  // field created without this helper would need the same call.
  field->installEventFilter(this);
  return field;
}

void NewFileDialog::buildFields() {
  nameLabel_ = addLabel("lblEnterName", Text(admin::msg::new_file::kEnterNameLabel), false);
  nameEdit_ = addField("txtEnterName", kOwnerNameMaxLength);
  nameEdit_->setValidator(new StorableTextValidator(false, nameEdit_));
  connect(nameEdit_, &QLineEdit::textChanged, this, [this] {
    if (!keep_question_on_write_) name_question_asked_ = false;
  });

  fileNameLabel_ = addLabel("lblUserFileName", Text(admin::msg::new_file::kUserFileNameLabel), false);
  const QString directory = QDir::toNativeSeparators(QString::fromStdString(ctx_.state.AppPath));
  directoryLabel_ = addLabel("lblDirectory", directory, false);
  // A long directory keeps its end, next to the file name, in view.
  directoryLabel_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  directoryLabel_->setToolTip(directory);
  fileNameEdit_ = addField("txtUserFileName", kDiaryFileNameMaxLength);
  fileNameEdit_->setValidator(new StorableTextValidator(true, fileNameEdit_));
  fileNameEdit_->setText(Text(admin::msg::new_file::kInitialFileName));

  maxWordsLabel_ = addLabel("lblMaxWords", Text(admin::msg::new_file::kMaxWordsLabel), true);
  maxWordsEdit_ = addField("txtMaxWords", kWordsFieldMaxLength);
  maxWordsEdit_->setValidator(new StorableTextValidator(false, maxWordsEdit_));
  maxWordsEdit_->setText(Text(admin::msg::new_file::kInitialMaxWords));

  passwordLabel_ = addLabel("lblPassword", Text(admin::msg::new_file::kPasswordLabel), false);
  passwordAgainLabel_ = addLabel("lblPasswordAgain", Text(admin::msg::new_file::kPasswordAgainLabel), false);
  passwordEdit_ = addField("txtPassword", kPasswordMaxLength);
  passwordAgainEdit_ = addField("txtPasswordAgain", kPasswordMaxLength);
  for (QLineEdit* field : {passwordEdit_, passwordAgainEdit_}) {
    field->setEchoMode(QLineEdit::Password);
    // Styles differ in their mask character; '*' whatever the style, so
    // the field looks the same on every desktop and as the help shows it.
    field->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    field->setValidator(new StorableTextValidator(false, field));
  }
  LabelFor(nameLabel_, nameEdit_);
  LabelFor(fileNameLabel_, fileNameEdit_);
  LabelFor(maxWordsLabel_, maxWordsEdit_);
  LabelFor(passwordLabel_, passwordEdit_);
  LabelFor(passwordAgainLabel_, passwordAgainEdit_);
}

void NewFileDialog::buildButtons() {
  okButton_ = MakeButton(this, "cmdNewFileOK", admin::msg::new_file::kCreateNewButton);
  reinstateButton_ = MakeButton(this, "cmdReinstate", admin::msg::new_file::kReinstateButton);
  cancelButton_ = MakeButton(this, "cmdCreateNewCancel", admin::msg::new_file::kCancelButton);
  // Both stay disabled until a name has been typed and left.
  okButton_->setEnabled(false);
  reinstateButton_->setEnabled(false);

  instructions1Label_ = addLabel("lblInstr1", Text(admin::msg::new_file::kInstr1), true);
  instructions2Label_ = addLabel("lblInstr2", Text(admin::msg::new_file::kInstr2), true);
  instructions3Label_ = addLabel("lblInstr3", Text(admin::msg::new_file::kInstr3), true);

  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdNewFileOKClicked(); });
  connect(reinstateButton_, &QPushButton::clicked, this, [this] { onCmdReinstateClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdCreateNewCancelClicked(); });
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
                             Translated(admin::msg::new_file::StepHeading(i)), false);
      ind.heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      QFont bold = ind.heading->font();
      bold.setBold(true);
      ind.heading->setFont(bold);
      ShowIndicatorLabel(*ind.heading, pair);
    }
    const QString instr_name =
        is_step ? QStringLiteral("lblStep%1Instr").arg(i) : QStringLiteral("lblReinstateInstr");
    const QString instr_text = is_step ? Translated(admin::msg::new_file::StepInstruction(i))
                                       : Text(admin::msg::new_file::kReinstateInstr);
    ind.instruction = addLabel(qPrintable(instr_name), instr_text, true);
    ind.instruction->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ShowIndicatorLabel(*ind.instruction, pair);
    setIndicatorVisible(i, false);
  }
}

// On a screen too short for the wizard at this font, the step box gives up
// the room its longest instruction leaves over, and all below it moves up
// by as much, so the buttons stay on the screen. Twips to take off.
int NewFileDialog::stepBoxSpare() const {
  const int room = PixelsToTwipsY(ScreenRoom(this).height());
  if (kHeight <= room) return 0;
  int needed = kHeadingHeight;
  for (const Indicator& ind : indicators_) {
    const int width = ind.heading != nullptr ? kWidth - kMargin - kInstructionLeft : kWidth - 2 * kMargin;
    needed =
        std::max(needed, PixelsToTwipsY(ind.instruction->heightForWidth(TwipsToPixelsX(width))) + kBoxMargin);
  }
  return std::clamp(kInstructionHeight - needed, 0, kHeight - room);
}

void NewFileDialog::placeControls() {
  const int up = stepBoxSpare();
  // Still too tall: the rows below the step box close up, never by more
  // than keeps each control clear of the next.
  const int rowsTop = kNameTop - up;
  const int over = kHeight - up - PixelsToTwipsY(ScreenRoom(this).height());
  const double squeeze = over > 0 ? std::max(0.85, 1.0 - double(over) / (kHeight - kNameTop)) : 1.0;
  const auto y = [&](int top) { return rowsTop + static_cast<int>((top - kNameTop) * squeeze); };
  setFixedSize(TwipsSize(kWidth, y(kHeight)));
  const int instruction_width = kWidth - kMargin - kInstructionLeft;
  for (int i = 1; i <= kIndicatorCount; ++i) {
    Indicator& ind = indicators_[static_cast<size_t>(i - 1)];
    if (ind.heading != nullptr) {
      PlaceTwips(ind.heading, kMargin, kMargin, kHeadingWidth, kHeadingHeight);
      PlaceTwips(ind.instruction, kInstructionLeft, kMargin, instruction_width, kInstructionHeight - up);
    } else {
      PlaceTwips(ind.instruction, kMargin, kMargin, kWidth - 2 * kMargin, kInstructionHeight - up);
    }
  }

  PlaceTwips(nameLabel_, kMargin, y(kNameTop), kLabelWidth, kRowHeight);
  PlaceTwips(nameEdit_, kFieldLeft, y(kNameTop), kFieldRight - kFieldLeft, kRowHeight);
  PlaceTwips(fileNameLabel_, kMargin, y(kFileTop), kLabelWidth, kRowHeight);
  PlaceTwips(directoryLabel_, kFieldLeft, y(kFileTop), kDirectoryWidth, kRowHeight);
  // Cut off silently, a long directory would read as another one; it gives up
  // its start to an ellipsis instead.
  directoryLabel_->setText(directoryLabel_->fontMetrics().elidedText(
      directoryLabel_->toolTip(), Qt::ElideLeft, directoryLabel_->contentsRect().width()));
  PlaceTwips(fileNameEdit_, kFileNameLeft, y(kFileTop), kFieldRight - kFileNameLeft, kRowHeight);
  PlaceTwips(maxWordsLabel_, kMargin, y(kWordsLabelTop), kLabelWidth, kWordsLabelHeight);
  PlaceTwips(maxWordsEdit_, kFieldLeft, y(kWordsTop), kWordsWidth, kRowHeight);
  PlaceTwips(passwordLabel_, kMargin, y(kPasswordTop), kLabelWidth, kRowHeight);
  PlaceTwips(passwordEdit_, kFieldLeft, y(kPasswordTop), kPasswordWidth, kRowHeight);
  PlaceTwips(passwordAgainLabel_, kMargin, y(kPasswordAgainTop), kLabelWidth, kRowHeight);
  PlaceTwips(passwordAgainEdit_, kFieldLeft, y(kPasswordAgainTop), kPasswordWidth, kRowHeight);

  PlaceTwips(okButton_, kMargin, y(kCreateTop), kButtonWidth, kButtonHeight);
  PlaceTwips(instructions1Label_, kButtonInstrLeft, y(kCreateTop), kButtonInstrWidth, kButtonHeight);
  PlaceTwips(reinstateButton_, kMargin, y(kReinstateTop), kButtonWidth, kButtonHeight);
  PlaceTwips(instructions2Label_, kButtonInstrLeft, y(kInstr2Top), kButtonInstrWidth, kInstr2Height);
  PlaceTwips(cancelButton_, kMargin, y(kCancelTop), kButtonWidth, kButtonHeight);
  PlaceTwips(instructions3Label_, kButtonInstrLeft, y(kCancelTop), kButtonInstrWidth, kButtonHeight);

  // Each box rings its control, behind it.
  const std::array<QWidget*, kIndicatorCount> owners = {nameEdit_,       fileNameEdit_,      maxWordsEdit_,
                                                        passwordEdit_,   passwordAgainEdit_, okButton_,
                                                        reinstateButton_};
  const int margin_x = TwipsToPixelsX(kBoxMargin);
  const int margin_y = TwipsToPixelsY(kBoxMargin);
  for (size_t i = 0; i < owners.size(); ++i) {
    indicators_[i].box->setGeometry(owners[i]->geometry().adjusted(-margin_x, -margin_y, margin_x, margin_y));
    indicators_[i].box->lower();
  }
}

void NewFileDialog::chainTabOrder() {
  const std::array<QWidget*, 8> order = {nameEdit_,          fileNameEdit_, maxWordsEdit_,    passwordEdit_,
                                         passwordAgainEdit_, okButton_,     reinstateButton_, cancelButton_};
  for (size_t i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}

}  // namespace qb
