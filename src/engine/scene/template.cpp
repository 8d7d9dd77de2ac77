/*
 * Fetches the named blueprint from the scene's library, written out on first use, and instantiates
 * it.
 */
#include "engine/scene/template.h"

#include "engine/scene/scene.h"
#include "engine/scene/scene_library.h"

namespace qm {

Object& Template::Instantiate(Object& parent) const {
  Scene& scene = parent.GetScene();
  return scene.Instantiate(scene.Library().TemplateBlueprint(name_), parent);
}

}  // namespace qm
