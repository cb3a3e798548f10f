#pragma once
// How `export` writes one entry: plain text (the date line, the text, an empty
// line) or Markdown (a heading with the long date, the text as paragraphs).
// Entry texts are Windows-1252 with CR LF line ends; the output is UTF-8 with
// LF line ends and nothing a terminal would act on.

#include <string>
#include <string_view>

#include "platform/date.h"

namespace qb::tool {

enum class ExportFormat { kText, kMarkdown };

// "Monday, January 5, 1996".
std::string LongDate(const Date& d);

// `content` is a record's content: the date (10 characters) and the text.
std::string FormatEntry(ExportFormat format, std::string_view content);

}  // namespace qb::tool
