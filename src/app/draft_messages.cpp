/*
 * Builds the three yes/no questions about a found draft, which share title, icon and buttons and
 * differ in where a Yes puts the text: back into today, under its own day, or into today's entry.
 * The functions only compose the message; DraftKeeper picks one, shows it and acts on the answer.
 */
#include "app/draft_messages.h"

namespace qb::msg {

namespace {
constexpr const char* kTitle = "Unsaved Entry Found";
// Joined straight after "never saved", so it opens with a comma and closes with the spaces before
// the question.
constexpr const char* kWhy =
    ", most likely because Quillbook or your computer stopped before it could be saved.  ";
}  // namespace

Message DraftOfToday(const std::string& date) {
  return {"Quillbook found an entry for today (" + date + ") that was never saved" + kWhy +
              "Do you want it put back into your diary?  (If you choose 'No', it will be discarded.)",
          kTitle, Icon::Question, ButtonSet::YesNo};
}

Message DraftOfEarlierDay(const std::string& date) {
  return {"Quillbook found an entry for " + date + " that was never saved" + kWhy +
              "Do you want it saved as your entry for " + date +
              "?  (If you choose 'No', it will be discarded.)",
          kTitle, Icon::Question, ButtonSet::YesNo};
}

Message DraftOfPermanentDay(const std::string& date) {
  return {"Quillbook found an entry for " + date + " that was never saved" + kWhy +
              "It cannot be saved for that day without changing a permanent entry.  Do you want it added to "
              "today's entry instead?  (If you choose 'No', it will be discarded.)",
          kTitle, Icon::Question, ButtonSet::YesNo};
}

}  // namespace qb::msg
