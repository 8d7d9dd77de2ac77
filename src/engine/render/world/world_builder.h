#pragma once

#include <optional>
#include <vector>

#include "engine/core/sprite.h"
#include "engine/render/draw_list.h"
#include "engine/render/world/visual.h"

namespace qm {

/// Gathers what the active camera sees into a frame's sky and world lists.
class WorldBuilder {
 public:
  /// A parallelogram in the camera's space.
  struct Surface {
    Vec3 center{0};
    /// Its whole width and height, the way its texture runs.
    Vec3 right{0};
    Vec3 down{0};
    /// The distance it is sorted by, if not that of its centre.
    std::optional<float> depth;
    TexturePtr texture;
    Rect uv{{0, 0}, {1, 1}};
    Color color = Color::White();
    Color emission = Color::Black();
  };

  void Build(Frame& frame);

  // For visuals, while they add themselves.
  const Mat4& View() const { return view_; }
  /// 1 in a window of ordinary size, 2 in a large one.
  int Detail() const { return detail_; }
  bool Sees(const Surface& surface) const;
  /// The sprite at about the size at which the surface shows it.
  TexturePtr CutOut(Sprite sprite, const Surface& surface, const Visual::Finish& finish) const;
  void Add(const Surface& surface, const Visual::Finish& finish);

 private:
  struct Piece {
    WorldList::Quad quad;
    TexturePtr texture;
    bool opaque = false;
    int layer = 0;
    float depth = 0;
    std::uint64_t serial = 0;
  };

  void SortInto(WorldList& list);

  std::vector<Piece> pieces_;
  std::uint64_t serial_ = 0;
  Mat4 view_{1};
  /// Half the view's width and height at a distance of one.
  Vec2 spread_{1};
  float focalLength_ = 1;
  float far_ = 0;
  int detail_ = 1;
  Color ambient_;
};

}  // namespace qm
