/*
 * Plays back a queue of expected message boxes: expect() appends steps, show() takes them from the
 * front, and verify(), run at the latest by the destructor, reports the leftovers. Differences are
 * recorded as non-fatal gtest failures, so the caller still gets an answer and the test runs on.
 */
#include "support/scripted_messages.h"

#include <gtest/gtest.h>

namespace qb::test {

namespace {
Answer FirstButton(ButtonSet b) {
  switch (b) {
    case ButtonSet::Ok:
    case ButtonSet::OkCancel:
      return Answer::Ok;
    case ButtonSet::YesNo:
      return Answer::Yes;
  }
  return Answer::Ok;
}
}  // namespace

std::string Describe(const Message& m) {
  return "[" + m.title + "] \"" + m.text + "\" icon=" + IconName(m.icon) +
         " buttons=" + ButtonSetName(m.buttons);
}

ScriptedMessages::~ScriptedMessages() {
  verify();
}

ScriptedMessages& ScriptedMessages::expect(const Message& m, Answer a) {
  script_.push_back({m, a});
  return *this;
}

ScriptedMessages& ScriptedMessages::expect(const Message& m) {
  return expect(m, FirstButton(m.buttons));
}

Answer ScriptedMessages::show(const Message& m) {
  shown_.push_back(m);
  if (script_.empty()) {
    if (!lenient_) ADD_FAILURE() << "unexpected message box " << Describe(m);
    return FirstButton(m.buttons);
  }
  Step step = script_.front();
  script_.pop_front();
  // Compared as text, so title, text, icon and buttons all count; a differing box still uses up
  // its step.
  EXPECT_EQ(Describe(step.message), Describe(m)) << "message box differs from the script";
  return step.answer;
}

void ScriptedMessages::verify() {
  for (const Step& s : script_) ADD_FAILURE() << "expected message box never shown: " << Describe(s.message);
  // Emptied so the destructor's verify() does not report the same boxes again.
  script_.clear();
}

}  // namespace qb::test
