#include "data/header_font.h"

#include "data/diary_file.h"
#include "data/diary_header.h"
#include "data/entries.h"

namespace qb {

Status WriteHeaderFont(const OpenDiaryState& s, const EditorFont& font, Services& svc) {
  const int L = OpenDiaryPlace(s).record_length;
  std::unique_ptr<DiaryFile> file;
  Status st = DiaryFile::Open(*svc.env, s.DiaryPath(s.CurrentDiary), L, OpenMode::kReadWrite, &file);
  if (!st.ok()) return st;
  std::string content, stored;
  st = ReadRecordContent(s, *file, 1, &content);
  if (!st.ok()) return st;
  st = EncodeRecord(s.ScrambleKey, DiaryHeader::Decode(content).FillFixedFields().SetFont(font).Encode(), L,
                    &stored);
  if (!st.ok()) return st;
  st = file->WriteString(1, stored);
  if (!st.ok()) return st;
  return file->Sync();
}

}  // namespace qb
