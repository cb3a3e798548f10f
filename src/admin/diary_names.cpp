#include "admin/diary_names.h"

#include <algorithm>
#include <cmath>

#include "data/diary_file.h"
#include "data/state.h"
#include "platform/cp1252.h"
#include "platform/numbers.h"

namespace qb {

namespace {

bool IsLowerAZ(char c) {
  return c >= 'a' && c <= 'z';
}
bool IsUpperAZ(char c) {
  return c >= 'A' && c <= 'Z';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
char AsciiUpper(char c) {
  return static_cast<char>(c - 'a' + 'A');
}
char AsciiLower(char c) {
  return static_cast<char>(c - 'A' + 'a');
}
char Upper(char c) {
  return static_cast<char>(cp1252::ToUpper(static_cast<unsigned char>(c)));
}

bool EndsWith(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// Words, initials and spacing: one pass over the characters.
std::string CapitaliseWords(std::string_view name) {
  std::string out;
  bool after_period = false;
  bool after_space = false;
  for (size_t i = 0; i < name.size(); ++i) {
    const char c = name[i];
    const bool first = i == 0;
    if (c == '.') {
      after_period = true;
    } else if (c == ' ' && after_space) {
      after_period = false;
      continue;
    } else if (c == ' ') {
      after_space = true;
      after_period = false;
    } else if (IsLowerAZ(c) || IsUpperAZ(c)) {
      if (after_period) {
        out.push_back(' ');
        after_space = true;
      }
      const bool capital = after_space || first;
      if (IsLowerAZ(c)) {
        out.push_back(capital ? AsciiUpper(c) : c);
      } else {
        out.push_back(capital ? c : AsciiLower(c));
      }
      after_period = false;
      after_space = false;
      continue;
    }
    out.push_back(c);
  }
  return out;
}

// Roman-numeral suffixes that the capitalising pass has turned into words.
void RestoreSuffixes(std::string& s) {
  if (EndsWith(s, " Ii")) {
    s.replace(s.size() - 3, 3, " II");
  } else if (EndsWith(s, " Iv")) {
    s.replace(s.size() - 3, 3, " IV");
  } else if (s.size() > 4 && EndsWith(s, " Iii")) {
    s.replace(s.size() - 4, 4, " III");
  }
}

// The capital after the first "Mc" or "Van" that has a character after it.
void RestorePrefixCapital(std::string& s) {
  const size_t n = s.size();
  for (size_t i = 0; i < n; ++i) {
    if (s.compare(i, 2, "Mc") == 0 && i + 2 < n) {
      s[i + 2] = Upper(s[i + 2]);
      return;
    }
    if (s.compare(i, 3, "Van") == 0 && i + 3 < n) {
      s[i + 3] = Upper(s[i + 3]);
      return;
    }
  }
}

// A file name must start with a letter: leading digits are dropped while more
// than two characters remain; a shorter rest is no name at all.
std::string LeadWithLetter(std::string p) {
  while (!p.empty() && !IsUpperAZ(p.front())) {
    if (p.size() > 2) {
      p.erase(0, 1);
    } else {
      p.clear();
    }
  }
  if (p.size() > static_cast<size_t>(kBaseNameMaxLength)) p.resize(kBaseNameMaxLength);
  return p;
}

// Index (0-based row) of the first registered base name equal to `p`, or -1.
// File names are compared without regard to case, so that no two diaries can
// end up with names that differ only in case.
int FirstRegistered(const std::string& p, const std::vector<std::string>& bases) {
  for (size_t k = 0; k < bases.size(); ++k)
    if (cp1252::EqualsIgnoreCase(p, bases[k])) return static_cast<int>(k);
  return -1;
}

bool Contains(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// The first free name made by putting a number in the last positions of `p`:
// the digits 0-9 in the last position first, then 00-99 in the last two, and
// so on. The first letter always stays, so the result is still a file name.
// With at most ten registered names, one of the ten single digits or of the
// hundred pairs is always free.
std::string FirstFreeVariant(const std::string& p, const std::vector<std::string>& bases) {
  for (int width = 1; width < kBaseNameMaxLength; ++width) {
    const size_t keep = std::max<size_t>(1, p.size() > static_cast<size_t>(width) ? p.size() - width : 1);
    const std::string stem = p.substr(0, keep);
    long limit = 1;
    for (int i = 0; i < width; ++i) limit *= 10;
    for (long n = 0; n < limit; ++n) {
      std::string digits = std::to_string(n);
      digits.insert(0, static_cast<size_t>(width) - digits.size(), '0');
      std::string candidate = stem + digits;
      if (FirstRegistered(candidate, bases) < 0) return candidate;
    }
  }
  return p;  // unreachable with fewer than ten million registered names
}

// Makes `p` differ from every registered base name. A name equal to row k's
// has its last character replaced by the digit k - 1 and is compared again
// from row 1. That can go round in circles (registered A1 and A0 turn A1 into
// A0 and back), so the names tried are remembered: when a replacement would
// give one of them again, or the row number has no single digit, the first
// free name of FirstFreeVariant is taken instead. Returns whether `p` changed.
bool MakeUnique(std::string& p, const std::vector<std::string>& bases) {
  std::vector<std::string> tried;
  bool replaced = false;
  for (;;) {
    const int k = FirstRegistered(p, bases);
    if (k < 0) return replaced;
    replaced = true;
    tried.push_back(p);
    if (k > 9) {
      p = FirstFreeVariant(p, bases);
      return true;
    }
    std::string next = p;
    next.back() = static_cast<char>('0' + k);
    if (Contains(tried, next)) {
      p = FirstFreeVariant(p, bases);
      return true;
    }
    p = next;
  }
}

}  // namespace

std::string AdjustOwnerName(std::string_view name) {
  std::string s = CapitaliseWords(name);
  RestoreSuffixes(s);
  RestorePrefixCapital(s);
  return s;
}

std::string ProposeFileName(std::string_view name, const std::vector<std::string>& registered_bases) {
  std::string p;
  for (char c : cp1252::ToUpper(name))
    if (IsUpperAZ(c) || IsDigit(c)) p.push_back(c);
  p = LeadWithLetter(std::move(p));
  if (p.empty()) return p;
  if (MakeUnique(p, registered_bases)) {
    // A replaced last character can leave a one-character name a digit; the
    // name is then taken through the whole rule once more.
    p = LeadWithLetter(std::move(p));
    if (p.empty()) return p;
    MakeUnique(p, registered_bases);
  }
  return p;
}

bool IsValidDiaryFileName(std::string_view text) {
  if (text.size() < 5 || text.size() > static_cast<size_t>(kDiaryFileNameMaxLength)) return false;
  if (!IsUpperAZ(text.front())) return false;
  if (!EndsWith(text, kDiaryExtension)) return false;
  const std::string_view middle = text.substr(1, text.size() - 1 - kDiaryExtension.size());
  return std::all_of(middle.begin(), middle.end(), [](char c) { return IsUpperAZ(c) || IsDigit(c); });
}

std::string BaseOfFileName(std::string_view file_name) {
  const size_t n = file_name.size() > kDiaryExtension.size() ? file_name.size() - kDiaryExtension.size() : 0;
  return std::string(file_name.substr(0, n));
}

int RegisteredRows(const OpenDiaryState& s) {
  return std::clamp(s.DiaryCount, 0, kMaxDiaries);
}

const RegistryRow* RowWithOwner(const OpenDiaryState& s, std::string_view owner) {
  for (int r = 1; r <= RegisteredRows(s); ++r)
    if (cp1252::EqualsIgnoreCase(s.Row(r).OwnerName, owner)) return &s.Row(r);
  return nullptr;
}

const RegistryRow* RowWithFile(const OpenDiaryState& s, std::string_view file_name) {
  for (int r = 1; r <= RegisteredRows(s); ++r)
    if (cp1252::EqualsIgnoreCase(s.Row(r).DiaryFileName, file_name)) return &s.Row(r);
  return nullptr;
}

bool IsOwnerNameLongEnough(std::string_view name) {
  return TrimSpaces(name).size() >= static_cast<size_t>(kMinOwnerNameLength);
}

std::optional<int> ParseWordsSetting(std::string_view text) {
  const double words = LeadingNumber(text);
  if (words < kMinWords || words > kMaxWords) return std::nullopt;
  return static_cast<int>(std::nearbyint(words));
}

}  // namespace qb
