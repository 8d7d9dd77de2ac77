#include "app/registry/registry.h"

namespace qm {

void Registry::AddScreens() {}

}  // namespace qm
