#include "ui/context.h"

namespace qb {

namespace {

class AbsentMainWindow : public MainWindowApi {
 public:
  void Record() override {}
  void Buttons() override {}
  void setEditorText(const std::string&) override {}
  void setEditorGrey() override {}
  void setEditorMaxLength(int) override {}
};

class SilentMessages : public MessageService {
 public:
  Answer show(const Message& m) override {
    switch (m.buttons) {
      case ButtonSet::OkCancel:
      case ButtonSet::Ok:
        return Answer::Ok;
      case ButtonSet::YesNo:
        return Answer::Yes;
    }
    return Answer::Ok;
  }
};

}  // namespace

MainWindowApi& NoMainWindow() {
  static AbsentMainWindow none;
  return none;
}

MessageService& NoMessages() {
  // Built on the first call and kept until the program ends, so AppContext can hold its address as
  // a default.
  static SilentMessages none;
  return none;
}

}  // namespace qb
