#pragma once
// Every message the program shows goes through a MessageService: the program's
// one shows a real message box, a test's one checks each box against a script.
// Texts are Windows-1252 bytes, like all text below the windows.

#include <string>

#include "platform/phrase.h"

namespace qb {

enum class Icon { None, Information, Exclamation, Stop, Question };
enum class ButtonSet { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
  std::string text;
  std::string title;
  Icon icon = Icon::None;
  ButtonSet buttons = ButtonSet::Ok;
  // What a text made from pieces was filled from, for its translation where
  // the box is shown; empty for a plain catalogue text. Two messages are the
  // same when they say the same in English.
  Phrase text_phrase{};
  Phrase title_phrase{};
  bool operator==(const Message& o) const {
    return text == o.text && title == o.title && icon == o.icon && buttons == o.buttons;
  }
};

// A message whose text and title may be phrases filled from pieces.
Message MakeMessage(const Phrase& text, const Phrase& title, Icon icon, ButtonSet buttons = ButtonSet::Ok);

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual Answer show(const Message& m) = 0;
};

// "Error" + the number with its sign blank: "Error  61".
Phrase ErrorTitle(int code);
// A number as the program joins it into texts: one leading space for the sign.
std::string SignedNumber(long long n);

const char* IconName(Icon i);
const char* ButtonSetName(ButtonSet b);
const char* AnswerName(Answer a);

}  // namespace qb
