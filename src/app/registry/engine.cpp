#include "app/registry/registry.h"

namespace qm {

void Registry::AddEngine() {}

}  // namespace qm
