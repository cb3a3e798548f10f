/*
 * Runs one string of input bytes through the program's readers and returns the text of the first
 * broken rule, or an empty string when none was broken. The functions ending in Input are the ways
 * in, one for each kind of input. A reader may refuse bad bytes; what counts as broken is
 * accepting something out of range, failing with an unexpected number, changing a file, or losing
 * values when they are written and read again. Files live in memory, either as one read-only file
 * that counts attempts to write or as a small writable set for the merge. Each call builds its own
 * rules and state; the diary that transfers are merged into is built once.
 */
#include "fuzz_inputs.h"

#include <sodium.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "data/archive.h"
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/entries.h"
#include "data/header_layout.h"
#include "data/merge.h"
#include "data/registry.h"
#include "data/replacement.h"
#include "data/scramble.h"
#include "data/transfer_file.h"
#include "output_text.h"
#include "platform/clock.h"
#include "platform/cp1252.h"
#include "platform/date.h"
#include "platform/env.h"
#include "platform/gauge.h"
#include "platform/numbers.h"
#include "registry_scan.h"

namespace qb::fuzz {
namespace {

// How many records of one input the front-to-back pass looks at; enough to
// pass every record of the longest input the scripts let the fuzzer make.
constexpr int kMostRecordsRead = 128;

// Refusing is kept apart from counting: a caller that counts attempts to write raises its counter
// first and then returns this.
Status Refused() {
  return Status::Error(err::kPermissionDenied, "the fuzz input is read-only");
}

// One file of fuzz bytes, read-only; an attempted write is counted, because a
// reader that writes is a fault in itself.
class MemoryFile : public RandomFile {
 public:
  // Neither the bytes nor the counter is owned, so both must outlive the file. The counter belongs
  // to whoever opens the file, so attempts through several handles add up in one place.
  MemoryFile(std::string_view bytes, int* writes) : bytes_(bytes), writes_(writes) {}
  // A read past the end is no error but gives fewer bytes: with 10 bytes in the file, 4 asked for
  // at offset 8 give 2, and at offset 10 none. The offset is tested first because substr throws
  // when it starts beyond the end.
  Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
    out->clear();
    if (offset < bytes_.size()) out->assign(bytes_.substr(static_cast<size_t>(offset), n));
    return Status::Ok();
  }
  Status WriteAt(uint64_t, std::string_view) override {
    ++*writes_;
    return Refused();
  }
  Status Sync() override { return Status::Ok(); }
  Status Size(uint64_t* size) override {
    *size = bytes_.size();
    return Status::Ok();
  }

 private:
  std::string_view bytes_;
  int* writes_;
};

// An installation holding exactly one file, the fuzz input; nothing can be
// created, removed or renamed.
class OneFileEnv : public Env {
 public:
  // Copies the path but keeps just a view of the bytes, which must outlive this object and each
  // file opened from it.
  OneFileEnv(std::string path, std::string_view bytes) : path_(std::move(path)), bytes_(bytes) {}
  // Adds up openings of the input in a writing mode, attempts to create, remove or rename, and
  // WriteAt calls on the files opened here.
  int writes() const { return writes_; }

  Status OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) override {
    if (path != path_)
      return Status::Error(mode == OpenMode::kReadWriteCreate ? err::kPermissionDenied : err::kFileNotFound);
    // The opening itself succeeds but counts as an attempt, so a reader that asks for more than
    // read access is noticed even if it then writes nothing.
    if (mode != OpenMode::kReadOnly) ++writes_;
    *out = std::make_unique<MemoryFile>(bytes_, &writes_);
    return Status::Ok();
  }
  Status NewWritable(const std::string&, std::unique_ptr<WritableFile>*) override {
    ++writes_;
    return Refused();
  }
  bool FileExists(const std::string& path) override { return path == path_; }
  bool DirectoryExists(const std::string& path) override { return path == DirName(path_); }
  Status FileSize(const std::string& path, uint64_t* size) override {
    if (path != path_) return Status::Error(err::kFileNotFound);
    *size = bytes_.size();
    return Status::Ok();
  }
  Status RemoveFile(const std::string&) override {
    ++writes_;
    return Refused();
  }
  Status RenameFile(const std::string&, const std::string&) override {
    ++writes_;
    return Refused();
  }
  Status SyncDirectory(const std::string&) override { return Status::Ok(); }
  // The name is what follows the last slash, so "/fuzz/DIARY.QBJ" lists as "DIARY.QBJ". In a path
  // without a slash, rfind gives npos, adding 1 wraps to 0, and the whole path is the name.
  Status ListDirectory(const std::string&, std::vector<std::string>* names) override {
    *names = {path_.substr(path_.rfind('/') + 1)};
    return Status::Ok();
  }
  bool IsRegularFile(const std::string& path) override { return path == path_; }
  bool IsSymbolicLink(const std::string&) override { return false; }
  Status CopyOwnership(const std::string&, const std::string&) override { return Refused(); }

