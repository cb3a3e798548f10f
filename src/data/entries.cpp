#include "data/entries.h"

#include <memory>

#include "data/diary_admin.h"
#include "data/failure.h"
#include "data/interrupted_reconfigure.h"

namespace qb {

namespace {

Status NoDiaryOpen() {
  return Status::Error(err::kRefused, "no diary is open");
}

EntryAccess AccessOf(const OpenDiaryState& s, Services& svc) {
  return {.key = s.ScrambleKey,
          .env = *svc.env,
          .clock = *svc.clock,
          .progress = *svc.progress,
          .gauge_threshold_words = s.GaugeThresholdWords};
}

// The header names another password code than the row: the diary closes,
// and the window tells why.
Status RefuseMismatchedHeader(OpenDiaryState& s) {
  CloseDiaryState(s);
  return Status::Error(Outcome::kPasswordCodeMismatch, err::kRefused,
                       "the header's password code differs from the registry's");
}

}  // namespace

Status ReadCurrentEntry(OpenDiaryState& s, Services& svc) {
  if (!Registry::IsRow(s.CurrentDiary)) return NoDiaryOpen();
  // Each read finds the place anew: an interrupted change finished on the
  // way may have given the row another setting. The file is closed when
  // each read returns.
  Result<ReadOutcome> read = s.ReadEntry(OpenDiaryPlace(s), AccessOf(s, svc));
  if (read.ok() && *read == ReadOutcome::kPasswordMismatch && FinishInterruptedChange(s, svc).ok())
    read = s.ReadEntry(OpenDiaryPlace(s), AccessOf(s, svc));
  // A finished reconfigure whose registry could not be rewritten still
  // reads; that failure is told before whatever the read gives.
  Status finished = Status::Ok();
  if (!read.ok()) {
    finished = FinishInterruptedReconfigure(s, svc);
    if (finished.ok()) read = s.ReadEntry(OpenDiaryPlace(s), AccessOf(s, svc));
  }
  if (!read.ok()) return DiaryFileFailed(s, read.status()).After(finished);
  if (*read == ReadOutcome::kPasswordMismatch) return RefuseMismatchedHeader(s).After(finished);
  return Status::Ok().After(finished);
}

Status WriteCurrentEntry(OpenDiaryState& s, Services& svc) {
  if (!Registry::IsRow(s.CurrentDiary)) return NoDiaryOpen();
  const DiaryPlace place = OpenDiaryPlace(s);
  const EntryAccess access = AccessOf(s, svc);
  const bool entry_written = s.EntryCount > 0 && s.EntryCount <= kMaxEntries;
  const HeaderWrite start = s.NewDiaryFile ? HeaderWrite::kFresh : HeaderWrite::kKeepStored;
  const Result<StoreOutcome> stored = s.StoreEntry(place, access, start);
  if (stored.ok() && *stored == StoreOutcome::kDiaryFull)
    return Status::Error(Outcome::kDiaryFull, err::kRefused, "the diary is full");
  if (stored.ok() && *stored == StoreOutcome::kEntryTooLong)
    return Status::Error(Outcome::kEntryTooLong, err::kRefused, "the entry does not fit its record");
  // Past the refusals the store has begun: the fresh header is written, or
  // the diary closes on the failure.
  if (start == HeaderWrite::kFresh) s.NewDiaryFile = false;
  if (stored.status().is(err::kDiskFull)) return stored.status().As(Outcome::kEntryDiskFull);
  if (!stored.ok()) return DiaryFileFailed(s, stored.status());
  // The current day read back. The header was just written from the row,
  // so there is no interrupted change for a read to finish here.
  const Result<ReadOutcome> read = s.ReadEntry(place, access);
  if (entry_written) svc.progress->entryGauge().setVisible(false);
  if (!read.ok()) return DiaryFileFailed(s, read.status());
  if (*read == ReadOutcome::kPasswordMismatch) return RefuseMismatchedHeader(s);
  return Status::Ok();
}

Status UpdateHeader(OpenDiaryState& s, Services& svc, DiaryFile& file) {
  if (!Registry::IsRow(s.CurrentDiary)) return Status::Error(err::kBadFileName, "no diary is open");
  const HeaderWrite start = s.NewDiaryFile ? HeaderWrite::kFresh : HeaderWrite::kKeepStored;
  s.NewDiaryFile = false;
  return s.WriteHeader(file, OpenDiaryPlace(s), s.ScrambleKey, *svc.progress, start);
}

Result<std::string> ReadStoredRecord(Env& env, const OpenDiaryState& s, int n) {
  const DiaryPlace place = OpenDiaryPlace(s);
  std::unique_ptr<DiaryFile> file;
  Status st = DiaryFile::Open(env, place.path, place.record_length, OpenMode::kReadOnly, &file);
  std::string stored;
  if (st.ok()) st = file->ReadString(n, &stored);
  if (!st.ok()) return st;
  return stored;
}

Status ReadRecordContent(const OpenDiaryState& s, DiaryFile& file, int n, std::string* content) {
  std::string stored;
  Status st = file.ReadString(n, &stored);
  if (!st.ok()) return st;
  Result<std::string> decoded = DecodeRecord(s.ScrambleKey, stored);
  if (!decoded.ok()) return decoded.status();
  *content = std::move(decoded).value();
  return Status::Ok();
}

}  // namespace qb
