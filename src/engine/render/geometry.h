#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace qm {

/// An upright rectangle; y grows downwards.
struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect At(Vec2 corner, Vec2 size) { return {corner, corner + size}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y; }
  Rect Grown(float amount) const { return {min - amount, max + amount}; }
  Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const Rect&) const = default;
};

/// Maps a widget's own units to window pixels: a move, a turn and a scale.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0};

  static Affine Scaling(float scale) { return {{scale, 0}, {0, scale}, {0, 0}}; }

  Vec2 Direction(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  Vec2 Apply(Vec2 point) const { return origin + Direction(point); }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), Apply(inner.origin)};
  }

  /// The point that maps to `pixel`; the origin when the mapping has collapsed to nothing.
  Vec2 Unapply(Vec2 pixel) const {
    const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
    if (determinant == 0) return Vec2(0);
    const Vec2 from = pixel - origin;
    return Vec2(from.x * yAxis.y - from.y * yAxis.x, from.y * xAxis.x - from.x * xAxis.y) / determinant;
  }

  /// The upright rectangle that holds the mapped `rect`.
  Rect Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 half = (glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y) * 0.5f;
    return {center - half, center + half};
  }

  float Scale() const { return std::max(glm::length(xAxis), glm::length(yAxis)); }
};

}  // namespace qm