 private:
  std::string path_;
  std::string_view bytes_;
  int writes_ = 0;
};

// A whole small installation in memory, for the one pass that writes: the
// merge builds its file and renames it over the diary. Nothing reaches a disk.
class MemoryEnv : public Env {
 public:
  // Whole contents by path, public so that TransferInput can place the files and compare them
  // afterwards. An open File refers to a value in this map: adding other paths leaves it valid,
  // but removing or renaming its own path ends it, so handles must be closed first.
  std::map<std::string, std::string> files;

  Status OpenRandom(const std::string& path, OpenMode mode, std::unique_ptr<RandomFile>* out) override {
    auto it = files.find(path);
    if (it == files.end()) {
      // A missing file comes into being, empty, in the creating mode alone; the other modes report
      // it as not found.
      if (mode != OpenMode::kReadWriteCreate) return Status::Error(err::kFileNotFound, path);
      it = files.emplace(path, std::string()).first;
    }
    *out = std::make_unique<File>(it->second, mode != OpenMode::kReadOnly);
    return Status::Ok();
  }
  // Writing has to go through OpenRandom here; a caller that asks for a WritableFile is refused.
  Status NewWritable(const std::string&, std::unique_ptr<WritableFile>*) override { return Refused(); }
  bool FileExists(const std::string& path) override { return files.count(path) != 0; }
  bool DirectoryExists(const std::string&) override { return true; }
  Status FileSize(const std::string& path, uint64_t* size) override {
    auto it = files.find(path);
    if (it == files.end()) return Status::Error(err::kFileNotFound, path);
    *size = it->second.size();
    return Status::Ok();
  }
  Status RemoveFile(const std::string& path) override {
    return files.erase(path) != 0 ? Status::Ok() : Status::Error(err::kFileNotFound, path);
  }
  Status RenameFile(const std::string& from, const std::string& to) override {
    auto it = files.find(from);
    if (it == files.end()) return Status::Error(err::kFileNotFound, from);
    // The bytes are taken out before the erase, which ends the iterator, and stored after it. In
    // this order a rename onto the same path keeps the file, and a file already at the target is
    // replaced, as the merge needs when its result takes the diary's place.
    std::string bytes = std::move(it->second);
    files.erase(it);
    files[to] = std::move(bytes);
    return Status::Ok();
  }
  Status SyncDirectory(const std::string&) override { return Status::Ok(); }
  Status ListDirectory(const std::string&, std::vector<std::string>* names) override {
    names->clear();
    for (const auto& [path, bytes] : files) names->push_back(path.substr(path.rfind('/') + 1));
    return Status::Ok();
  }
  bool IsRegularFile(const std::string& path) override { return FileExists(path); }
  bool IsSymbolicLink(const std::string&) override { return false; }
  Status CopyOwnership(const std::string&, const std::string&) override { return Status::Ok(); }

 private:
  class File : public RandomFile {
   public:
    File(std::string& bytes, bool writable) : bytes_(bytes), writable_(writable) {}
    Status ReadAt(uint64_t offset, size_t n, std::string* out) override {
      out->clear();
      if (offset < bytes_.size()) out->assign(bytes_, static_cast<size_t>(offset), n);
      return Status::Ok();
    }
    Status WriteAt(uint64_t offset, std::string_view data) override {
      if (!writable_) return Refused();
      const size_t at = static_cast<size_t>(offset);
      // Growing comes first because replace throws when it starts beyond the end. The gap is
      // filled with zero bytes: writing 4 bytes at 12 into a file of 10 makes it 16 long, with
      // bytes 10 and 11 zero.
      if (bytes_.size() < at + data.size()) bytes_.resize(at + data.size(), '\0');
      bytes_.replace(at, data.size(), data);
      return Status::Ok();
    }
    Status Sync() override { return Status::Ok(); }
    Status Size(uint64_t* size) override {
      *size = bytes_.size();
      return Status::Ok();
    }

   private:
    std::string& bytes_;
    bool writable_;
  };
};

// Collects the first broken rule of one input.
class Rules {
 public:
  // Later breaches are dropped, since they may merely follow from the first. The caller is not
  // stopped, so where the next step depends on the rule it must test the condition again itself,
  // as the loop over the merged diary does.
  void Require(bool holds, const std::string& rule) {
    if (!holds && broken_.empty()) broken_ = rule;
  }
  std::string broken() const { return broken_; }

 private:
  std::string broken_;
};

