#pragma once
// A diary date in the system's long date form, as the windows show it in
// labels and sentences.

#include <QString>
#include <string>

namespace qb {

// Empty for a text that is not a diary date.
QString LongDateText(const std::string& diary_date);

}  // namespace qb
