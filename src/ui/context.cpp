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

}  // namespace

MainWindowApi& NoMainWindow() {
  static AbsentMainWindow none;
  return none;
}

}  // namespace qb