bool SameRegistryValues(const OpenDiaryState& a, const OpenDiaryState& b) {
  if (a.ScrambleKey != b.ScrambleKey || a.BackupOnExit != b.BackupOnExit || a.DiaryCount != b.DiaryCount ||
      a.CurrentDiary != b.CurrentDiary || a.VerifyDateAtStartup != b.VerifyDateAtStartup ||
      a.GaugeThresholdWords != b.GaugeThresholdWords || a.Reserved1 != b.Reserved1 ||
      a.Reserved2 != b.Reserved2)
    return false;
  // Rows count from 1. Reading b up to a's count is right because unequal counts have already
  // returned false above.
  for (int r = 1; r <= a.DiaryCount; ++r) {
    const RegistryRow &x = a.Row(r), &y = b.Row(r);
    if (x.DiaryFileName != y.DiaryFileName || x.OwnerName != y.OwnerName ||
        x.PasswordCode != y.PasswordCode || x.WordsSetting != y.WordsSetting)
      return false;
  }
  return true;
}

// Both readers of registry bytes; returns the decoder's verdict and state. A
// file the tool's scan finds sound must be one the program reads.
Status ReadBothWays(Rules& rules, std::string_view bytes, OpenDiaryState* s) {
  const tool::RegistryScan scan = tool::ScanRegistry(bytes);
  // The results are dropped: the calls are there so that both functions meet names made of
  // arbitrary bytes.
  for (const auto& row : scan.rows) {
    (void)tool::ForOutput(row.owner_name);
    (void)tool::IsPlainFileName(row.file_name);
  }
  Status decoded = DecodeRegistry(bytes, s);
  // The rule runs one way. A scan without problems obliges the decoder to accept the file, but the
  // decoder may also accept a file in which the scan names problems.
  rules.Require(!scan.problems.empty() || decoded.ok(),
                "check calls a registry sound that the program refuses");
  // Keys are compared just where both readers claim to have one; a refused file leaves nothing to
  // compare.
  if (decoded.ok() && scan.key_sound)
    rules.Require(scan.key == s->ScrambleKey, "check and the program read other keys");
  return decoded;
}

// KeyDiskInput asks this before it requires EncodeKeyDisk to succeed, so a registry that decodes
// with a key value such as 0 or 11 ends there without a broken rule.
bool KeyIsSound(const ScrambleKeyValues& key) {
  return std::all_of(key.begin(), key.end(), [](int k) { return k >= 1 && k <= 10; });
}

// The stored form of a content decodes back to it; a trailing space is the
// guard a writer adds when the scrambled text would end in a space.
void CheckRecordRoundTrip(Rules& rules, const ScrambleKeyValues& key, const std::string& content,
                          int record_length) {
  std::string stored;
  // Content that cannot be encoded breaks no rule; the promises below are about records that were
  // written.
  if (!EncodeRecord(key, content, record_length, &stored).ok()) return;
  // The stored string is two bytes shorter than the record: 126 for a record length of 128.
  rules.Require(stored.size() == static_cast<size_t>(record_length - 2),
                "an encoded record is not padded to its length");
  const Result<std::string> decoded = DecodeRecord(key, stored);
  rules.Require(decoded.ok(), "an encoded record does not decode");
  // After a failed decode this is an empty string, so the comparison can still run; the failure is
  // already recorded and stays the rule reported.
  const std::string back = decoded.value_or({});
  rules.Require(back == content || back == content + " ", "a record does not decode to what was stored");
}

