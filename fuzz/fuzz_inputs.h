#pragma once
// What each fuzz target does with one input, as plain functions, so that the
// libFuzzer programs and the GoogleTest replay of the kept crash inputs drive
// exactly the same readers. Each reads the bytes through the program's own
// entry points and checks what must hold whatever the bytes; a broken rule is
// returned as a sentence (empty when all held). Memory faults are left to the
// sanitizers.

#include <array>
#include <string>
#include <string_view>

namespace qb::fuzz {

// The key every seed of the diary target is scrambled with: each value 1..10,
// the extremes side by side.
inline constexpr std::array<int, 20> kSeedKey = {3, 1, 4, 1,  5, 9,  2, 6, 5, 3,
                                                 5, 8, 9, 10, 1, 10, 2, 7, 8, 4};

// Registry bytes: the program's decoder and the tool's line scan; a file the
// decoder accepts re-encodes to one that decodes to the same values.
std::string RegistryInput(std::string_view bytes);

// Byte 0 picks the words setting (100..1875), byte 1 the record to show, the
// rest is the diary file: read as the program opens a diary and moves to a
// record, front to back as the long passes read it, and every header field.
std::string DiaryInput(std::string_view bytes);
int DiaryInputWords(unsigned char b);  // the words setting byte 0 stands for

// A key-disk file (the registry's layout without rows), as a restore would
// read it: decoded, scanned, and a sound key written back as a key disk that
// decodes to the same key.
std::string KeyDiskInput(std::string_view bytes);

// Windows-1252 text both ways: stored bytes survive the trip to UTF-8 and
// back, any UTF-8 comes back the same the second time, upper case keeps the
// length, and the tool's output form holds no control character.
std::string TextInput(std::string_view bytes);

// Dates and times as stored and as typed: a parsed date is a real one and
// prints back in the stored form.
std::string DateInput(std::string_view bytes);

// A transfer file TempFile.mrg, as import reads it: its header checked, then
// every record merged into a small diary in memory. A refused file fails with
// a number and changes nothing; an accepted one gives a diary that reads
// whole, with its count in its header.
std::string TransferInput(std::string_view bytes);

// The diary every transfer input is merged into: its entries ("mm-dd-yyyy"
// + text, in date order) and words setting, scrambled with kSeedKey.
inline constexpr int kTransferDiaryWords = 100;
inline constexpr std::array<const char*, 2> kTransferDiaryEntries = {"01-05-1996first entry",
                                                                     "02-29-1996second\r\nline two"};

// Byte 0 picks one of kJournalForms readers of other journals' files (jrnl
// text, jrnl JSON, Day One JSON, a Day One .doentry, a RedNotebook month),
// the rest is the file: a refusal has a sentence; the days made of what was
// read are dated, in order, up to today, storable and within a record.
inline constexpr int kJournalForms = 5;
std::string JournalInput(std::string_view bytes);

// An encrypted archive, read past the key derivation with kArchiveKey as its
// content key (an input that does not begin with the archive's magic is the
// content of one, sealed first, so the parser meets it past the tags): refused with the archive's own
// failures and nothing handed on as final, or read whole with every file's name plain, given once, and its
// bytes as many as its size says.
std::string ArchiveInput(std::string_view bytes);
inline constexpr std::array<unsigned char, 32> kArchiveKey = {
    0x51, 0x42, 0x41, 0x52, 0x43, 0x48, 0x49, 0x56, 1,  2,  3,  4,  5,  6,  7,  8,
    9,    10,   11,   12,   13,   14,   15,   16,   17, 18, 19, 20, 21, 22, 23, 24};

}  // namespace qb::fuzz
