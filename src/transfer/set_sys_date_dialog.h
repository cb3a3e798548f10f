#pragma once
// frmSetSysDate: the program's date and time in six small fields that are
// never typed into, only stepped with the + and - keys, and handed to the
// program's clock by OK. The machine's own clock is never touched.

#include <QDialog>
#include <array>
#include <string>
#include <string_view>

#include "platform/date_stepping.h"
#include "platform/qt/dialog_runner.h"
#include "ui/context.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class SetSysDateDialog : public QDialog, public Activatable {
  Q_OBJECT

 public:
  explicit SetSysDateDialog(AppContext& ctx, QWidget* parent = nullptr);

  // Fills the fields from the clock and puts the focus on the month.
  void activate() override;
  // Escape, in a field or on a button, and the window's close box count as Cancel.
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
  QLabel* dateInstructionsLabel_ = nullptr;
  QLabel* todaysDateLabel_ = nullptr;
  QLabel* dateHeaderLabel_ = nullptr;
  QLabel* currentTimeLabel_ = nullptr;
  QLabel* timeHeaderLabel_ = nullptr;
  std::array<QLineEdit*, kFieldCount> fields_{};
  QPushButton* okButton_ = nullptr;
  QPushButton* cancelButton_ = nullptr;
};

}  // namespace qb
