/*
 * Hands the component list to AddViewTags(), which fills in the engine's own view tags.
 */
#include "app/registry/registry.h"
#include "engine/ui/view_tags.h"

namespace qm {

void Registry::AddEngine() { AddViewTags(components); }

}  // namespace qm
