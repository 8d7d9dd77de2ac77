#include "app/registry/registry.h"

namespace qm {

void Registry::AddGuild() {}

}  // namespace qm