// The program's way of opening a diary and showing a record.
void ReadAsTheProgram(Rules& rules, std::string_view file, int words, unsigned pick) {
  const std::string dir = "/fuzz/";
  OneFileEnv env(dir + "DIARY.QBJ", file);
  // Filled in by hand with what a registry would have supplied, since the environment holds
  // nothing but the diary: one row with `words` as its setting, chosen as the current diary.
  OpenDiaryState s;
  s.AppPath = dir;
  s.ScrambleKey = kSeedKey;
  s.DiaryCount = 1;
  s.Row(1) = RegistryRow{"DIARY.QBJ", "Fuzz", "", words};
  s.CurrentDiary = 1;
  // The header's own password code, so that reading goes past the comparison.
  std::string header;
  // Stays false when record 1 cannot be opened, read or decoded. The row then keeps the code it
  // was given above, and the rule on the header's length in check_read does not apply.
  bool header_read = false;
  {
    std::unique_ptr<DiaryFile> f;
    header_read = DiaryFile::Open(env, s.DiaryPath(1), RecordLength(words), OpenMode::kReadOnly, &f).ok() &&
                  ReadRecordContent(s, *f, 1, &header).ok();
    if (header_read) s.Row(1).PasswordCode = DiaryHeader::Decode(header).PasswordCode();
  }
  FixedClock clock;
  MemoryGauge gauge1, gauge4;
  GaugeProgress progress(gauge1, gauge4);
  Services svc;
  svc.env = &env;
  svc.clock = &clock;
  svc.progress = &progress;
  s.GaugeThresholdWords = 1;  // every entry through the gauge path

  // Run after each of the two reads. It looks at `s` by reference, so it sees what the latest
  // ReadCurrentEntry left there.
  auto check_read = [&](bool read) {
    // The record length the diary is read with, which an opening that settles
    // a reconfigure cut short takes from the header.
    const uint64_t length = static_cast<uint64_t>(RecordLength(s.Row(1).WordsSetting));
    if (!read) {
      // A failure has to close the diary, with both values back at 0. The other fields are not
      // looked at, as they describe an open diary.
      rules.Require(s.CurrentDiary == 0 && s.EntryCount == 0, "a failed read leaves the diary open");
      return;
    }
    rules.Require(s.EntryCount >= 0 && s.EntryCount <= kMaxEntries + 1,
                  "an entry count out of range was used");
    // The header is a record too, so the file needs `EntryCount` whole records and at least 2
    // bytes of the last entry. With length 128 and 3 entries that is 3 * 128 + 2 = 386 bytes. The
    // product is taken in 64 bits so that a large count cannot overflow.
    rules.Require(s.EntryCount == 0 || static_cast<uint64_t>(s.EntryCount) * length + 2 <= file.size(),
                  "an entry count the file cannot hold was accepted");
    // Record 1 is the header, so 3 entries are records 2 to 4; record 5, one past the last, is
    // accepted as well.
    rules.Require(s.RecordNumber >= 2 && s.RecordNumber <= s.EntryCount + 2,
                  "the record shown is not an entry");
    rules.Require(s.BookmarkCount >= 0 && s.BookmarkCount <= kMaxBookmarks,
                  "more bookmarks than the table holds");
    rules.Require(!header_read || file.empty() || header.size() >= kHeaderFixedLength,
                  "a header shorter than its fixed fields was accepted");
  };
  // Zero asks for the entry of the current day, as Installation::Open does, instead of a numbered
  // record.
  s.RecordNumber = 0;
  const bool read = ReadCurrentEntry(s, svc).ok();
  check_read(read);
  if (read) {
    // Spreads the pick over record 2 up to one past the last entry: with 3 entries, a pick of 7
    // gives 7 % 4 = 3 and so record 5. Adding 1 also keeps the divisor from being 0 in a diary
    // without entries.
    s.RecordNumber = 2 + static_cast<int>(pick % static_cast<unsigned>(s.EntryCount + 1));
    check_read(ReadCurrentEntry(s, svc).ok());
  }
  // The one write an opening may try: a file whole with the words setting its
  // header names, not the registry's, is a reconfigure cut short before the
  // registry was written, and the registry row is brought to it.
  const bool settling_a_reconfigure = s.Row(1).WordsSetting != words;
  // The row was given `words` at the start, so another value in it now came from the opening.
  rules.Require(env.writes() == 0 || settling_a_reconfigure, "reading a diary tried to write");
}

// Front to back, as search, export and the tool read, with every header field.
void ReadFrontToBack(Rules& rules, std::string_view file, int words) {
  int writes = 0;
  MemoryFile memory(file, &writes);
  const int length = RecordLength(words);
  RecordReader reader(memory, length, 4096);
  std::string stored, content;
  for (int n = 1; n <= kMostRecordsRead; ++n) {
    bool end = false;
    const Status s = reader.Next(&stored, &end);
    // Tested before the status, so that the end of the file is not taken for a failed record.
    if (end) break;
    if (!s.ok()) {
      // One bad record does not end the pass. It must fail with one of these two numbers, and
      // SkipTo then moves the reader to the next record so that it stays in step with n; if that
      // fails too, the pass stops.
      rules.Require(s.is(err::kBadRecordLength) || s.is(err::kInputPastEnd),
                    "a record failed without its number");
      if (!reader.SkipTo(n + 1).ok()) break;
      continue;
    }
    rules.Require(stored.size() <= static_cast<size_t>(length - 2), "a record string longer than its record");
    Result<std::string> decoded = DecodeRecord(kSeedKey, stored);
    // A record that does not decode breaks no rule, and the reader already stands at the next one.
    if (!decoded.ok()) continue;
    content = std::move(decoded).value();
    CheckRecordRoundTrip(rules, kSeedKey, content, length);
    if (n == 1) {
      // Hides the outer `decoded`, whose value has already been moved into `content`.
      const DiaryHeader decoded = DiaryHeader::Decode(content);
      (void)WholeNumber(decoded.Text(header::kEntryCount));
      rules.Require(decoded.Bookmarks().size() <= static_cast<size_t>(kMaxBookmarks),
                    "more bookmarks than the table holds");
      // Holds for damaged headers too: whatever bytes were decoded must come out again unchanged
      // as long as no field was set.
      rules.Require(decoded.Encode() == content, "decoding a header changed its bytes");
      // What the writers do to a header keeps everything from position 25.
      DiaryHeader rewritten = decoded;
      rewritten.SetEntryCount(1).SetPasswordCode(decoded.PasswordCode()).SetWords(decoded.Words());
      // Index 24 is position 25 counted from 1. The size is tested first because substr(24) throws
      // on a shorter string.
      rules.Require(content.size() < 24 || rewritten.Encode().substr(24) == content.substr(24),
                    "rewriting the count changed the fields after it");
    } else {
      (void)ParseDiaryDate(std::string_view(content).substr(0, std::min<size_t>(content.size(), 10)));
    }
    (void)tool::ForOutput(content);
  }
  rules.Require(writes == 0, "the record reader tried to write");
  // Single records by number, also far past the end.
  std::unique_ptr<DiaryFile> f;
  OneFileEnv env("/fuzz/D.QBJ", file);
  if (DiaryFile::Open(env, "/fuzz/D.QBJ", length, OpenMode::kReadOnly, &f).ok()) {
    // The results do not matter here. The numbers run from the first records to the largest int,
    // where an offset worked out in 32 bits would overflow.
    for (int n : {1, 2, 3, 1000, 9999, 10001, 2147483647}) (void)f->ReadString(n, &stored);
    rules.Require(!f->ReadString(0, &stored).ok(), "record 0 was read");
  }
}

