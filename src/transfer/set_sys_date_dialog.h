#pragma once
// frmSetSysDate: the program's date and time in six small fields that are
// never typed into, only stepped with the + and - keys, and handed to the
// program's clock by OK. The machine's own clock is never touched.

#include <QDialog>
#include <array>
#include <string>
#include <string_view>

#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

// The stepping rules of the date and time fields, kept free of widgets so
// that every wrap can be checked on its own.
enum class SteppedField { Month, Day, Year, Hour, Minute };

// A field's range and where a step past either end lands. The ends are not
// always each other: the year wraps from below 1900 to 2000, not to 9999.
struct StepRange {
  int low;
  int high;
  int below_low;
  int above_high;
};

// The day count the dialog uses: February by the leap flag it keeps for the
// year shown, 30 for April, June, September and November, 31 otherwise.
int LastDayOfMonth(int month, bool february_has_29);
StepRange RangeOf(SteppedField field, int month, bool february_has_29);
// value + delta, wrapped when it leaves the range. A value already past the
// end (day 29 of a February that lost its leap day) steps out of the range
// and wraps like any other, so up gives 1 and down gives the last day.
int StepWrapped(int value, int delta, const StepRange& range);
// -1 for '-' or '_', +1 for '+' or '=' (the same keys with and without Shift),
// 0 for anything else.
int StepDirection(QChar key);
// Two digits with a leading zero; the year as it is.
std::string SteppedFieldText(SteppedField field, int value);
// One step of a field's text: its number, moved, wrapped and written back.
std::string StepFieldText(SteppedField field, std::string_view text, int delta, int month,
                          bool february_has_29);
// "hh:mm AM" on a 12-hour clock from a 24-hour hour.
std::string TwelveHourTimeText(int hour24, int minute);

class SetSysDateDialog : public QDialog, public Activatable {
  Q_OBJECT

 public:
  explicit SetSysDateDialog(AppContext& ctx, QWidget* parent = nullptr);

  // Fills the fields from the clock and puts the focus on the month.
  void activate() override;
  // Escape on a button and the window's close box count as Cancel.
  void reject() override;

  std::string NewDate;  // the date at activation, "mm-dd-yyyy"
  std::string NewTime;  // the time at activation, "hh:mm AM"
  int MaxFeb = 0;       // 1 when the year shown has a 29 February
  int TimeAlt = 0;      // 1 when an hour, minute or AM/PM field changed since activation

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum Field { kMonth, kDay, kYear, kHour, kMinute, kAmPm, kFieldCount };

  void buildControls();
  void layoutControls();
  QLineEdit* makeField(const char* name, int max_length, int width_twips);
  int fieldIndex(const QObject* o) const;
  std::string fieldText(Field f) const;
  void setFieldText(Field f, const std::string& text);

  void onFieldKey(Field f, const QKeyEvent& key);
  void stepField(Field f, int delta);
  void switchAmPm();
  void moveFocusAfter(Field f);
  void recomputeMaxFeb();

  void onCmdDateOKClicked();
  void onCmdDateCancelClicked();
  bool setClock(const std::string& date);
  void refuse(const Message& m, Field focus);
  void closeWith(int result);

  AppContext& ctx_;
  QLabel* lblDateInstructions_ = nullptr;
  QLabel* lblTodaysDate_ = nullptr;
  QLabel* lblDateHeader_ = nullptr;
  QLabel* lblCurrTime_ = nullptr;
  QLabel* lblTimeHeader_ = nullptr;
  std::array<QLineEdit*, kFieldCount> fields_{};
  QPushButton* cmdDateOK_ = nullptr;
  QPushButton* cmdDateCancel_ = nullptr;
};

}  // namespace qb
