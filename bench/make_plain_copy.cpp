// Writes the entries of a diary as plain text, the reference a plain-text
// search runs over when the memory search is measured:
//
//   make_plain_copy INSTALL_DIR ROW OUT_FILE
//
// One line per entry: the date, a space, and the text with its line breaks
// as spaces, in the diary's own 8-bit character set.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/registry.h"
#include "platform/env.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("usage: make_plain_copy INSTALL_DIR ROW OUT_FILE\n", stderr);
    return 2;
  }
  qb::Env& env = *qb::Env::Default();
  qb::OpenDiaryState s;
  s.AppPath = std::string(argv[1]) + "/";
  const int row = std::atoi(argv[2]);
  std::string bytes;
  qb::Status st = qb::ReadFilePrefix(env, s.RegistryPath(), qb::kMaxRegistryBytes, &bytes);
  if (st.ok()) st = qb::DecodeRegistry(bytes, &s);
  if (!st.ok() || row < 1 || row > s.DiaryCount) {
    std::fputs("make_plain_copy: cannot read the registry or the row\n", stderr);
    return 2;
  }
  const int length = qb::RecordLength(s.Row(row).WordsSetting);
  std::unique_ptr<qb::RandomFile> file;
  st = env.OpenRandom(s.DiaryPath(row), qb::OpenMode::kReadOnly, &file);
  std::FILE* out = std::fopen(argv[3], "wb");
  if (!st.ok() || out == nullptr) {
    std::fputs("make_plain_copy: cannot open the diary or the output\n", stderr);
    return 2;
  }
  qb::RecordReader reader(*file, length);
  std::string stored, content;
  bool end = false;
  int entries = -1;
  for (int n = 1; st.ok(); ++n) {
    st = reader.Next(&stored, &end);
    if (!st.ok() || end) break;
    qb::Result<std::string> decoded = qb::DecodeRecord(s.ScrambleKey, stored);
    st = decoded.status();
    if (decoded.ok()) content = std::move(decoded).value();
    if (!st.ok()) break;
    if (n == 1) {
      entries = qb::DiaryHeader::Decode(content).EntryCount();
      continue;
    }
    if (n > entries + 1) break;
    std::string line = content.substr(0, 10) + " ";
    const std::string text = qb::TrimRightSpaces(content.size() > 10 ? content.substr(10) : "");
    for (size_t i = 0; i < text.size(); ++i) {
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
        line += ' ';
        ++i;
      } else {
        line += text[i];
      }
    }
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), out);
  }
  const bool closed = std::fclose(out) == 0;
  if (!st.ok() || !closed) {
    std::fprintf(stderr, "make_plain_copy: failed with error %d\n", st.code());
    return 2;
  }
  return 0;
}
