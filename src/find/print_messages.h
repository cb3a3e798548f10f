#pragma once
// Every text of the printing windows frmPrintEntry and frmPrintEntries: their
// captions and labels, and their message boxes with title, icon and buttons.

#include <string>

#include "platform/message_service.h"

namespace qb::printmsg {

// frmPrintEntry
inline constexpr char kCaption[] = "Print Entry";
inline constexpr char kCurrentEntry[] = "Print current entry only";
inline constexpr char kFromTo[] = "Print from/to entry dates";
inline constexpr char kFrom[] = "From:";
inline constexpr char kTo[] = "To:";
inline constexpr char kPrint[] = "&Print";
inline constexpr char kCancel[] = "&Cancel";

// frmPrintEntries
inline constexpr char kPrintingCaption[] = "Printing...";
inline constexpr char kPrinting[] = "Printing... Please wait";

Message InvalidDate();
// The From date lies after the diary's last entry, dated `last_entry_date`.
Message InvalidDateRange(const std::string& last_entry_date);
Message EntryBlank();
// The printer failed while an entry was laid out.
Message CantPrint();
// Opening or reading the diary, or sending the document, failed with `code`.
Message PrintFailed(int code);

}  // namespace qb::printmsg
