#include "data/new_diary.h"

#include <memory>

#include "data/diary_file.h"
#include "data/entries.h"
#include "data/failure.h"
#include "data/registry.h"

namespace qb {

namespace {

std::string TemporaryNameFor(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  return JoinPath(DirName(path), "." + name + ".tmp-new");
}

// A fresh header record in a file of its own, put in place only once it is
// complete and synced.
Status WriteNewDiaryFile(OpenDiaryState& s, Services& svc, const std::string& path) {
  Env& env = *svc.env;
  const std::string temp = TemporaryNameFor(path);
  // Only a run that stopped dead half-way leaves one; it is ours.
  if (env.FileExists(temp)) LeftoverMayStay(env.RemoveFile(temp));
  Status st;
  {
    const DiaryPlace place = OpenDiaryPlace(s);
    std::unique_ptr<DiaryFile> file;
    st = DiaryFile::Open(env, temp, place.record_length, OpenMode::kReadWriteCreate, &file);
    if (st.ok()) st = s.WriteHeader(*file, place, s.ScrambleKey, *svc.progress, HeaderWrite::kFresh);
  }  // closed before it is renamed
  if (st.ok()) st = env.RenameFile(temp, path);
  if (!st.ok()) {
    LeftoverMayStay(env.RemoveFile(temp));
    return st;
  }
  return env.SyncDirectory(DirName(path));
}

// Whether the registry on the disk names `file`: a rewrite whose directory
// sync failed has already replaced it. A registry that does not decode names
// nothing; one that cannot be read is that read's failure.
Result<bool> RegistryOnDiskNames(const OpenDiaryState& s, Services& svc, const std::string& file) {
  std::string bytes;
  Registry disk;
  if (Status read = ReadFilePrefix(*svc.env, s.RegistryPath(), kMaxRegistryBytes, &bytes); !read.ok())
    return read;
  if (!DecodeRegistry(bytes, &disk).ok()) return false;
  for (int r = 1; r <= disk.DiaryCount; ++r)
    if (disk.Row(r).DiaryFileName == file) return true;
  return false;
}

void Forget(OpenDiaryState& s, Services& svc, int row, bool file_made) {
  if (file_made) LeftoverMayStay(svc.env->RemoveFile(s.DiaryPath(row)));
  s.Row(row) = RegistryRow{};
  s.DiaryCount = row - 1;
  s.BookmarkCount = 0;
  CloseDiaryState(s);
}

}  // namespace

Status CreateNewDiary(OpenDiaryState& s, Services& svc, const RegistryRow& row) {
  if (s.DiaryCount < 0 || s.DiaryCount >= kMaxDiaries)
    return Status::Error(err::kRefused, "the registry has no free row");
  const int r = s.DiaryCount + 1;
  s.DiaryCount = r;
  s.CurrentDiary = r;
  s.Row(r) = row;
  s.EntryCount = 0;
  s.BookmarkCount = 0;
  s.RecordNumber = 0;

  Status st = WriteNewDiaryFile(s, svc, s.DiaryPath(r));
  if (!st.ok()) {
    st =
        st.is(err::kDiskFull) ? std::move(st).As(Outcome::kEntryDiskFull) : DiaryFileFailed(s, std::move(st));
    // A failed directory sync comes after the rename: the file is there.
    Forget(s, svc, r, svc.env->FileExists(s.DiaryPath(r)));
    return st;
  }
  // As after every write of the diary: its current day is read back.
  s.RecordNumber = 0;
  Status read = ReadCurrentEntry(s, svc);
  if (!read.ok()) {
    Forget(s, svc, r, true);
    return read;
  }
  Status written = WriteRegistry(s, svc);
  if (!written.ok() && !RegistryOnDiskNames(s, svc, row.DiaryFileName).value_or(false)) {
    Forget(s, svc, r, true);
    return written;
  }
  // A registry in place whose directory sync failed names the diary: it
  // stands, and the failure is still told.
  return Status::Ok().After(written).After(read);
}

}  // namespace qb
