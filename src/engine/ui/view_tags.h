#pragma once

namespace qm {

class ComponentTypes;

/// Adds the tags of the widgets and of the things in the 3D world.
void AddViewTags(ComponentTypes& types);

}  // namespace qm
