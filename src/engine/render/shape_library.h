#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/atlas.h"

namespace qm {

/// A white rounded square, in pixels.
struct RoundedShape {
  int side = 0;
  float radius = 0;
  /// Above 0, only a rim this wide is drawn.
  float rim = 0;
  /// The edge fades over this distance on either side of the outline, which lies this far inside the square.
  int blur = 0;
};

/// Rounded corners, rims and shadows, worked out once from their distance field and then stretched from the atlas.
/// The one shader that draws the interface so stays a single texture look-up, which a software renderer can afford.
class ShapeLibrary {
 public:
  explicit ShapeLibrary(Atlas& atlas) : atlas_(atlas) {}

  const TextureRegion& Region(const RoundedShape& shape);
  void Forget() { regions_.clear(); }

 private:
  Atlas& atlas_;
  std::unordered_map<std::uint64_t, TextureRegion> regions_;
};

}  // namespace qm
