#pragma once
// Every text of the date dialog: its captions and its message boxes, so the
// window and its tests share one copy of each.

#include "platform/message_service.h"

namespace qb::transfer::msg::date {

// Captions of frmSetSysDate and its controls.
inline constexpr char kWindowCaption[] = QB_TR_NOOP("Quillbook", "Verify System Date/Time");
inline constexpr char kInstructions[] = QB_TR_NOOP(
    "Quillbook", "Please use the +/- keys to set the date and time below.  If they are correct, click 'OK'.");
inline constexpr char kTodaysDate[] = QB_TR_NOOP("Quillbook", "Enter today's date:");
inline constexpr char kDateHeader[] = QB_TR_NOOP("Quillbook", "Month     Day      Year");
inline constexpr char kCurrTime[] = QB_TR_NOOP("Quillbook", "Enter the time:");
inline constexpr char kTimeHeader[] = QB_TR_NOOP("Quillbook", " Hour       Min    AM/PM");
// The six fields under those heads, in tab order, as a screen reader names them.
inline constexpr const char* kFieldNames[] = {
    QB_TR_NOOP("Quillbook", "Month"), QB_TR_NOOP("Quillbook", "Day"),    QB_TR_NOOP("Quillbook", "Year"),
    QB_TR_NOOP("Quillbook", "Hour"),  QB_TR_NOOP("Quillbook", "Minute"), QB_TR_NOOP("Quillbook", "AM/PM")};
inline constexpr char kOk[] = QB_TR_NOOP("Quillbook", "&OK");
inline constexpr char kCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");

// The fields hold a day that the month does not have (29 February left
// behind when the year was stepped).
Message InvalidDate();
// The program's clock would not take the date or the time the fields show.
Message ClockRefusedDate();
Message ClockRefusedTime();

}  // namespace qb::transfer::msg::date