// The diary of kTransferDiaryEntries as the program stores it.
std::string TransferDiaryBytes() {
  // Writes the header and then one record for each entry, all with the same length and key.
  // TransferInput describes the diary to the merge by the same three values, so they must change
  // together. A record that fails to encode is left out while the header still counts it, so the
  // entries must fit kTransferDiaryWords.
  const int length = RecordLength(kTransferDiaryWords);
  std::string bytes, stored;
  const int count = static_cast<int>(kTransferDiaryEntries.size());
  if (EncodeRecord(kSeedKey, DiaryHeader::Fresh(count, "", kTransferDiaryWords).Encode(), length, &stored)
          .ok())
    record::AppendFull(bytes, stored, length);
  for (const char* e : kTransferDiaryEntries)
    if (EncodeRecord(kSeedKey, e, length, &stored).ok()) record::AppendFull(bytes, stored, length);
  return bytes;
}

}  // namespace

int DiaryInputWords(unsigned char b) {
  // The common small settings one by one, the rest of the range in steps.
  if (b < 200) return kMinWords + b;
  // 200 gives 300, and 255 gives kMaxWords exactly, since 55 * (kMaxWords - 300) / 55 leaves no
  // remainder. Multiplying before dividing keeps the whole-number steps between them nearly even.
  return 300 + (b - 200) * (kMaxWords - 300) / 55;
}

std::string RegistryInput(std::string_view bytes) {
  Rules rules;
  OpenDiaryState s;
  // A refusal ends the test, but the two readers may have disagreed by then, so the rules are
  // returned and not an empty string.
  if (!ReadBothWays(rules, bytes, &s).ok()) return rules.broken();
  rules.Require(s.DiaryCount >= 0 && s.DiaryCount <= kMaxDiaries, "a diary count out of range was accepted");
  std::string again;
  const Result<std::string> written = EncodeRegistry(s, RewrittenFinalSpaces(s.DiaryCount));
  const Status encoded = written.status();
  if (written.ok()) again = *written;
  // kIllegalShift is the one failure allowed when writing back; there is then nothing to read
  // again.
  rules.Require(encoded.ok() || encoded.is(err::kIllegalShift), "a decoded registry cannot be written back");
  if (encoded.ok()) {
    // A fresh state, so that a value the second decoding fails to set shows up as a difference.
    OpenDiaryState back;
    rules.Require(DecodeRegistry(again, &back).ok(), "a rewritten registry does not decode");
    rules.Require(SameRegistryValues(s, back), "a rewritten registry decodes to other values");
  }
  return rules.broken();
}

// The first byte chooses the words setting, the second the record to show, and the rest is the
// diary file. Bytes 5 and 7 in front mean kMinWords + 5 words and a pick of 7. Two bytes alone
// stand for an empty file; fewer are not tested. Saved inputs change their meaning if this layout
// does.
std::string DiaryInput(std::string_view bytes) {
  if (bytes.size() < 2) return {};
  Rules rules;
  const int words = DiaryInputWords(static_cast<unsigned char>(bytes[0]));
  const auto pick = static_cast<unsigned char>(bytes[1]);
  const std::string_view file = bytes.substr(2);
  ReadAsTheProgram(rules, file, words, pick);
  ReadFrontToBack(rules, file, words);
  return rules.broken();
}

