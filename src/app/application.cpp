#include "app/application.h"

namespace qb {

int RunApplication(int, char**) { return 0; }

}  // namespace qb
