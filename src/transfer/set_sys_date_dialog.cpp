#include "transfer/set_sys_date_dialog.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cstdio>
#include <optional>

#include "platform/date.h"
#include "platform/date_stepping.h"
#include "platform/numbers.h"
#include "platform/qt/keys.h"
#include "platform/qt/named_controls.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/translated.h"
#include "platform/qt/twips.h"
#include "transfer/date_messages.h"
#include "ui/colours.h"

namespace qb {

// ---- the window ------------------------------------------------------------

namespace {

constexpr int kTwoDigitWidthTwips = 525;
constexpr int kYearWidthTwips = 735;
constexpr int kFieldGapTwips = 240;
constexpr int kInstructionsWidthTwips = 4500;
// The field with the focus is yellow, the others white, as a pair with
// their text under a light palette, and in the palette's own roles for the
// active field and the page under a dark one.
void SetFieldColour(QLineEdit* field, Shade shade) {
  SetColours(*field, PairFor(shade, QApplication::palette(field)));
}

SteppedField SteppedFieldOf(int field) {
  return static_cast<SteppedField>(field);
}

// A caption, the column heads and the three fields beneath them.
QVBoxLayout* FieldGroup(QLabel* caption, QLabel* header, std::initializer_list<QWidget*> fields) {
  auto* row = new QHBoxLayout;
  row->setSpacing(TwipsToPixelsX(kFieldGapTwips));
  for (QWidget* w : fields) row->addWidget(w);
  row->addStretch();
  auto* group = new QVBoxLayout;
  group->setSpacing(TwipsToPixelsY(45));
  group->addWidget(caption);
  group->addSpacing(TwipsToPixelsY(60));
  group->addWidget(header);
  group->addLayout(row);
  return group;
}

}  // namespace

SetSysDateDialog::SetSysDateDialog(AppContext& ctx, QWidget* parent) : QDialog(parent), ctx_(ctx) {
  setObjectName(QStringLiteral("frmSetSysDate"));
  setWindowTitle(Translated(transfer::msg::date::kWindowCaption));
  buildControls();
  layoutControls();
}

QLineEdit* SetSysDateDialog::makeField(const char* name, int max_length, int width_twips) {
  auto* field = new QLineEdit(this);
  field->setObjectName(QString::fromLatin1(name));
  field->setMaxLength(max_length);
  field->setFixedWidth(TwipsToPixelsX(width_twips));
  field->setAlignment(Qt::AlignCenter);
  // Read-only keeps paste, drops and input methods out; the event filter
  // takes every key. The field still takes the focus so it can be stepped.
  field->setReadOnly(true);
  field->setFocusPolicy(Qt::StrongFocus);
  field->setContextMenuPolicy(Qt::NoContextMenu);
  SetFieldColour(field, Shade::Page);
  field->installEventFilter(this);
  return field;
}

void SetSysDateDialog::buildControls() {
  dateInstructionsLabel_ = MakeLabel(this, "lblDateInstructions", transfer::msg::date::kInstructions);
  dateInstructionsLabel_->setWordWrap(true);
  todaysDateLabel_ = MakeLabel(this, "lblTodaysDate", transfer::msg::date::kTodaysDate);
  dateHeaderLabel_ = MakeLabel(this, "lblDateHeader", transfer::msg::date::kDateHeader);
  currentTimeLabel_ = MakeLabel(this, "lblCurrTime", transfer::msg::date::kCurrTime);
  timeHeaderLabel_ = MakeLabel(this, "lblTimeHeader", transfer::msg::date::kTimeHeader);

  fields_[kMonth] = makeField("txtMonth", 2, kTwoDigitWidthTwips);
  fields_[kDay] = makeField("txtDay", 2, kTwoDigitWidthTwips);
  fields_[kYear] = makeField("txtYear", 4, kYearWidthTwips);
  fields_[kHour] = makeField("txtHour", 2, kTwoDigitWidthTwips);
  fields_[kMinute] = makeField("txtMinute", 2, kTwoDigitWidthTwips);
  fields_[kAmPm] = makeField("txtAMPM", 2, kTwoDigitWidthTwips);
  // The column heads stand over the fields in one label each row; every
  // field takes its own head's word as its name.
  for (int f = 0; f < kFieldCount; ++f)
    NameField(fields_[static_cast<size_t>(f)],
              Translated(transfer::msg::date::kFieldNames[static_cast<size_t>(f)]));

  okButton_ = MakeButton(this, "cmdDateOK", transfer::msg::date::kOk);
  okButton_->setDefault(true);
  cancelButton_ = MakeButton(this, "cmdDateCancel", transfer::msg::date::kCancel);

  for (Field f : {kHour, kMinute, kAmPm})
    connect(fields_[f], &QLineEdit::textChanged, this, [this] { TimeAlt = 1; });
  connect(okButton_, &QPushButton::clicked, this, [this] { onCmdDateOKClicked(); });
  connect(cancelButton_, &QPushButton::clicked, this, [this] { onCmdDateCancelClicked(); });

  const std::array<QWidget*, 8> tab_order{fields_[kMonth],  fields_[kDay],  fields_[kYear], fields_[kHour],
                                          fields_[kMinute], fields_[kAmPm], okButton_,      cancelButton_};
  for (size_t i = 1; i < tab_order.size(); ++i) setTabOrder(tab_order[i - 1], tab_order[i]);
}

void SetSysDateDialog::layoutControls() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(okButton_);
  buttons->addWidget(cancelButton_);

