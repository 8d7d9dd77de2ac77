#include "app/registry/registry.h"

namespace qm {

void Registry::AddFrame() {}

}  // namespace qm
