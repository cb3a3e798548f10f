/*
 * Hands EditStoredHeader a change that calls FillFixedFields before SetFont, with place and key
 * from the open diary's state.
 */
#include "data/header_font.h"

#include "data/diary_header.h"

namespace qb {

Status WriteHeaderFont(const OpenDiaryState& s, const EditorFont& font, Services& svc) {
  return OpenDiary::EditStoredHeader(OpenDiaryPlace(s), s.ScrambleKey, *svc.env, [&](DiaryHeader& header) {
    header.FillFixedFields().SetFont(font);
    return Status::Ok();
  });
}

}  // namespace qb