// Takes a key from registry bytes, writes it to a key disk and reads that back with both the
// program's decoder and the tool's scan, which must each return the same key. A key disk is thus
// read as a registry without diaries.
std::string KeyDiskInput(std::string_view bytes) {
  Rules rules;
  OpenDiaryState s;
  const Status decoded = ReadBothWays(rules, bytes, &s);
  if (!decoded.ok() || !KeyIsSound(s.ScrambleKey)) return rules.broken();
  const Result<std::string> written = EncodeKeyDisk(s.ScrambleKey);
  rules.Require(written.ok(), "a sound key cannot be written to a key disk");
  const std::string disk = written.value_or({});
  OpenDiaryState back;
  rules.Require(DecodeRegistry(disk, &back).ok(), "a key disk does not decode");
  rules.Require(back.ScrambleKey == s.ScrambleKey, "a key disk carries another key");
  rules.Require(back.DiaryCount == 0 && back.BackupOnExit == 1 && back.GaugeThresholdWords == 500,
                "a key disk carries other settings than the defaults");
  const tool::RegistryScan scan = tool::ScanRegistry(disk);
  rules.Require(scan.key_sound && scan.key == s.ScrambleKey, "the tool reads another key from a key disk");
  return rules.broken();
}

std::string TextInput(std::string_view bytes) {
  Rules rules;
  // As stored bytes.
  bool ok = false;
  const std::string utf8 = cp1252::ToUtf8(bytes);
  // `ok` is read after the call that sets it, because && evaluates its left side first.
  rules.Require(cp1252::FromUtf8(utf8, &ok) == bytes && ok, "stored text does not survive UTF-8 and back");
  const std::string upper = cp1252::ToUpper(bytes);
  rules.Require(upper.size() == bytes.size(), "upper case changed the length");
  rules.Require(cp1252::EqualsIgnoreCase(bytes, upper), "a text differs from its upper case");
  rules.Require(cp1252::ToUpper(upper) == upper, "upper case is not stable");
  for (unsigned char c : bytes) {
    // Holds for each of the 256 values, including those that code page 1252 leaves unassigned,
    // such as 0x81.
    const auto back = cp1252::FromUnicode(cp1252::ToUnicode(c));
    rules.Require(back && *back == c, "a byte has no way back from its character");
  }
  const std::string shown = tool::ForOutput(bytes);
  for (size_t i = 0; i < shown.size(); ++i) {
    const auto c = static_cast<unsigned char>(shown[i]);
    // Line feed and tab count as control characters too. Bytes from 0x80 up pass here, as parts of
    // UTF-8 sequences, and are left to the next rule.
    rules.Require(c >= 0x20 && c != 0x7F, "the tool's output holds a control character");
    // U+0080..U+009F, the C1 controls, are C2 80..C2 9F in UTF-8.
    rules.Require(!(c == 0xC2 && i + 1 < shown.size() && static_cast<unsigned char>(shown[i + 1]) < 0xA0),
                  "the tool's output holds a C1 control character");
  }
  // As typed or pasted UTF-8, valid or not.
  const std::string stored = cp1252::FromUtf8(bytes);
  // The first conversion may lose characters that the code page cannot hold, so the rule is put on
  // its result: from there on nothing may change.
  rules.Require(cp1252::FromUtf8(cp1252::ToUtf8(stored)) == stored, "converted text changes the second time");
  return rules.broken();
}

