#include "app/registry/registry.h"

namespace qm {

void Registry::AddSave() {}

}  // namespace qm
