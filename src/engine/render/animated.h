#pragma once

#include <functional>
#include <utility>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace qm {

/// A number or a colour offered to animators: they read the field and change it through its setter.
inline AnimatedProperty Animate(const float& field, std::function<void(float)> set) {
  return {[&field] { return Vec4(field); }, [set = std::move(set)](Vec4 to) { set(to.x); }};
}

inline AnimatedProperty Animate(const Color& field, std::function<void(Color)> set) {
  return {[&field] { return Vec4(field.r, field.g, field.b, field.a); },
          [set = std::move(set)](Vec4 to) {
            set({to.x, to.y, to.z, to.w});
          }};
}

}  // namespace qm
