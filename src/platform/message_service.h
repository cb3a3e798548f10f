#pragma once
// Every message the program shows goes through a MessageService: the program's
// one shows a real message box, a test's one checks each box against a script.
// Texts are Windows-1252 bytes, like all text below the windows.

#include <string>

namespace qb {

enum class Icon { None, Information, Exclamation, Stop, Question };
enum class ButtonSet { Ok, OkCancel, YesNo };
enum class Answer { Ok, Cancel, Yes, No };

struct Message {
  std::string text;
  std::string title;
  Icon icon = Icon::None;
  ButtonSet buttons = ButtonSet::Ok;
  bool operator==(const Message&) const = default;
};

class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual Answer show(const Message& m) = 0;
};

// "Error" + the number with its sign blank: "Error  61".
std::string ErrorTitle(int code);
// A number as the program joins it into texts: one leading space for the sign.
std::string SignedNumber(long long n);

const char* IconName(Icon i);
const char* ButtonSetName(ButtonSet b);
const char* AnswerName(Answer a);

}  // namespace qb
