#include "data/entries.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "data/diary_admin.h"
#include "data/diary_header.h"
#include "data/failure.h"
#include "data/interrupted_reconfigure.h"
#include "data/scramble.h"
#include "platform/clock.h"
#include "platform/date.h"

namespace qb {

namespace {

Status NoDiaryOpen() {
  return Status::Error(err::kRefused, "no diary is open");
}

bool HasOpenRow(const OpenDiaryState& s) {
  return s.CurrentDiary >= 1 && s.CurrentDiary <= kMaxDiaries;
}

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

bool IsLongText(const OpenDiaryState& s, size_t length) {
  return s.GaugeThresholdWords > 0 && length > static_cast<size_t>(s.GaugeThresholdWords) * 8;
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

// The font lands in the state; the window puts it on its editor.
void TakeHeaderLooks(OpenDiaryState& s, const DiaryHeader& header) {
  EditorFont font = header.Font();
  // A header without font fields (a diary file that does not exist yet)
  // shows the font every new diary starts with.
  if (font.Name.empty()) font = EditorFont{};
  s.Font = font;
  if (header.Length() > static_cast<size_t>(kHeaderFixedLength)) {
    const std::vector<Bookmark>& marks = header.Bookmarks();
    s.BookmarkCount = static_cast<int>(marks.size());
    std::copy(marks.begin(), marks.end(), s.Bookmarks.begin());
  }
}

// Record 1, unscrambled with the entry gauge held still; an empty header
// when there is no file.
Result<DiaryHeader> ReadHeader(const OpenDiaryState& s, Services& svc, DiaryFile* file) {
  std::string content;
  Status st = ReadTrimmed(file, 1, &content);
  if (st.ok())
    st = Scramble(s.ScrambleKey, ScrambleDirection::kUnscramble, content, *svc.progress, EntryGauge::kHeld);
  if (!st.ok()) return st;
  return DiaryHeader::Decode(content);
}

// Record 1 from the header's content, scrambled and synced.
Status WriteHeader(const OpenDiaryState& s, Services& svc, DiaryFile& file, const DiaryHeader& header) {
  std::string stored = header.Encode();
  Status st = Scramble(s.ScrambleKey, ScrambleDirection::kScramble, stored, *svc.progress, EntryGauge::kHeld);
  if (st.ok()) st = PadStoredString(s.ScrambleKey, stored, file.record_length());
  if (st.ok()) st = file.WriteString(1, stored);
  if (st.ok()) st = file.Sync();
  return st;
}

enum class ReadOutcome { kDone, kPasswordMismatch };

Status ReadEntryFromFile(OpenDiaryState& s, Services& svc, ReadOutcome* outcome) {
  *outcome = ReadOutcome::kDone;
  const Clock& clock = *svc.clock;
  const bool current_day = s.RecordNumber == 0;
  s.EntryDate = clock.TodayText();
  s.EntryText.clear();

  // Reading never creates the file: a missing one is a diary without entries.
  std::unique_ptr<DiaryFile> file;
  Status st =
      DiaryFile::Open(*svc.env, s.DiaryPath(s.CurrentDiary), OpenRecordLength(s), OpenMode::kReadOnly, &file);
  if (st.is(err::kFileNotFound)) {
    file.reset();
  } else if (!st.ok()) {
    return st;
  }

  const Result<DiaryHeader> read = ReadHeader(s, svc, file.get());
  if (!read.ok()) return read.status();
  const DiaryHeader& header = *read;
  st = CheckHeaderIsWhole(file.get(), header);
  if (!st.ok()) return st;
  // A file rewritten with a smaller record length reads its header with the
  // old one too; its entries would not.
  if (HeaderNamesOtherWords(s, header))
    return Status::Error(err::kBadRecordLength, "the header names another words setting than the registry");
  s.EntryCount = header.EntryCount();
  if (header.PasswordCode() != s.Row(s.CurrentDiary).PasswordCode) {
    *outcome = ReadOutcome::kPasswordMismatch;
    return Status::Ok();
  }
  st = CheckEntryCount(file.get(), s.EntryCount);
  if (!st.ok()) return st;
  if (current_day) TakeHeaderLooks(s, header);

  if (s.EntryCount == 0) {
    s.RecordNumber = 2;
    if (current_day) s.LastEntryDate = s.EntryDate;
    return Status::Ok();
  }

  // The last entry's record, read once: its date decides the current day,
  // and when it is today's it is the entry shown.
  std::string last_record;
  if (current_day) {
    st = ReadTrimmed(file.get(), s.EntryCount + 1, &last_record);
    if (!st.ok()) return st;
    std::string date = last_record.substr(0, std::min<size_t>(last_record.size(), 10));
    st = Scramble(s.ScrambleKey, ScrambleDirection::kUnscramble, date, *svc.progress);
    if (!st.ok()) return st;
    s.LastEntryDate = std::move(date);
    const std::optional<Date> last = ParseDiaryDate(s.LastEntryDate);
    s.RecordNumber = last && *last == clock.Today() ? s.EntryCount + 1 : s.EntryCount + 2;
  }

  if (s.RecordNumber < 2)
    return Status::Error(err::kBadRecordNumber,
                         "record " + std::to_string(s.RecordNumber) + " is not an entry");
  if (s.RecordNumber >= s.EntryCount + 2) return Status::Ok();  // the new entry: nothing stored yet

  std::string content;
  if (current_day && s.RecordNumber == s.EntryCount + 1) {
    content = std::move(last_record);
  } else {
    st = ReadTrimmed(file.get(), s.RecordNumber, &content);
    if (!st.ok()) return st;
  }
  if (!svc.progress->entryGauge().visible() && IsLongText(s, content.size()))
    ShowEncryptionGauge(*svc.progress, static_cast<long>(content.size()));
  st = Scramble(s.ScrambleKey, ScrambleDirection::kUnscramble, content, *svc.progress);
  if (!st.ok()) return st;
  s.EntryDate = content.substr(0, 10);
  // Writers never store trailing spaces; a trailing one here is the guard
  // that kept the real last character from being trimmed away.
  s.EntryText = TrimRightSpaces(content.size() > 10 ? std::string_view(content).substr(10) : "");
  return Status::Ok();
}

std::string EntryContent(const OpenDiaryState& s) {
  const std::optional<Date> date = ParseDiaryDate(s.EntryDate);
  return (date ? FormatDiaryDate(*date) : s.EntryDate) + TrimRightSpaces(s.EntryText);
}

Status WriteEntryToFile(OpenDiaryState& s, Services& svc, const std::string& content) {
  const int length = OpenRecordLength(s);
  std::unique_ptr<DiaryFile> file;
  Status st =
      DiaryFile::Open(*svc.env, s.DiaryPath(s.CurrentDiary), length, OpenMode::kReadWriteCreate, &file);
  if (!st.ok()) return st;
  if (s.EntryCount == 0) {
    s.RecordNumber = 0;
    return UpdateHeader(s, svc, *file);
  }
  if (s.RecordNumber < 2)
    return Status::Error(err::kBadRecordNumber,
                         "record " + std::to_string(s.RecordNumber) + " is not an entry");

  std::string stored = content;
  if (IsLongText(s, stored.size())) ShowEncryptionGauge(*svc.progress, 2L * length);
  st = Scramble(s.ScrambleKey, ScrambleDirection::kScramble, stored, *svc.progress);
  if (st.ok()) st = PadStoredString(s.ScrambleKey, stored, length);
  // The entry is on the disk before the header counts it. A new day's
  // record that cannot be made durable goes again, so the file keeps whole
  // records only.
  uint64_t size_before = 0;
  const bool sized = file->Size(&size_before).ok();
  if (st.ok()) st = file->WriteString(s.RecordNumber, stored);
  if (st.ok()) st = file->Sync();
  if (!st.ok()) {
    uint64_t size_now = 0;
    if (sized && file->Size(&size_now).ok() && size_now > size_before)
      UndoAfterFailure(file->Truncate(size_before));
    return st;
  }
  s.RecordNumber = 0;
  return UpdateHeader(s, svc, *file);
}

}  // namespace

Status ReadCurrentEntry(OpenDiaryState& s, Services& svc) {
  if (!HasOpenRow(s)) return NoDiaryOpen();
  ReadOutcome outcome = ReadOutcome::kDone;
  Status st = ReadEntryFromFile(s, svc, &outcome);  // the file is closed when this returns
  if (st.ok() && outcome == ReadOutcome::kPasswordMismatch && FinishInterruptedChange(s, svc).ok())
    st = ReadEntryFromFile(s, svc, &outcome);
  if (!st.ok()) {
    // A finished reconfigure whose registry could not be rewritten still
    // reads; that failure is reported before whatever the read gives.
    Status finished = FinishInterruptedReconfigure(s, svc);
    if (finished.ok()) st = ReadEntryFromFile(s, svc, &outcome).After(finished);
  }
  if (!st.ok()) return DiaryFileFailed(s, std::move(st));
  if (outcome == ReadOutcome::kPasswordMismatch) {
    CloseDiaryState(s);
    return Status::Error(Outcome::kPasswordCodeMismatch, err::kRefused,
                         "the header's password code differs from the registry's")
        .After(st);
  }
  return st;
}

Status WriteCurrentEntry(OpenDiaryState& s, Services& svc) {
  if (!HasOpenRow(s)) return NoDiaryOpen();
  if (s.EntryCount > kMaxEntries) {
    // Header positions 1-5 cannot count another entry. Back to the new entry
    // for today, unstored; the editor keeps its text.
    s.EntryCount = kMaxEntries;
    s.RecordNumber = kMaxEntries + 2;
    return Status::Error(Outcome::kDiaryFull, err::kRefused, "the diary is full");
  }
  const std::string content = EntryContent(s);
  const int length = OpenRecordLength(s);
  if (s.EntryCount > 0 && length > 0 && !FitsRecord(s.ScrambleKey, content, length)) {
    return Status::Error(Outcome::kEntryTooLong, err::kRefused, "the entry does not fit its record");
  }
  const bool entry_written = s.EntryCount > 0;
  Status st = WriteEntryToFile(s, svc, content);  // the file is closed when this returns
  if (st.is(err::kDiskFull)) return std::move(st).As(Outcome::kEntryDiskFull);
  if (!st.ok()) return DiaryFileFailed(s, std::move(st));
  Status read = ReadCurrentEntry(s, svc);
  if (entry_written) svc.progress->entryGauge().setVisible(false);
  return read;
}

Status UpdateHeader(OpenDiaryState& s, Services& svc, DiaryFile& file) {
  if (!HasOpenRow(s)) return Status::Error(err::kBadFileName, "no diary is open");
  const RegistryRow& row = s.Row(s.CurrentDiary);
  if (s.NewDiaryFile) {
    s.NewDiaryFile = false;
    return WriteHeader(s, svc, file, DiaryHeader::Fresh(s.EntryCount, row.PasswordCode, row.WordsSetting));
  }
  Result<DiaryHeader> read = ReadHeader(s, svc, &file);
  if (!read.ok()) return read.status();
  DiaryHeader header = std::move(read).value();
  // No header at all (the file vanished and was made again): the fresh
  // one's font fields, so the count written below does not stand alone.
  if (header.Empty()) header = DiaryHeader::Fresh(0, "", 0);
  header.FillFixedFields()
      .SetEntryCount(s.EntryCount)
      .SetPasswordCode(row.PasswordCode)
      .SetWords(row.WordsSetting);
  return WriteHeader(s, svc, file, header);
}

Result<std::string> ReadStoredRecord(Env& env, const OpenDiaryState& s, int n) {
  std::unique_ptr<DiaryFile> file;
  Status st =
      DiaryFile::Open(env, s.DiaryPath(s.CurrentDiary), OpenRecordLength(s), OpenMode::kReadOnly, &file);
  std::string stored;
  if (st.ok()) st = file->ReadString(n, &stored);
  if (!st.ok()) return st;
  return stored;
}

Status ReadRecordContent(const OpenDiaryState& s, DiaryFile& file, int n, std::string* content) {
  std::string stored;
  Status st = file.ReadString(n, &stored);
  if (!st.ok()) return st;
  return DecodeRecord(s.ScrambleKey, stored, content);
}

}  // namespace qb
