#include "app/registry/registry.h"

namespace qm {

void Registry::AddCharacters() {}

}  // namespace qm