std::string TransferInput(std::string_view bytes) {
  Rules rules;
  // Built on the first call and then copied into each environment, so no input sees what an
  // earlier merge did.
  static const std::string diary_bytes = TransferDiaryBytes();
  const std::string diary = "/fuzz/DIARY.QBJ", transfer = "/fuzz/A/TempFile.mrg", merge = "/fuzz/Merge.mrg";
  MemoryEnv env;
  env.files[diary] = diary_bytes;
  env.files[transfer] = std::string(bytes);
  // A copy of the whole set, so that the comparisons below catch a file added or removed as well
  // as one altered.
  const auto unchanged = env.files;

  TransferHeader header;
  const Result<TransferHeader> read_header = ReadTransferHeader(env, transfer);
  const Status read = read_header.status();
  if (read_header.ok()) header = *read_header;
  if (!read.ok()) {
    rules.Require(read.is(err::kBadRecordLength) || read.is(err::kInputPastEnd),
                  "a refused transfer header has no number of its own");
    rules.Require(env.files == unchanged, "reading a transfer header changed a file");
    return rules.broken();
  }
  rules.Require(header.record_length >= kMinRecordLength && header.record_length <= kMaxRecordLength &&
                    header.record_length % 8 == 0,
                "a transfer record length no diary can have was accepted");
  rules.Require(header.count >= 0 && header.count <= kMaxEntries,
                "a transfer count out of range was accepted");
  // The same bound as for a diary: a header record, the entries, and at least 2 bytes of the last
  // one, worked out in 64 bits.
  rules.Require(
      header.count == 0 || static_cast<uint64_t>(header.count) * header.record_length + 2 <= bytes.size(),
      "a transfer count the file cannot hold was accepted");

  const int length = RecordLength(kTransferDiaryWords);
  const DiarySource source{diary, length, static_cast<int>(kTransferDiaryEntries.size()), kSeedKey};
  MergeOutcome outcome;
  const Status merged = MergeTransfer(env, source, transfer, header, merge, &outcome);
  // Asked before the outcome is looked at, since the merge has to clear away its working file both
  // when it succeeds and when it is refused.
  rules.Require(env.files.count(merge) == 0, "the merge file was left behind");
  rules.Require(env.files.at(transfer) == bytes, "importing changed the transfer file");
  if (!merged.ok()) {
    rules.Require(merged.code() == err::kTypeMismatch || merged.is(err::kBadRecordLength) ||
                      merged.is(err::kInputPastEnd) || merged.is(err::kIllegalShift),
                  "a refused transfer file has no number of its own");
    rules.Require(env.files == unchanged, "a refused import changed a file");
    return rules.broken();
  }
  const int most = static_cast<int>(kTransferDiaryEntries.size()) + header.count;
  // A merge may add entries but not drop any the diary had: with 3 there and 2 offered, the result
  // lies between 3 and 5.
  rules.Require(outcome.entries >= static_cast<int>(kTransferDiaryEntries.size()) && outcome.entries <= most,
                "the merged diary counts entries that came from nowhere");
  rules.Require(outcome.duplicates + static_cast<int>(outcome.lost_dates.size()) <= header.count,
                "more entries lost or doubled than were imported");
  // The merged diary reads whole: its count in its header, every record decodes.
  const std::string& result = env.files.at(diary);
  // The header is a record as well, so 4 entries make 5 records, the last one padded to its full
  // length.
  rules.Require(result.size() == static_cast<size_t>(outcome.entries + 1) * length,
                "the merged diary is not its records exactly");
  int writes = 0;
  MemoryFile file(result, &writes);
  RecordReader reader(file, length, 1 << 16);
  std::string stored, content;
  for (int n = 1; n <= outcome.entries + 1; ++n) {
    bool end = false;
    const Status s = reader.Next(&stored, &end);
    rules.Require(s.ok() && !end, "a record of the merged diary does not read");
    // Require records the breach but does not leave the loop, and without a string there is
    // nothing to decode.
    if (!s.ok() || end) break;
    Result<std::string> decoded = DecodeRecord(kSeedKey, stored);
    rules.Require(decoded.ok(), "a record of the merged diary does not decode");
    content = std::move(decoded).value_or({});
    if (n == 1) {
      rules.Require(DiaryHeader::Decode(content).EntryCount() == outcome.entries,
                    "the merged header counts other entries");
    } else {
      // An entry begins with its date in the first ten characters, and each entry must have one
      // that parses, whether it was there before or came from the transfer file.
      rules.Require(ParseDiaryDate(std::string_view(content).substr(0, std::min<size_t>(content.size(), 10)))
                        .has_value(),
                    "a merged entry has no date");
    }
  }
  return rules.broken();
}

std::string DateInput(std::string_view bytes) {
  Rules rules;
  if (const auto d = ParseDiaryDate(bytes)) {
    rules.Require(IsValidDate(d->year, d->month, d->day), "a stored date that does not exist was accepted");
    // The stored form has one spelling for each date, so accepted bytes must come back exactly;
    // the typed form below is held just to the date it means.
    rules.Require(FormatDiaryDate(*d) == bytes, "a stored date does not print back as it was");
  }
  if (const auto d = ParseUserDate(bytes)) {
    rules.Require(IsValidDate(d->year, d->month, d->day), "a typed date that does not exist was accepted");
    // Both sides are optional values, so a stored form that fails to parse compares unequal and
    // needs no test of its own.
    rules.Require(ParseDiaryDate(FormatDiaryDate(*d)) == d, "a typed date does not survive the stored form");
  }
  // Started out of range, so that a parser reporting success without setting them breaks the rule.
  int hour = -1, minute = -1;
  if (ParseTwelveHourTime(bytes, &hour, &minute)) {
    rules.Require(hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59, "a time out of range was accepted");
  }
  FixedClock clock;
  const DateTime before = clock.Now();
  if (clock.SetDate(bytes).ok()) {
    rules.Require(ParseDiaryDate(bytes) == clock.Today(), "the clock took another date than the text");
  } else {
    rules.Require(clock.Now() == before, "a refused date moved the clock");
  }
  // Taken anew because SetDate may just have moved the clock.
  const DateTime before_time = clock.Now();
  if (!clock.SetTime(bytes).ok()) rules.Require(clock.Now() == before_time, "a refused time moved the clock");
  return rules.broken();
}

