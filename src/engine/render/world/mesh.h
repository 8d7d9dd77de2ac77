#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "engine/render/world/visual.h"

namespace qm {

struct Material {
  /// None for a plain colour.
  Sprite texture;
  Color color = Color::White();
  /// Added after the light, so it shows in the dark.
  Color emission = Color::Black();
  /// In repeats of the texture.
  Vec2 offset{0};
  Vec2 tiling{1};
};

/// `Quad` stands upright facing -z, `Ground` lies flat, and `Box` has any of six faces. All are centred on the object.
enum class MeshShape { Quad, Ground, Box };
QM_ENUM_NAMES(MeshShape, Quad, Ground, Box);

/// Flat textured faces, seen from either side: a wall, a floor, a crate or a whole stretch of corridor.
class Mesh : public Visual {
 public:
  void Bind(Binder& bind) override;
  AnimatedProperty Animated(std::string_view name) override;

  int MaterialCount() const { return static_cast<int>(materials_.size()); }
  /// For changing it: each call asks for a new picture. Throws when there is no such slot.
  Material& MaterialAt(int slot);

  void AddTo(WorldBuilder& world, float alpha) override;

 private:
  struct Face {
    int side = 0;
    int slot = 0;
  };

  void ReadFaces(std::string_view text);
  void AddFace(WorldBuilder& world, const Mat4& toView, const Face& face, float alpha) const;

  MeshShape shape_ = MeshShape::Quad;
  Vec3 size_{1};
  /// Empty for all the faces of the shape, in the first material.
  std::vector<Face> faces_;
  std::vector<Material> materials_{Material{}};
  /// Above 0, a texture repeats every this many units instead of once a face.
  float tile_ = 0;
  /// The longer side of a texture in pixels, in a window of ordinary size.
  int resolution_ = 1024;
};

}  // namespace qm