  auto* top = new QVBoxLayout(this);
  top->addWidget(dateInstructionsLabel_);
  top->addSpacing(TwipsToPixelsY(120));
  top->addLayout(
      FieldGroup(todaysDateLabel_, dateHeaderLabel_, {fields_[kMonth], fields_[kDay], fields_[kYear]}));
  top->addSpacing(TwipsToPixelsY(120));
  top->addLayout(
      FieldGroup(currentTimeLabel_, timeHeaderLabel_, {fields_[kHour], fields_[kMinute], fields_[kAmPm]}));
  top->addSpacing(TwipsToPixelsY(180));
  top->addLayout(buttons);
  top->setSizeConstraint(QLayout::SetFixedSize);
  dateInstructionsLabel_->setFixedWidth(TwipsToPixelsX(kInstructionsWidthTwips));
}

int SetSysDateDialog::fieldIndex(const QObject* o) const {
  for (int i = 0; i < kFieldCount; ++i)
    if (fields_[static_cast<size_t>(i)] == o) return i;
  return -1;
}

std::string SetSysDateDialog::fieldText(Field f) const {
  return FromQString(fields_[f]->text());
}

void SetSysDateDialog::setFieldText(Field f, const std::string& text) {
  fields_[f]->setText(ToQString(text));
}

// ---- activation ------------------------------------------------------------

void SetSysDateDialog::activate() {
  const DateTime now = ctx_.clock().Now();
  NewDate = FormatDiaryDate(now.date);
  NewTime = TwelveHourTimeText(now.hour, now.minute);
  MaxFeb = IsValidDate(now.date.year, 2, 29) ? 1 : 0;
  setFieldText(kMonth, NewDate.substr(0, 2));
  setFieldText(kDay, NewDate.substr(3, 2));
  setFieldText(kYear, NewDate.substr(6, 4));
  setFieldText(kHour, NewTime.substr(0, 2));
  setFieldText(kMinute, NewTime.substr(3, 2));
  setFieldText(kAmPm, NewTime.substr(NewTime.size() - 2));
  fields_[kMonth]->setFocus();
  // Filling the fields is not a change of the time.
  TimeAlt = 0;
}

// ---- keys and focus --------------------------------------------------------

