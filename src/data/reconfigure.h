#pragma once
// Rewriting a diary file with another words setting, so another record
// length. The stored (scrambled) text of every record is copied as it is:
// scrambling depends only on a character's place in its text, and that place
// does not change with the record length, so nothing is unscrambled. Only
// the header's words-setting field is rewritten, so that the new file names
// its own record length from the moment it is in place.

#include <functional>
#include <string>
#include <string_view>

#include "data/services.h"
#include "data/transfer_file.h"

namespace qb {

inline constexpr std::string_view kReconfigureTempName = "YouSeeMe.Not";

// Called after each record with its number.
using RecordProgress = std::function<void(int record)>;

// Length of the longest stored text (spaces around it removed) of records
// 1..entry_count + 1, the header included.
Result<int> MeasureLongestRecord(Env& env, const DiarySource& diary, const RecordProgress& progress = {});

// The smallest words setting whose records hold a text of `longest`
// characters: Int(longest / 8) + 1, and never below 100.
int MinimumWordsFor(int longest);

// Rewrites records 1..entry_count + 1 with the record length of `new_words`
// through `temp_path`, then puts the new file in place of the diary. A
// damaged record stops the rewrite with its failure number (59, 62, 5) and
// the diary file stays as it was; so does any other failure before the
// rename.
Status RewriteWithWords(Env& env, const DiarySource& diary, int new_words, const std::string& temp_path,
                        const RecordProgress& progress = {});

}  // namespace qb

namespace qb {

// The whole reconfiguring of the open diary: the rewrite through
// AppPath + "YouSeeMe.Not", then the new setting into the registry
// (WriteRegistry) and the header (WriteCurrentEntry). Ok once the file in
// place has the new record length: the registry and the header then hold the
// new setting, or the Ok carries their failures, passed over in the order
// they happened, for the window to report. A registry that start-up could
// not read whole is refused before the diary is touched, since the new
// record length could not be recorded in it (Outcome::kRegistryIncomplete).
// Any other failure is the rewrite's; the diary file is as it was.
Status ReconfigureOpenDiary(OpenDiaryState& s, Services& svc, int new_words,
                            const RecordProgress& progress = {});

}  // namespace qb
