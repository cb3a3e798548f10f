#include "data/open_diary.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/header_check.h"
#include "data/scramble.h"
#include "platform/date.h"

namespace qb {

DiaryPlace PlaceOfRow(const std::string& app_path, const RegistryRow& row) {
  const int words = row.WordsSetting;
  const bool usable = words >= kMinWords && words <= kMaxWords;
  return {.path = app_path + row.DiaryFileName,
          .record_length = usable ? RecordLength(words) : 0,
          .words = words,
          .password_code = row.PasswordCode};
}

namespace {

// The stored string of record n with its surrounding spaces removed; empty
// when there is no file.
Status ReadTrimmed(DiaryFile* file, int n, std::string* out) {
  out->clear();
  if (file == nullptr) return Status::Ok();
  std::string stored;
  Status st = file->ReadString(n, &stored);
  if (st.ok()) *out = TrimSpaces(stored);
  return st;
}

// Shows the "Encryption Process" gauge for a long text, as reading and
// writing an entry both do; the window paints its label at once.
void ShowEncryptionGauge(Progress& progress, long max) {
  Gauge& gauge = progress.entryGauge();
  gauge.setVisible(true);
  gauge.setValue(0);
  progress.showEntryGaugeLabel(true);
  gauge.setMax(max);
}

bool IsLongText(const EntryAccess& access, size_t length) {
  return access.gauge_threshold_words > 0 && length > static_cast<size_t>(access.gauge_threshold_words) * 8;
}

// A header whose count the file cannot hold, or a negative one, is damage;
// it is caught before any entry is read.
Status CheckEntryCount(DiaryFile* file, int count) {
  if (count < 0) return Status::Error(err::kInputPastEnd, "negative entry count " + std::to_string(count));
  if (count == 0) return Status::Ok();
  uint64_t size = 0;
  Status st = file != nullptr ? file->Size(&size) : Status::Ok();
  if (!st.ok()) return st;
  // The last counted entry, record count + 1, needs at least its length field.
  const uint64_t needed =
      static_cast<uint64_t>(count) * static_cast<uint64_t>(file ? file->record_length() : 0) + 2;
  if (file == nullptr || size < needed)
    return Status::Error(err::kInputPastEnd, "entry count " + std::to_string(count) + " exceeds the file");
  return Status::Ok();
}

// A header that is there must be whole: every writer stores at least the 99
// fixed positions and a count in the signed form. A shorter header, or a
// count that is no whole number, would read as a diary with fewer entries,
// and the next new entry would be written over one that exists.
Status CheckHeaderIsWhole(DiaryFile* file, const DiaryHeader& header) {
  if (file == nullptr) return Status::Ok();  // no file: a diary without entries
  uint64_t size = 0;
  Status st = file->Size(&size);
  if (!st.ok() || size == 0) return st;  // an empty file: the same
  if (header.Length() < static_cast<size_t>(kHeaderFixedLength))
    return Status::Error(err::kInputPastEnd, "header of " + std::to_string(header.Length()) +
                                                 " characters, shorter than its fixed fields");
  const std::string count = header.Text(header::kEntryCount);
  const size_t sign = !count.empty() && (count[0] == '-' || count[0] == '+') ? 1 : 0;
  const bool whole = sign < count.size() && count.find_first_not_of("0123456789", sign) == std::string::npos;
  if (!whole) return Status::Error(err::kInputPastEnd, "entry count \"" + count + "\" is not a whole number");
  return Status::Ok();
}

// Record 1, unscrambled with the entry gauge held still; an empty header
// when there is no file.
Result<DiaryHeader> ReadHeader(DiaryFile* file, const ScrambleKeyValues& key, Progress& progress) {
  std::string content;
  Status st = ReadTrimmed(file, 1, &content);
  if (st.ok()) st = Scramble(key, ScrambleDirection::kUnscramble, content, progress, EntryGauge::kHeld);
  if (!st.ok()) return st;
  return DiaryHeader::Decode(content);
}

// Record 1 from the header's content, scrambled and synced.
Status StoreHeader(DiaryFile& file, const ScrambleKeyValues& key, Progress& progress,
                   const DiaryHeader& header) {
  std::string stored = header.Encode();
  Status st = Scramble(key, ScrambleDirection::kScramble, stored, progress, EntryGauge::kHeld);
  if (st.ok()) st = PadStoredString(key, stored, file.record_length());
  if (st.ok()) st = file.WriteString(1, stored);
  if (st.ok()) st = file.Sync();
  return st;
}

Status NotAnEntry(int record_number) {
  return Status::Error(err::kBadRecordNumber, "record " + std::to_string(record_number) + " is not an entry");
}

}  // namespace

Result<ReadOutcome> OpenDiary::ReadEntry(const DiaryPlace& place, const EntryAccess& access) {
  const bool current_day = RecordNumber == 0;
  EntryDate = access.clock.TodayText();
  EntryText.clear();

  // Reading never creates the file: a missing one is a diary without entries.
  std::unique_ptr<DiaryFile> file;
  Status st = DiaryFile::Open(access.env, place.path, place.record_length, OpenMode::kReadOnly, &file);
  if (st.is(err::kFileNotFound)) {
    file.reset();
  } else if (!st.ok()) {
    return st;
  }

  const Result<DiaryHeader> read = ReadHeader(file.get(), access.key, access.progress);
  if (!read.ok()) return read.status();
  const DiaryHeader& header = *read;
  st = CheckHeaderIsWhole(file.get(), header);
  if (!st.ok()) return st;
  if (HeaderNamesOtherWords(header, place.words))
    return Status::Error(err::kBadRecordLength, "the header names another words setting than the registry");
  EntryCount = header.EntryCount();
  if (header.PasswordCode() != place.password_code) return ReadOutcome::kPasswordMismatch;
  st = CheckEntryCount(file.get(), EntryCount);
  if (!st.ok()) return st;
  if (current_day) {
    // A header without font fields (a diary file that does not exist yet)
    // shows the font every new diary starts with. The window puts it on
    // its editor.
    Font = header.Font().Name.empty() ? EditorFont{} : header.Font();
    if (header.Length() > static_cast<size_t>(kHeaderFixedLength)) {
      const std::vector<Bookmark>& marks = header.Bookmarks();
      BookmarkCount = static_cast<int>(marks.size());
      std::copy(marks.begin(), marks.end(), Bookmarks.begin());
    }
  }

  if (EntryCount == 0) {
    RecordNumber = 2;
    if (current_day) LastEntryDate = EntryDate;
    return ReadOutcome::kRead;
  }

  // The last entry's record, read once: its date decides the current day,
  // and when it is today's it is the entry shown.
  std::string last_record;
  if (current_day) {
    st = ReadTrimmed(file.get(), EntryCount + 1, &last_record);
    if (!st.ok()) return st;
    std::string date = last_record.substr(0, std::min<size_t>(last_record.size(), record::kDateLength));
    st = Scramble(access.key, ScrambleDirection::kUnscramble, date, access.progress);
    if (!st.ok()) return st;
    LastEntryDate = std::move(date);
    const std::optional<Date> last = ParseDiaryDate(LastEntryDate);
    RecordNumber = last && *last == access.clock.Today() ? EntryCount + 1 : EntryCount + 2;
  }

  if (RecordNumber < 2) return NotAnEntry(RecordNumber);
  if (RecordNumber >= EntryCount + 2) return ReadOutcome::kRead;  // the new entry: nothing stored yet

  std::string content;
  if (current_day && RecordNumber == EntryCount + 1) {
    content = std::move(last_record);
  } else {
    st = ReadTrimmed(file.get(), RecordNumber, &content);
    if (!st.ok()) return st;
  }
  if (!access.progress.entryGauge().visible() && IsLongText(access, content.size()))
    ShowEncryptionGauge(access.progress, static_cast<long>(content.size()));
  st = Scramble(access.key, ScrambleDirection::kUnscramble, content, access.progress);
  if (!st.ok()) return st;
  EntryDate = content.substr(0, record::kDateLength);
  // Writers never store trailing spaces; a trailing one here is the guard
  // that kept the real last character from being trimmed away.
  EntryText = TrimRightSpaces(
      content.size() > record::kDateLength ? std::string_view(content).substr(record::kDateLength) : "");
  return ReadOutcome::kRead;
}

std::string OpenDiary::Content() const {
  const std::optional<Date> date = ParseDiaryDate(EntryDate);
  return (date ? FormatDiaryDate(*date) : EntryDate) + TrimRightSpaces(EntryText);
}

Result<StoreOutcome> OpenDiary::StoreEntry(const DiaryPlace& place, const EntryAccess& access,
                                           HeaderWrite start) {
  if (EntryCount > kMaxEntries) {
    EntryCount = kMaxEntries;
    RecordNumber = kMaxEntries + 2;
    return StoreOutcome::kDiaryFull;
  }
  const std::string content = Content();
  if (EntryCount > 0 && place.record_length > 0 && !FitsRecord(access.key, content, place.record_length))
    return StoreOutcome::kEntryTooLong;

  std::unique_ptr<DiaryFile> file;
  Status st = DiaryFile::Open(access.env, place.path, place.record_length, OpenMode::kReadWriteCreate, &file);
  if (!st.ok()) return st;
  if (EntryCount > 0) {
    if (RecordNumber < 2) return NotAnEntry(RecordNumber);
    st = WriteRecord(*file, access, content);
    if (!st.ok()) return st;
  }
  RecordNumber = 0;
  st = WriteHeader(*file, place, access.key, access.progress, start);
  if (!st.ok()) return st;
  return StoreOutcome::kStored;
}

// The entry at RecordNumber, scrambled through the entry gauge when it is
// long, and synced. A new day's record that cannot be made durable goes
// again, so the file keeps whole records only.
Status OpenDiary::WriteRecord(DiaryFile& file, const EntryAccess& access, const std::string& content) const {
  const int length = file.record_length();
  std::string stored = content;
  if (IsLongText(access, stored.size())) ShowEncryptionGauge(access.progress, 2L * length);
  Status st = Scramble(access.key, ScrambleDirection::kScramble, stored, access.progress);
  if (st.ok()) st = PadStoredString(access.key, stored, length);
  uint64_t size_before = 0;
  const bool sized = file.Size(&size_before).ok();
  if (st.ok()) st = file.WriteString(RecordNumber, stored);
  if (st.ok()) st = file.Sync();
  if (!st.ok()) {
    uint64_t size_now = 0;
    if (sized && file.Size(&size_now).ok() && size_now > size_before)
      UndoAfterFailure(file.Truncate(size_before));
  }
  return st;
}

Status OpenDiary::WriteHeader(DiaryFile& file, const DiaryPlace& place, const ScrambleKeyValues& key,
                              Progress& progress, HeaderWrite start) const {
  if (start == HeaderWrite::kFresh)
    return StoreHeader(file, key, progress, DiaryHeader::Fresh(EntryCount, place.password_code, place.words));
  Result<DiaryHeader> read = ReadHeader(&file, key, progress);
  if (!read.ok()) return read.status();
  DiaryHeader header = std::move(read).value();
  // No header at all (the file vanished and was made again): the fresh
  // one's font fields, so the count written below does not stand alone.
  if (header.Empty()) header = DiaryHeader::Fresh(0, "", 0);
  header.FillFixedFields()
      .SetEntryCount(EntryCount)
      .SetPasswordCode(place.password_code)
      .SetWords(place.words);
  return StoreHeader(file, key, progress, header);
}

Status OpenDiary::EditStoredHeader(const DiaryPlace& place, const ScrambleKeyValues& key, Env& env,
                                   const std::function<Status(DiaryHeader&)>& edit) {
  std::unique_ptr<DiaryFile> file;
  Status st = DiaryFile::Open(env, place.path, place.record_length, OpenMode::kReadWrite, &file);
  if (!st.ok()) return st;
  std::string stored, content;
  st = file->ReadString(1, &stored);
  if (st.ok()) {
    Result<std::string> decoded = DecodeRecord(key, stored);
    if (decoded.ok()) content = *decoded;
    st = decoded.status();
  }
  if (!st.ok()) return st;
  DiaryHeader header = DiaryHeader::Decode(content);
  st = edit(header);
  if (st.ok()) st = EncodeRecord(key, header.Encode(), place.record_length, &stored);
  if (st.ok()) st = file->WriteString(1, stored);
  if (st.ok()) st = file->Sync();
  return st;
}

void OpenDiary::Close() {
  EntryCount = 0;
  EntryText.clear();
  RecordNumber = 0;
}

}  // namespace qb
