#pragma once
// A MessageService for tests: every box must be expected, in order, and is
// answered from the script. An unexpected or different box fails the test.

#include <deque>
#include <vector>

#include "platform/message_service.h"

namespace qb::test {

class ScriptedMessages : public MessageService {
 public:
  ~ScriptedMessages() override;
  // Expect this box next and answer it with `a` (default: its first button).
  ScriptedMessages& expect(const Message& m, Answer a);
  ScriptedMessages& expect(const Message& m);
  Answer show(const Message& m) override;

  const std::vector<Message>& shown() const { return shown_; }
  bool done() const { return script_.empty(); }
  // Fails the test for boxes still expected; clears the script.
  void verify();
  // Answer everything with its first button and record it (no script).
  void setLenient(bool on) { lenient_ = on; }

 private:
  struct Step {
    Message message;
    Answer answer;
  };
  std::deque<Step> script_;
  std::vector<Message> shown_;
  bool lenient_ = false;
};

std::string Describe(const Message& m);

}  // namespace qb::test
