// Writes the seed inputs of every fuzz target: small valid files of each
// kind, made with the program's own encoders, so that the fuzzers start from
// inputs that reach deep into the readers.
//
//   build/bin/fuzz_make_corpus fuzz/corpus

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/archive.h"
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/registry.h"
#include "data/replacement.h"
#include "data/transfer_file.h"
#include "fuzz_inputs.h"
#include "platform/message_service.h"

namespace {

using qb::fuzz::kSeedKey;

// Binary mode keeps CR LF and lone LF bytes as given on every platform, and truncation lets a
// second run replace the first one's seeds.
void Write(const std::filesystem::path& dir, const std::string& name, const std::string& bytes) {
  std::filesystem::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary | std::ios::trunc) << bytes;
}

// Builds the state as the program holds it and lets EncodeRegistry write it. The first diary is
// the current one, or 0 when there are no rows. A state the encoder refuses aborts the run, so no
// broken seed is written.
std::string Registry(const std::vector<qb::RegistryRow>& rows, int final_spaces) {
  qb::OpenDiaryState s;
  s.ScrambleKey = kSeedKey;
  s.Reserved1 = std::string(qb::kReserved1Initial);
  s.DiaryCount = static_cast<int>(rows.size());
  s.CurrentDiary = rows.empty() ? 0 : 1;
  for (size_t i = 0; i < rows.size(); ++i) s.Rows[i] = rows[i];
  const qb::Result<std::string> bytes = qb::EncodeRegistry(s, final_spaces);
  if (!bytes.ok()) std::abort();
  return *bytes;
}

// Holds the key alone; as with the registry, a refused key ends the run.
std::string KeyDisk(const qb::ScrambleKeyValues& key) {
  const qb::Result<std::string> bytes = qb::EncodeKeyDisk(key);
  if (!bytes.ok()) std::abort();
  return *bytes;
}

// One record: the length field and the stored string of `content`.
std::string Record(const std::string& content, int length, int stored_length = -1) {
  std::string stored;
  if (!qb::EncodeRecord(kSeedKey, content, length, &stored).ok()) std::abort();
  // Done before the length field is written, so that the field tells the forced length and not the
  // encoder's.
  if (stored_length >= 0) stored.resize(static_cast<size_t>(stored_length), ' ');
  std::string r;
  // Low byte first: a stored string of 700 bytes (0x2BC) gives 0xBC, then 0x02.
  r += static_cast<char>(stored.size() & 0xFF);
  r += static_cast<char>(stored.size() >> 8);
  r += stored;
  // Spaces fill the record after the stored string, so that each record takes exactly `length`
  // bytes and the next one starts at a multiple of it.
  r.resize(static_cast<size_t>(length), ' ');
  return r;
}

// What DiaryInput turns into a file. Left as it is, it describes a diary of the smallest words
// setting with no password, entries or bookmarks; a header_stored_length of -1 keeps the length
// the encoder gave.
struct Diary {
  int words = qb::kMinWords;
  std::string password{};
  std::vector<std::string> entries{};  // contents: date + text
  std::vector<std::string> stale{};    // records after the counted ones
  int bookmarks = 0;
  int header_stored_length = -1;  // the password change's shorter header string
};

