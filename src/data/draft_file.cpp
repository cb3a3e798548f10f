/*
 * Stores unsaved text beside its diary and decides what becomes of it later. A draft file holds
 * the magic, a four-byte length, the scrambled date and text, and a checksum of the same content
 * before scrambling. WriteDraft and ReadDraft move that form to and from disk through EncodeDraft
 * and DecodeDraft. DecideDraftFate then compares a draft with the last entry and today's, and
 * JoinDraftToToday builds the merged text.
 */
#include "data/draft_file.h"

#include <algorithm>
#include <array>

#include "data/diary_file.h"

namespace qb {
namespace {

// The longest draft content: the date and the longest entry text.
constexpr uint32_t kMaxDraftContent = 10 + EditorMaxLength(kMaxWords);
constexpr size_t kLengthAt = kDraftMagic.size();
constexpr size_t kContentAt = kLengthAt + 4;

// The usual table-driven CRC-32, lowest bit first. The table is built once, on the first call.
// Changing any step here makes existing drafts fail their check.
uint32_t Crc32(std::string_view bytes) {
  static const std::array<uint32_t, 256> kTable = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  uint32_t crc = 0xFFFFFFFFu;
  for (char ch : bytes) crc = kTable[(crc ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

// Lowest byte first whatever the machine's own order: 258 is stored as 2, 1, 0, 0. GetU32 reads it
// back from the highest byte down and needs four bytes from `at` on.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

uint32_t GetU32(std::string_view bytes, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
  return v;
}

}  // namespace

std::string DraftFileName(std::string_view diary_file_name) {
  const size_t dot = diary_file_name.rfind('.');
  const std::string_view stem =
      dot == std::string_view::npos ? diary_file_name : diary_file_name.substr(0, dot);
  return std::string(stem) + std::string(kDraftExtension);
}

std::string DraftPath(const OpenDiaryState& s, int row) {
  return s.AppPath + DraftFileName(s.Row(row).DiaryFileName);
}

// Date and text are joined without a separator, so the date must be exactly ten characters, where
// DecodeDraft splits them. An empty result means the key could not shift a character; a real draft
// has at least its magic.
std::string EncodeDraft(const ScrambleKeyValues& key, const Draft& d) {
  const std::string content = d.date + d.text;
  std::string scrambled = content;
  if (!ScrambleText(key, true, scrambled).ok()) return {};
  std::string out(kDraftMagic);
  PutU32(out, static_cast<uint32_t>(scrambled.size()));
  out += scrambled;
  PutU32(out, Crc32(content));
  return out;
}

Result<Draft> DecodeDraft(const ScrambleKeyValues& key, std::string_view bytes) {
  // The minimum size lets both GetU32 calls stay inside the bytes.
  if (bytes.size() < kContentAt + 4 || bytes.substr(0, kDraftMagic.size()) != kDraftMagic)
    return Status::Error(err::kInputPastEnd, "not a draft");
  // The length is capped before it is used in the sum, and the size must then match exactly, so
  // cut-off files and files with extra bytes are both refused.
  const uint32_t n = GetU32(bytes, kLengthAt);
  if (n > kMaxDraftContent || bytes.size() != kContentAt + n + 4)
    return Status::Error(err::kInputPastEnd, "draft length does not match its size");
  std::string content(bytes.substr(kContentAt, n));
  Status s = ScrambleText(key, false, content);
  if (!s.ok()) return s;
  // The checksum covers the unscrambled content, so it also catches a draft read with a different
  // key.
  if (Crc32(content) != GetU32(bytes, kContentAt + n) || !ParseDiaryDate(content.substr(0, 10)))
    return Status::Error(err::kDeviceIO, "draft checksum or date does not hold");
  Draft d;
  d.date = content.substr(0, 10);
  d.text = content.substr(10);
  return d;
}

Status WriteDraft(Env& env, const std::string& path, const ScrambleKeyValues& key, const Draft& d) {
  const std::string bytes = EncodeDraft(key, d);
  // Returns before the file is touched, so an earlier draft at this path stays.
  if (bytes.empty()) return Status::Error(err::kIllegalShift, "draft cannot be scrambled");
  return WriteFileAtomically(env, path, bytes);
}

Result<Draft> ReadDraft(Env& env, const std::string& path, const ScrambleKeyValues& key) {
  if (!env.FileExists(path)) return Status::Error(err::kFileNotFound, path);
  // The limit is one byte more than the largest valid draft. An oversized file therefore arrives
  // too long and fails the size check, instead of passing as a complete draft.
  std::string bytes;
  // A draft is never larger than this; more is not a draft, and is not read.
  Status s = ReadFilePrefix(env, path, kContentAt + kMaxDraftContent + 5, &bytes);
  if (!s.ok()) return s;
  return DecodeDraft(key, bytes);
}

// A missing draft counts as removed, so the call can be repeated. Without the directory sync a
// power cut could bring the file back.
Status RemoveDraft(Env& env, const std::string& path) {
  if (!env.FileExists(path)) return Status::Ok();
  Status s = env.RemoveFile(path);
  if (!s.ok()) return s;
  return env.SyncDirectory(DirName(path));
}

// With the last entry on 3 May and today 7 May, a draft of 5 May gets its own day, while one of 2
// May goes into today. So does one of 3 May whose text differs from that entry. Dates that can't
// be read become `none`; if that is the last entry's date, no earlier day can be added.
DraftFate DecideDraftFate(const Draft& d, const Date& today, int entry_count,
                          const std::string& last_entry_date, const std::string& today_text,
                          const std::string& last_entry_text) {
  const Date none{0, 0, 0};
  const Date day = ParseDiaryDate(d.date).value_or(none);
  const Date last = entry_count > 0 ? ParseDiaryDate(last_entry_date).value_or(none) : none;
  const std::string text = TrimSpaces(d.text);
  if (day == today) return text == TrimSpaces(today_text) ? DraftFate::kAlreadyStored : DraftFate::kToday;
  if (day != none && day == last && text == TrimSpaces(last_entry_text)) return DraftFate::kAlreadyStored;
  // A day of its own can only be added after the last entry, so the entries
  // stay in date order, and only before today, which has its own entry.
  if (day != none && day < today && (entry_count == 0 || (last != none && day > last)))
    return DraftFate::kEarlierDay;
  return DraftFate::kIntoToday;
}

std::string JoinDraftToToday(const std::string& today_text, const std::string& draft_text) {
  // "Tea  " and "Rain" give "Tea", a blank line and "Rain". The unsigned cast below keeps accented
  // Windows-1252 letters, which may be negative as char, from counting as blank.
  const std::string today = TrimRightSpaces(today_text);
  // Blank as the editor's Record sees it: nothing above a space.
  if (std::none_of(today.begin(), today.end(), [](char c) { return static_cast<unsigned char>(c) > 32; }))
    return draft_text;
  return today + "\r\n\r\n" + draft_text;
}

}  // namespace qb
