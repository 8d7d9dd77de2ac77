#include "app/registry/registry.h"

namespace qm {

void Registry::AddItems() {}

}  // namespace qm
