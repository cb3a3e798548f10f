#pragma once
// Entries saved as a document outside the program, by the tool's `export` and
// by the main window's "Save Entries as Text": plain text (the date line, the
// text, an empty line) or Markdown (a heading with the long date, the text as
// paragraphs). Entry texts are Windows-1252 with CR LF line ends; the output
// is UTF-8 with LF line ends and nothing a terminal would act on.

#include <functional>
#include <string>
#include <string_view>

#include "data/transfer_file.h"
#include "platform/date.h"
#include "platform/env.h"

namespace qb {

enum class ExportFormat { kText, kMarkdown };

// "Monday, January 5, 1996".
std::string LongDate(const Date& d);

// `content` is a record's content: the date (10 characters) and the text.
std::string FormatEntry(ExportFormat format, std::string_view content);

// Called after each diary record examined: its number and the entries saved
// so far.
using SaveProgress = std::function<void(int record, int saved)>;

// The temporary name a save writes under, beside the document, until the
// document is whole: a failed or cut-short save never leaves a part of the
// entries under the name the user chose.
std::string TextSavePartPath(const std::string& path);

// Writes the entries of `diary` dated from..to (inclusive) to `path` as one
// document, through TextSavePartPath(path), replacing an older file of that
// name only once the new one is complete. `*saved` counts the entries
// written. No entry in the range writes no file and leaves an older one as it
// was. The diary is only read, every record checked as the other passes check
// it.
Status SaveEntriesAsText(Env& env, const DiarySource& diary, Date from, Date to, ExportFormat format,
                         const std::string& path, int* saved, const SaveProgress& progress = {});

}  // namespace qb
