#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

/// Marks one of its object's children, which are buttons, as the chosen one.
class TabRow : public Component {
 public:
  /// Green, or the colour given; the others are blue. An index outside the row marks none.
  void Select(int index);
  void Select(int index, const Color& selectedColor);
  int Count() const;
};

}  // namespace qm
