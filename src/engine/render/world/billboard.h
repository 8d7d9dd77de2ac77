#pragma once

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/sprite.h"
#include "engine/render/world/visual.h"

namespace qm {

/// `Upright` turns to the camera but stays standing, `Camera` faces it squarely, and `Fixed` turns with its object.
enum class Facing { Upright, Camera, Fixed };
QM_ENUM_NAMES(Facing, Upright, Camera, Fixed);

/// A sprite standing in the world: a prop, a marker, a building's cut-out or a glow.
class Billboard : public Visual {
 public:
  void Bind(Binder& bind) override;
  AnimatedProperty Animated(std::string_view name) override;

  Sprite GetSprite() const { return sprite_; }
  void SetSprite(Sprite sprite);
  const Color& GetColor() const { return color_; }
  void SetColor(const Color& color);
  void SetEmission(const Color& color);
  void SetFlipped(bool flipped);

  void AddTo(WorldBuilder& world, float alpha) override;

 private:
  Sprite sprite_;
  Color color_ = Color::White();
  Color emission_ = Color::Black();
  float height_ = 1;
  /// 0 keeps the sprite's proportions.
  float width_ = 0;
  /// The point of the sprite that is at the object; (0.5, 1) is the middle of its foot.
  Vec2 pivot_{0.5f, 1};
  Facing facing_ = Facing::Upright;
  bool flipX_ = false;
};

}  // namespace qm
