/*
 * Reads the finish common to all visuals, and counts up the paint changes when a shown one alters.
 */
#include "engine/render/world/visual.h"

#include "engine/render/view_changes.h"
#include "engine/scene/binder.h"
#include "engine/scene/object.h"

namespace qm {

void Visual::Bind(Binder& bind) {
  bind.Field("lit", finish_.lit);
  bind.Field("fogged", finish_.fogged);
  bind.Field("layer", finish_.layer);
}

void Visual::Changed() const {
  if (IsShown()) ++ViewChanges::paint;
}

}  // namespace qm
