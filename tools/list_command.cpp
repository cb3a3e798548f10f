// list: the registry's rows with the entry count of each diary's header.

#include <cstdio>

#include "commands.h"
#include "data/diary_file.h"
#include "data/diary_header.h"
#include "output_text.h"
#include "platform/numbers.h"
#include "tell.h"
#include "tool_messages.h"

namespace qb::tool {
namespace {

// The header's entry count as text, or "?" with a warning when the diary file
// cannot be read: a listing still shows every row.
std::string EntryCountOf(const InstallDir& dir, const OpenDiaryState& s, int r) {
  const RegistryRow& row = s.Row(r);
  OpenedDiary diary;
  Outcome st = OpenDiary(dir, row.DiaryFileName, row.WordsSetting, &diary);
  if (st.ok()) {
    // One record's worth of buffer: only the header is wanted.
    RecordReader reader(*diary.file, diary.record_length, static_cast<size_t>(diary.record_length));
    std::string header;
    st = ReadHeaderContent(diary, reader, s.ScrambleKey, &header);
    // A header read with another installation's key unscrambles into
    // noise, which counts as 0: only a count and words field of their own
    // form are a count.
    if (st.ok()) {
      const DiaryHeader decoded = DiaryHeader::Decode(header);
      const auto count = WholeNumber(decoded.Text(header::kEntryCount));
      const auto words = WholeNumber(decoded.Text(header::kWords));
      if (count && *count >= 0 && *count <= kMaxEntries && words && *words == row.WordsSetting)
        return std::to_string(*count);
      st.reason = msg::HeaderNotOfThisInstallation();
    }
  }
  Tell(msg::ListWarning(r, ForOutput(row.DiaryFileName), st.reason));
  return "?";
}

}  // namespace

int RunList(const InstallDir& dir) {
  OpenDiaryState s;
  if (!LoadRegistry(dir, &s).ok()) return kExitError;
  bool printed = true;
  for (int r = 1; r <= s.DiaryCount; ++r) {
    const RegistryRow& row = s.Row(r);
    const std::string count = EntryCountOf(dir, s, r);
    printed &= Print(std::to_string(r) + "\t" + ForOutput(row.OwnerName) + "\t" +
                     ForOutput(row.DiaryFileName) + "\t" + std::to_string(row.WordsSetting) + "\t" +
                     (row.PasswordCode.empty() ? "-" : "password") + "\t" + count + "\n");
  }
  return printed ? kExitOk : kExitError;
}

}  // namespace qb::tool
