/*
 * Turns a sprite into a flat rectangle in the camera's space and hands it to the world builder.
 * `AddTo` derives the edges and centre from the object's matrix, the facing and the pivot, and
 * drops the surface if it is out of sight before fetching its texture. The setters call `Changed`
 * only when the value differs.
 */
#include "engine/render/world/billboard.h"

#include "engine/render/animated.h"
#include "engine/render/art.h"
#include "engine/render/world/world_builder.h"
#include "engine/scene/binder.h"
#include "engine/scene/object.h"

namespace qm {
namespace {

/// Slides a glow towards the camera, shrinking it so that it looks the same, lest the wall beside it cut it off.
void FloatForward(WorldBuilder::Surface& surface) {
  constexpr float kNearestShare = 0.4f;
  // Level with or behind the camera there is no depth to divide by.
  if (surface.center.z <= 0) return;
  // Scaling centre and edges alike leaves the projected picture unchanged: depth 10 and width 2
  // give a share of 0.8, so depth 8 and width 1.6.
  const float share = std::max(1 - glm::length(surface.right) / surface.center.z, kNearestShare);
  surface.center *= share;
  surface.right *= share;
  surface.down *= share;
}

}  // namespace

void Billboard::Bind(Binder& bind) {
  Visual::Bind(bind);
  bind.Field("sprite", sprite_);
  bind.Field("color", color_);
  bind.Field("emission", emission_);
  bind.Field("height", height_);
  bind.Field("width", width_);
  bind.Field("pivot", pivot_);
  bind.Field("facing", facing_);
  bind.Field("flipX", flipX_);
  bind.Field("additive", finish_.additive);
}

AnimatedProperty Billboard::Animated(std::string_view name) {
  if (name == "color") return Animate(color_, [this](Color to) { SetColor(to); });
  if (name == "emission") return Animate(emission_, [this](Color to) { SetEmission(to); });
  return {};
}

void Billboard::SetSprite(Sprite sprite) {
  if (std::exchange(sprite_, sprite) != sprite) Changed();
}

void Billboard::SetColor(const Color& color) {
  if (std::exchange(color_, color) != color) Changed();
}

void Billboard::SetEmission(const Color& color) {
  if (std::exchange(emission_, color) != color) Changed();
}

void Billboard::SetFlipped(bool flipped) {
  if (std::exchange(flipX_, flipped) != flipped) Changed();
}

void Billboard::AddTo(WorldBuilder& world, float alpha) {
  const Vec2 natural = Art::Get().sprites.NaturalSize(sprite_);
  if (natural.y <= 0) return;
  const Mat4 toView = world.View() * Owner().WorldMatrix();
  Vec3 right(toView[0]);
  Vec3 up(toView[1]);
  // Keeps the object's scale but drops its rotation; column 1 of the view matrix is the world's up
  // as the camera sees it.
  if (facing_ != Facing::Fixed) {
    right = Vec3(glm::length(right), 0, 0);
    up = glm::length(up) * (facing_ == Facing::Camera ? Vec3(0, 1, 0) : Vec3(world.View()[1]));
  }

  WorldBuilder::Surface surface;
  surface.right = right * (width_ > 0 ? width_ : height_ * natural.x / natural.y);
  surface.down = -up * height_;
  // With pivot (0.5, 1) and height 2, the centre lies 1 above the object.
  surface.center = Vec3(toView[3]) + surface.right * (0.5f - pivot_.x) + surface.down * (0.5f - pivot_.y);
  if (!world.Sees(surface)) return;
  // Taken from the object, so sliding a glow forward leaves it alone.
  surface.depth = toView[3].z;
  if (flipX_) std::swap(surface.uv.min.x, surface.uv.max.x);
  surface.color = color_.WithAlpha(color_.a * alpha);
  surface.emission = emission_;
  surface.texture = world.CutOut(sprite_, surface, finish_);
  if (finish_.additive && facing_ != Facing::Fixed) FloatForward(surface);
  if (surface.texture) world.Add(surface, finish_);
}

}  // namespace qm
