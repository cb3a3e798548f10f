/*
 * Builds the yes/no questions put to the user about a draft, each from a fixed wording with the
 * date filled in and a shared title. The functions keep no state and only return the Message;
 * showing it and acting on the answer are left to the caller, who also picks the function that
 * fits the draft's day.
 */
#include "app/draft_messages.h"

namespace qb::app::msg::draft {

namespace {
constexpr const char* kTitle = QB_TR_NOOP("Quillbook", "Unsaved Entry Found");
}  // namespace

Message DraftOfToday(const std::string& date) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "Quillbook found an entry for today (%1) that was never saved, most "
                              "likely because Quillbook or your computer stopped before it "
                              "could be saved.  Do you want it put back into your diary?  (If "
                              "you choose 'No', it will be discarded.)"),
                   {date}),
      kTitle, Icon::Question, ButtonSet::YesNo);
}

// The wording names the day twice through the same %1, so the list holds one date, not two.
Message DraftOfEarlierDay(const std::string& date) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "Quillbook found an entry for %1 that was never saved, most likely "
                              "because Quillbook or your computer stopped before it could be "
                              "saved.  Do you want it saved as your entry for %1?  (If you "
                              "choose 'No', it will be discarded.)"),
                   {date}),
      kTitle, Icon::Question, ButtonSet::YesNo);
}

// Yes means something else here than in DraftOfEarlierDay: the text joins today's entry and the
// named day stays as it is. The caller must know which case it has before asking.
Message DraftOfPermanentDay(const std::string& date) {
  return MakeMessage(
      Phrase::Fill(QB_TR_NOOP("Quillbook",
                              "Quillbook found an entry for %1 that was never saved, most likely "
                              "because Quillbook or your computer stopped before it could be "
                              "saved.  It cannot be saved for that day without changing a "
                              "permanent entry.  Do you want it added to today's entry instead?  "
                              "(If you choose 'No', it will be discarded.)"),
                   {date}),
      kTitle, Icon::Question, ButtonSet::YesNo);
}

}  // namespace qb::app::msg::draft
