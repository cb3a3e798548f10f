#pragma once
// Every text of the printing windows frmPrintEntry and frmPrintEntries: their
// captions and labels, and their message boxes with title, icon and buttons.

#include <string>

#include "platform/message_service.h"

namespace qb::find::msg::print {

// frmPrintEntry
inline constexpr char kCaption[] = QB_TR_NOOP("Quillbook", "Print Entry");
inline constexpr char kCurrentEntry[] = QB_TR_NOOP("Quillbook", "Print current entry only");
inline constexpr char kFromTo[] = QB_TR_NOOP("Quillbook", "Print from/to entry dates");
inline constexpr char kFrom[] = QB_TR_NOOP("Quillbook", "From:");
inline constexpr char kTo[] = QB_TR_NOOP("Quillbook", "To:");
inline constexpr char kPrint[] = QB_TR_NOOP("Quillbook", "&Print");
inline constexpr char kCancel[] = QB_TR_NOOP("Quillbook", "&Cancel");

// frmPrintEntries
inline constexpr char kPrintingCaption[] = QB_TR_NOOP("Quillbook", "Printing...");
inline constexpr char kPrinting[] = QB_TR_NOOP("Quillbook", "Printing... Please wait");

Message InvalidDate();
// The From date lies after the diary's last entry, dated `last_entry_date`.
Message InvalidDateRange(const std::string& last_entry_date);
Message EntryBlank();
// The printer failed while an entry was laid out.
Message CantPrint();
// Opening or reading the diary, or sending the document, failed with `code`.
Message PrintFailed(int code);

}  // namespace qb::find::msg::print
