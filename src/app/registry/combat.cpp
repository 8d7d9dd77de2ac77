#include "app/registry/registry.h"

namespace qm {

void Registry::AddCombat() {}

}  // namespace qm
