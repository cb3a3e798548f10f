#include "data/services.h"

namespace qb {

namespace {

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

Progress& NoProgress() {
  static Progress none;
  return none;
}

Clock& SystemClock() {
  static ProgramClock clock;
  return clock;
}

MessageService& NoMessages() {
  static SilentMessages none;
  return none;
}

}  // namespace qb