// The diary target's input: the words byte, the record byte, the file.
std::string DiaryInput(const Diary& d, unsigned char pick) {
  // Searches for the byte that DiaryInputWords maps to d.words, so the mapping is kept in one
  // place. The setting must be one that some byte stands for, or the search does not end.
  unsigned char words_byte = 0;
  while (qb::fuzz::DiaryInputWords(words_byte) != d.words) ++words_byte;
  const int length = qb::RecordLength(d.words);
  std::string header =
      qb::DiaryHeader::Fresh(static_cast<int>(d.entries.size()), d.password, d.words).Encode();
  // Each bookmark adds 25 bytes to the header: a name padded to 20 and a record number set right
  // in 5. Entries start at record 2, after the header, so the numbers go round from there: with
  // two entries, bookmark 3 gives 2 + 3 % 2 = 3, written as four spaces and "3". The max keeps the
  // remainder from dividing by zero in a diary without entries.
  for (int b = 1; b <= d.bookmarks; ++b) {
    std::string mark = "Mark " + std::to_string(b);
    mark.resize(20, ' ');
    std::string record = std::to_string(2 + b % std::max<size_t>(d.entries.size(), 1));
    header += mark;
    header.append(5 - record.size(), ' ');
    header += record;
  }
  std::string bytes;
  bytes += static_cast<char>(words_byte);
  bytes += static_cast<char>(pick);
  // The header was made with the count of d.entries alone, so the stale records follow it in the
  // file without being counted.
  bytes += Record(header, length, d.header_stored_length);
  for (const std::string& e : d.entries) bytes += Record(e, length);
  for (const std::string& e : d.stale) bytes += Record(e, length);
  return bytes;
}

// A transfer file as export writes it: entries in the clear, full records
// of `length`, the count and the length in record 1.
std::string Transfer(const std::vector<std::string>& entries, int length) {
  std::string bytes;
  qb::record::AppendFull(bytes, qb::TransferHeaderText(static_cast<int>(entries.size()), length), length);
  for (const std::string& e : entries) qb::record::AppendFull(bytes, e, length);
  return bytes;
}

// An archive whose content key is the fuzz target's fixed key, written
// through the program's own writer.
void WriteArchiveSeed(const std::filesystem::path& dir, const std::string& name, unsigned char kind,
                      const std::vector<qb::ArchiveMember>& members) {
  std::filesystem::create_directories(dir);
  // The cheapest derivation cost goes into the header, both in its own kdf and in the locked
  // part's.
  qb::ArchiveHeader h;
  h.kind = kind;
  h.kdf.opslimit = qb::QuickestArchiveKdfCost().opslimit;
  h.kdf.memlimit = qb::QuickestArchiveKdfCost().memlimit;
  h.locked.kdf = h.kdf;
  qb::ArchiveOpening opening;
  opening.header = qb::EncodeArchiveHeader(h);
  // The content key is put in directly instead of being derived, so that ArchiveInput, which reads
  // with kArchiveKey, can open the seed.
  std::copy(qb::fuzz::kArchiveKey.begin(), qb::fuzz::kArchiveKey.end(), opening.content_key.data());
  const std::string path = (dir / name).string();
  // Clears what an earlier run left, so that the archive is written to a path with no file.
  std::filesystem::remove(path);
  if (!qb::WriteArchive(*qb::Env::Default(), path, opening, members, 851990400).ok()) std::abort();
}

}  // namespace

