/*
 * Builds messages that carry their English strings beside the phrases these came from, and names
 * the icon, button and answer values.
 */
#include "platform/message_service.h"

#include <cstdio>

namespace qb {

std::string SignedNumber(long long n) {
  // The sign position holds a blank for numbers without a minus sign.
  char buf[24];
  // 61 becomes " 61" and -5 stays "-5"; the longest value takes 20 characters and the closing
  // zero, which fits in 24.
  std::snprintf(buf, sizeof buf, n < 0 ? "%lld" : " %lld", n);
  return buf;
}

Phrase ErrorTitle(int code) {
  // The minus sign takes the blank's place, so -5 gives "Error -5" with one space.
  return Phrase::Fill(QB_TR_NOOP("Quillbook", "Error %1"), {SignedNumber(code)});
}

Message MakeMessage(const Phrase& text, const Phrase& title, Icon icon, ButtonSet buttons) {
  return Message{text.English(), title.English(), icon, buttons, text, title};
}

const char* IconName(Icon i) {
  switch (i) {
    case Icon::None:
      return "none";
    case Icon::Information:
      return "information";
    case Icon::Exclamation:
      return "exclamation";
    case Icon::Stop:
      return "stop";
    case Icon::Question:
      return "question";
  }
  // Reached only by a value that is none of the enumerators.
  return "?";
}

const char* ButtonSetName(ButtonSet b) {
  switch (b) {
    case ButtonSet::Ok:
      return "OK";
    case ButtonSet::OkCancel:
      return "OK/Cancel";
    case ButtonSet::YesNo:
      return "Yes/No";
  }
  return "?";
}

const char* AnswerName(Answer a) {
  switch (a) {
    case Answer::Ok:
      return "OK";
    case Answer::Cancel:
      return "Cancel";
    case Answer::Yes:
      return "Yes";
    case Answer::No:
      return "No";
  }
  return "?";
}

}  // namespace qb