bool SetSysDateDialog::eventFilter(QObject* watched, QEvent* event) {
  const int index = fieldIndex(watched);
  if (index < 0) return QDialog::eventFilter(watched, event);
  auto* field = fields_[static_cast<size_t>(index)];
  switch (event->type()) {
    case QEvent::KeyPress: {
      auto* key = static_cast<QKeyEvent*>(event);
      // Tab and Shift+Tab still walk the dialog; every other key is the
      // dialog's, so no character ever reaches a field.
      if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
      // Escape leaves the dialog as it leaves every other one.
      if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
        reject();
        return true;
      }
      onFieldKey(static_cast<Field>(index), *key);
      return true;
    }
    case QEvent::FocusIn:
      SetFieldColour(field, Shade::ActiveField);
      break;
    case QEvent::FocusOut: {
      // A message box over the dialog takes the focus only for a moment; the
      // field keeps its colour so the user still sees where they were.
      const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
        SetFieldColour(field, Shade::Page);
      break;
    }
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void SetSysDateDialog::onFieldKey(Field f, const QKeyEvent& key) {
  if (IsEnterKey(&key)) {
    moveFocusAfter(f);
    return;
  }
  // Keys that type nothing (Shift, arrows, function keys) leave the fields alone.
  if (key.text().isEmpty()) return;
  if (f == kAmPm) {
    switchAmPm();
    return;
  }
  const int delta = StepDirection(key.text().front().unicode());
  if (delta != 0) stepField(f, delta);
  if (f == kYear) recomputeMaxFeb();
}

void SetSysDateDialog::stepField(Field f, int delta) {
  const int month = LeadingWholeNumber(fieldText(kMonth));
  setFieldText(f, StepFieldText(SteppedFieldOf(f), fieldText(f), delta, month, MaxFeb == 1));
  // A new month starts at its first day, so the day is never beyond the
  // month it now belongs to.
  if (f == kMonth) setFieldText(kDay, "01");
}

void SetSysDateDialog::switchAmPm() {
  setFieldText(kAmPm, fieldText(kAmPm) == "AM" ? "PM" : "AM");
}

void SetSysDateDialog::moveFocusAfter(Field f) {
  if (f + 1 < kFieldCount)
    fields_[static_cast<size_t>(f) + 1]->setFocus();
  else
    okButton_->setFocus();
}

void SetSysDateDialog::recomputeMaxFeb() {
  MaxFeb = IsValidDate(LeadingWholeNumber(fieldText(kYear)), 2, 29) ? 1 : 0;
}

// ---- OK and Cancel ---------------------------------------------------------

void SetSysDateDialog::onCmdDateOKClicked() {
  const std::string shown = fieldText(kMonth) + "-" + fieldText(kDay) + "-" + fieldText(kYear);
  const std::optional<Date> chosen = ParseDiaryDate(shown);
  if (!chosen) {
    refuse(transfer::msg::date::InvalidDate(), kMonth);
    return;
  }
  if (!setClock(shown)) return;
  ctx_.state.SystemDateUnchanged = *chosen == ParseDiaryDate(NewDate);
  closeWith(QDialog::Accepted);
}

// Sets the date, and the time when it was changed; all or nothing, so that a
// refused time does not leave the date moved behind a dialog the user may
// still cancel.
bool SetSysDateDialog::setClock(const std::string& date) {
  Clock& clock = ctx_.clock();
  const std::string date_before = clock.TodayText();
  if (!clock.SetDate(date).ok()) {
    refuse(transfer::msg::date::ClockRefusedDate(), kMonth);
    return false;
  }
  if (TimeAlt != 1) return true;
  const std::string time = fieldText(kHour) + ":" + fieldText(kMinute) + fieldText(kAmPm);
  if (clock.SetTime(time).ok()) return true;
  // The date it held a moment ago is one the clock has just shown, so taking
  // it back cannot be refused in any way the user could act on.
  static_cast<void>(clock.SetDate(date_before));
  refuse(transfer::msg::date::ClockRefusedTime(), kHour);
  return false;
}

void SetSysDateDialog::refuse(const Message& m, Field focus) {
  ctx_.messages().show(m);
  fields_[focus]->setFocus();
}

void SetSysDateDialog::onCmdDateCancelClicked() {
  reject();
}

void SetSysDateDialog::reject() {
  ctx_.state.SystemDateUnchanged = true;
  closeWith(QDialog::Rejected);
}

void SetSysDateDialog::closeWith(int result) {
  hide();
  ctx_.mainWindow().repaintMain();
  done(result);
}

}  // namespace qb