// Makes one directory of seeds for each target under the given root. Each file's bytes are exactly
// what the target's function takes, including the leading choice bytes of the diary and journal
// inputs.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: fuzz_make_corpus CORPUS_DIR\n", stderr);
    return 2;
  }
  const std::filesystem::path root = argv[1];

  // Three rows of growing difficulty: no password; a name with quotes and a comma in it; then
  // accented Windows-1252 letters, a password of 15 characters and 1875 words.
  const qb::RegistryRow plain{"JOHNSMIT.QBJ", "John Smith", "", 250};
  const qb::RegistryRow secret{"MARYJONE.QBJ", "Mary \"MJ\" Jones, Esq.", "OPEN SESAME", 100};
  const qb::RegistryRow widest{"Z1234567.QBJ", "Zo\xEB \xC6sir", "ABCDEFGHIJKLMNO", 1875};
  const auto registry = root / "registry";
  Write(registry, "created", Registry({}, qb::kCreatedFinalSpaces));
  Write(registry, "no-rows", Registry({}, qb::RewrittenFinalSpaces(0)));
  Write(registry, "one-row", Registry({plain}, qb::RewrittenFinalSpaces(1)));
  Write(registry, "three-rows", Registry({plain, secret, widest}, qb::RewrittenFinalSpaces(3)));
  // A full registry whose rows are all the same, so owner name and diary file repeat.
  Write(registry, "ten-rows",
        Registry(std::vector<qb::RegistryRow>(qb::kMaxDiaries, secret), qb::RewrittenFinalSpaces(10)));
  // The same registry with every CR taken out, leaving LF alone to end the lines.
  std::string lf = Registry({plain, secret}, qb::RewrittenFinalSpaces(2));
  std::erase(lf, '\r');
  Write(registry, "line-feeds-only", lf);

  const auto key_disk = root / "key_disk";
  Write(key_disk, "seed-key", KeyDisk(kSeedKey));
  // Keys made wholly of the lowest and of the highest value a key may hold.
  qb::ScrambleKeyValues ones{}, tens{};
  ones.fill(1);
  tens.fill(10);
  Write(key_disk, "ones", KeyDisk(ones));
  Write(key_disk, "tens", KeyDisk(tens));

  // The fuzz clock's today is 03-15-1996.
  const auto diary = root / "diary";
  Write(diary, "new-diary", DiaryInput({}, 0));
  Write(diary, "three-entries",
        DiaryInput({.entries = {"01-05-1996first entry", "02-29-1996second\r\nline two", "03-15-1996today"}},
                   1));
  // With two entries the 25 bookmarks point by turns at records 3 and 2.
  Write(diary, "password-and-bookmarks",
        DiaryInput({.password = "OPEN SESAME",
                    .entries = {"12-31-1995New Year's Eve, caf\xE9 \x80 5", "01-01-1996Happy new year"},
                    .bookmarks = 25},
                   2));
  // The header's length field says 700, whatever length its content was encoded to.
  Write(diary, "short-header-string",
        DiaryInput({.password = "ABC", .entries = {"03-01-1996a"}, .header_stored_length = 700}, 0));
  // The header counts one entry, yet the file has three records: the header, the kept entry and
  // the erased one.
  Write(diary, "erased-last-entry",
        DiaryInput({.entries = {"03-01-1996kept"}, .stale = {"03-02-1996erased"}}, 3));
  Write(diary, "words-250",
        DiaryInput({.words = qb::kDefaultWords, .entries = {"03-14-1996" + std::string(1900, 'w')}}, 0));
  Write(diary, "words-1875", DiaryInput({.words = qb::kMaxWords}, 0));

  const auto text = root / "text";
  Write(text, "ascii", "Dear diary,\r\nToday was a good day.");
  // All 256 values, zero included; std::string keeps the zero byte where a C string would end.
  std::string all;
  for (int c = 0; c < 256; ++c) all += static_cast<char>(c);
  Write(text, "every-byte", all);
  // The literal is split before the 5 because a hex escape takes every hex digit that follows:
  // \xAC5 would be read as one escape.
  Write(text, "utf8",
        "Caf\xC3\xA9 \xE2\x80\x93 \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x82\xAC"
        "5 \xC5\xBD");
  // In order: a lead byte without its continuation, a sequence cut short, a valid four-byte
  // character that Windows-1252 lacks, and two bytes that never occur in UTF-8.
  Write(text, "not-utf8", "\xC3\x28 \xE2\x82 \xF0\x9F\x98\x80 \xFF\xFE");

  // Merged into kTransferDiaryEntries: 01-05-1996 and 02-29-1996.
  const auto transfer = root / "transfer";
  const int small = qb::RecordLength(qb::kMinWords), usual = qb::RecordLength(qb::kDefaultWords);
  Write(transfer, "empty", Transfer({}, small));
  Write(transfer, "new-days-around",
        Transfer({"01-01-1996before the first", "02-01-1996between", "03-15-1996after the last"}, small));
  // The first entry brings other words for a date the diary has; the second brings the words it
  // already holds there, in upper case.
  Write(transfer, "same-day-added-and-duplicate",
        Transfer({"01-05-1996imported words", "02-29-1996SECOND\r\nLINE"}, small));
  // Records sized for the default words setting carry an entry of 1210 bytes to a diary set to 100
  // words.
  Write(transfer, "too-long-for-the-diary", Transfer({"01-06-1996" + std::string(1200, 'x')}, usual));
  Write(transfer, "longer-records", Transfer({"12-31-1995caf\xE9 \x80 5", "01-05-1996first entry"}, usual));

  const auto date = root / "date";
  for (const char* d : {"03-15-1996", "02-29-2000", "12-31-9999", "1-5-96", "12/31/1999", " 2.29.2000 ",
                        "10:30 PM", "12:00AM", "1:05pm"}) {
    // Only the file name is changed, since a slash would split the path and Windows allows no
    // colon: " 2.29.2000 " is saved as _2_29_2000_ with its bytes untouched.
    std::string name = d;
    for (char& c : name) {
      if (c == '/' || c == ' ' || c == ':' || c == '.') c = '_';
    }
    Write(date, name, d);
  }

  // Byte 0 picks the reader (fuzz_inputs.h, JournalInput).
  const auto journal = root / "journal";
  // The zero byte is made by hand because a literal that starts with it would give an empty
  // string. The line "[1] note" starts with a bracket but holds no date.
  Write(
      journal, "jrnl-text",
      std::string(1, '\0') + "[2021-03-01 09:00] Walk *\nbody\n[1] note\n\n[2021-03-01 07:05:09 PM] Later\n");
  Write(
      journal, "jrnl-json",
      "\x01{\"entries\": [{\"date\": \"2021-03-01\", \"time\": \"09:00\", \"title\": \"t\", \"body\": \"b\", "
      "\"tags\": [\"@a\"], \"starred\": true}]}");
  // 02:00 UTC is 18:00 on 28 February in Los Angeles, so the day depends on the zone being
  // applied. The cup sign in the text has no place in Windows-1252.
  Write(journal, "dayone-json",
        "\x02{\"entries\": [{\"creationDate\": \"2021-03-01T02:00:00Z\", \"timeZone\": "
        "\"America/Los_Angeles\", "
        "\"text\": \"caf\xC3\xA9 \xE2\x98\x95\", \"tags\": [\"x\"]}]}");
  Write(journal, "dayone-entry",
        "\x03<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>Creation Date</key>"
        "<date>2021-03-01T02:00:00Z</date><key>Entry Text</key><string>a &amp; b</string>"
        "<key>Starred</key><true/><key>Tags</key><array><string>t</string></array>"
        "<key>Time Zone</key><string>Europe/Berlin</string></dict></plist>");
  // The leading byte stands in a literal of its own, or the 1 after it would join the hex escape.
  // Day 29 is a real date because JournalInput reads the month as February 2020.
  Write(journal, "rednotebook",
        "\x04"
        "1: {text: \"one\"}\n29:\n  text: |\n    leap\n    day\n");

  const auto archive = root / "archive";
  const std::string registry_bytes = Registry({plain, secret}, qb::RewrittenFinalSpaces(2));
  WriteArchiveSeed(archive, "no-files", qb::kArchiveKindPassphrase, {});
  WriteArchiveSeed(archive, "registry-and-diary", qb::kArchiveKindPassphrase,
                   {{"GenInfo.qbg", "", registry_bytes}, {"JOHNSMIT.QBJ", "", std::string(2016, 'd')}});
  // A diary of 70000 bytes, so that its content runs on over a chunk's end.
  WriteArchiveSeed(archive, "over-two-chunks", qb::kArchiveKindPassphrase,
                   {{"GenInfo.qbg", "", registry_bytes}, {"BIG.QBJ", "", std::string(70000, 'b')}});
  // The other archive kind, with a member of no bytes as its last.
  WriteArchiveSeed(archive, "sealed", qb::kArchiveKindSealed,
                   {{"GenInfo.qbg", "", registry_bytes}, {"EMPTY.QBJ", "", std::string()}});
  return 0;
}
