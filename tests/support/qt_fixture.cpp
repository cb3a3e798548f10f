/*
 * Builds an installation in a temporary folder for window tests: the constructor wires state and
 * services, addDiary adds a registry row in memory and writes its diary file at once, and
 * saveRegistry puts the rows on disk, so it comes after the last addDiary.
 */
#include "support/qt_fixture.h"

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/registry.h"
#include "ui/drive_folders.h"

namespace qb::test {

WindowFixture::WindowFixture() : ctx{state, services, runner, drives, &help, nullptr} {
  state.AppPath = dir.slash();
  // 7 and 10 share no factor, so ten successive values run through 1 to 10 without a repeat: 1, 8,
  // 5, 2, 9 and so on.
  for (int i = 0; i < kKeyLength; ++i) state.ScrambleKey[static_cast<size_t>(i)] = (i * 7) % 10 + 1;
  state.Reserved1 = std::string(kReserved1Initial);
  services.clock = &clock;
  ctx.messageBoxes = &messages;
  services.progress = &progress;
  drives.SetInstallationDirectory(dir.path());
  // A folder an earlier test chose in this process stands for no drive here.
  ForgetRememberedDriveFolders();
}

int WindowFixture::addDiary(const std::string& owner, const std::string& file, const std::string& password,
                            int words, const std::vector<std::pair<std::string, std::string>>& entries) {
  state.DiaryCount += 1;
  int row = state.DiaryCount;
  state.Row(row) = RegistryRow{file, owner, password, words};
  const int L = RecordLength(words);
  std::string content = DiaryHeader::Fresh(static_cast<int>(entries.size()), password, words).Encode();
  std::string bytes;
  auto append = [&](const std::string& c) {
    std::string stored;
    Status st = EncodeRecord(state.ScrambleKey, c, L, &stored);
    if (!st.ok()) throw std::runtime_error("cannot encode fixture record");
    // Length of the scrambled text, low byte first: 300 is stored as 0x2C 0x01.
    bytes.push_back(static_cast<char>(stored.size() & 0xff));
    bytes.push_back(static_cast<char>((stored.size() >> 8) & 0xff));
    bytes += stored;
    // Spaces fill up to the next multiple of L, so the next record starts on a boundary: with L
    // 816, 32 bytes grow to 816.
    bytes.resize(
        ((bytes.size() + static_cast<size_t>(L) - 1) / static_cast<size_t>(L)) * static_cast<size_t>(L), ' ');
  };
  // The header is record 1, so the first entry is record 2.
  append(content);
  for (const auto& [date, text] : entries) append(date + text);
  WriteFile(dir.file(file), bytes);
  return row;
}

void WindowFixture::saveRegistry() {
  const Result<std::string> bytes = EncodeRegistry(state, RewrittenFinalSpaces(state.DiaryCount));
  if (!bytes.ok()) throw std::runtime_error("cannot encode fixture registry");
  WriteFile(state.RegistryPath(), *bytes);
}

}  // namespace qb::test
