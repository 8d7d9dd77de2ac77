/*
 * Draws a rounded shape into a bitmap once for each distinct request, adds it to the atlas and
 * afterwards answers from the map.
 */
#include "engine/render/shape_library.h"

namespace qm {
namespace {

float ShapeCoverage(const RoundedShape& shape, Vec2 point) {
  const float half = shape.side / 2.0f;
  // By symmetry one corner stands for all four; the distance below is negative inside the outline.
  const Vec2 fromCorner = glm::abs(point - half) - (half - shape.blur - shape.radius);
  const float distance =
      glm::length(glm::max(fromCorner, 0.0f)) + std::min(std::max(fromCorner.x, fromCorner.y), 0.0f) - shape.radius;
  if (shape.blur > 0) return 1 - glm::smoothstep<float>(-shape.blur, shape.blur, distance);
  // A rim of 2 fades out again about 2 pixels inside the outline: distance -1 gives 1, -3 gives 0.
  return Clamp01(0.5f - distance) * (shape.rim > 0 ? Clamp01(0.5f + distance + shape.rim) : 1);
}

}  // namespace

const TextureRegion& ShapeLibrary::Region(const RoundedShape& shape) {
  // Kept in quarter pixels, so radii 2.5 and 2.6 both become 10 and share an entry.
  const auto field = [](float value) { return static_cast<std::uint64_t>(value * 4) & 0xffff; };
  const auto [entry, isNew] = regions_.try_emplace(field(shape.side) | field(shape.radius) << 16 |
                                                   field(shape.rim) << 32 | field(shape.blur) << 48);
  if (!isNew) return entry->second;

  // A square twice the largest side is sampled at every second pixel: 1, 3, 5.
  const float reduction = std::max(1.0f, static_cast<float>(shape.side) / Atlas::kLargest);
  const int side = std::clamp(shape.side, 1, Atlas::kLargest);
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      const float coverage = ShapeCoverage(shape, (Vec2(x, y) + 0.5f) * reduction);
      bitmap.At(x, y) = Bitmap::White(static_cast<std::uint8_t>(coverage * 255 + 0.5f));
    }
  }
  return entry->second = atlas_.Add(bitmap);
}

}  // namespace qm