namespace {

// Keeps what a reader hands on and checks the order it comes in.
class CheckingSink : public ArchiveSink {
 public:
  // Expects BeginFile, any number of FileBytes and EndFile for each file in turn, then Finish
  // once. A call out of order is recorded but still answered with Ok, so the reader runs on to its
  // own verdict. The rules must outlive the sink.
  explicit CheckingSink(Rules& rules) : rules_(rules) {}
  Status BeginFile(const std::string& name, uint64_t size) override {
    rules_.Require(!finished, "a file after the end");
    rules_.Require(!in_file_, "a file began inside another");
    rules_.Require(ArchiveNameAcceptable(name), "a file name that is no plain name was handed on");
    in_file_ = true;
    left_ = size;
    ++files;
    return Status::Ok();
  }
  Status FileBytes(std::string_view bytes) override {
    rules_.Require(in_file_ && bytes.size() <= left_, "more bytes than a file's size");
    // Stops at 0, because an unsigned count would otherwise wrap round: with 3 bytes left, 5 more
    // leave 0.
    left_ -= std::min<uint64_t>(left_, bytes.size());
    return Status::Ok();
  }
  Status EndFile() override {
    // A file announced with 10 bytes and given 7 still has 3 left and breaks this rule.
    rules_.Require(in_file_ && left_ == 0, "a file ended before its size");
    in_file_ = false;
    return Status::Ok();
  }
  Status Finish(int64_t) override {
    rules_.Require(!in_file_ && !finished, "the end came inside a file, or twice");
    finished = true;
    return Status::Ok();
  }
  bool finished = false;
  int files = 0;

 private:
  Rules& rules_;
  bool in_file_ = false;
  uint64_t left_ = 0;
};

}  // namespace

// Content bytes sealed as a whole archive under the fixed key, so that the
// reader's parser of names and sizes meets them past the authentication,
// which random bytes never pass.
std::string SealedContent(std::string_view content, const ArchiveSecret& key) {
  ArchiveHeader h;
  // The header has to name a cost, but no key is derived here: the stream is sealed with `key`
  // directly.
  h.kdf.opslimit = QuickestArchiveKdfCost().opslimit;
  h.kdf.memlimit = QuickestArchiveKdfCost().memlimit;
  const std::string clear = EncodeArchiveHeader(h);
  std::string out = clear;
  crypto_secretstream_xchacha20poly1305_state state;
  unsigned char opening[crypto_secretstream_xchacha20poly1305_HEADERBYTES];
  // libsodium fills `opening` with random bytes, so the same content seals differently each time
  // while opening to the same text. They go out before the first chunk because a reader cannot
  // start the stream without them.
  if (crypto_secretstream_xchacha20poly1305_init_push(&state, opening, key.data()) != 0) return out;
  out.append(reinterpret_cast<const char*>(opening), sizeof opening);
  size_t at = 0;
  bool first = true;
  do {
    const size_t n = std::min(kArchiveChunk, content.size() - at);
    // Just a chunk shorter than kArchiveChunk is the last. Content of exactly one full chunk is
    // therefore followed by an empty final one, and empty content becomes a single empty final
    // chunk.
    const bool last = at + n == content.size() && n < kArchiveChunk;
    std::string sealed(n + crypto_secretstream_xchacha20poly1305_ABYTES, '\0');
    // The clear header is authenticated along with the first chunk, so altering it makes that
    // chunk fail to open. The final tag on the last chunk lets a reader tell a whole stream from
    // one cut off between chunks.
    crypto_secretstream_xchacha20poly1305_push(
        &state, reinterpret_cast<unsigned char*>(sealed.data()), nullptr,
        reinterpret_cast<const unsigned char*>(content.data() + at), n,
        first ? reinterpret_cast<const unsigned char*>(clear.data()) : nullptr, first ? clear.size() : 0,
        last ? crypto_secretstream_xchacha20poly1305_TAG_FINAL
             : crypto_secretstream_xchacha20poly1305_TAG_MESSAGE);
    out += sealed;
    at += n;
    first = false;
    if (last) break;
  } while (true);
  return out;
}

std::string ArchiveInput(std::string_view bytes) {
  Rules rules;
  ArchiveSecret key;
  std::copy(kArchiveKey.begin(), kArchiveKey.end(), key.data());
  CheckingSink sink(rules);
  // An input that begins as an archive is read as one; any other is the
  // content of one, sealed first.
  const std::string sealed = bytes.starts_with(kArchiveMagic) ? std::string() : SealedContent(bytes, key);
  // An empty `sealed` marks an input read as it stands. The view into `sealed` is valid because
  // the string outlives the call.
  const Status s = ReadArchiveBytes(sealed.empty() ? bytes : std::string_view(sealed), key, sink);
  if (!s.ok()) {
    rules.Require(s.is(err::kArchiveNotOpened) || s.is(err::kArchiveUnknownVersion),
                  "a refused archive has no failure of its own");
    // Files may have reached the sink before the refusal; what must not have come is Finish, which
    // declares the archive whole.
    rules.Require(!sink.finished, "a refused archive was handed on as whole");
  } else {
    rules.Require(sink.finished, "an accepted archive never ended");
    rules.Require(sink.files <= kArchiveMostFiles, "more files than an archive holds");
  }
  return rules.broken();
}

}  // namespace qb::fuzz
