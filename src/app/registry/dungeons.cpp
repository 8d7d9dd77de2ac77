#include "app/registry/registry.h"

namespace qm {

void Registry::AddDungeons() {}

}  // namespace qm
