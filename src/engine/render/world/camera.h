#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/roster.h"
#include "engine/scene/component.h"

namespace qm {

/// Looks along its object's z axis. The world is drawn, behind the interface, through the one active camera.
class Camera : public Component, public Roster<Camera> {
 public:
  /// Of those shown, the one with the highest `order`; null when none is, and the world is not drawn.
  static Camera* Active();

  void Bind(Binder& bind) override;
  AnimatedProperty Animated(std::string_view name) override;

  /// Top to bottom, in degrees.
  void SetFieldOfView(float degrees);

  const Color& Background() const { return background_; }
  void SetBackground(const Color& color);
  /// Laid over the background at the top of the window, fading out downwards.
  const Color& SkyTop() const { return skyTop_; }
  void SetSkyTop(const Color& color);

  /// Nothing for a point behind the camera.
  std::optional<Vec2> WorldToScreen(Vec3 point, Vec2 screenSize) const;
  float PixelsPerUnitAt(Vec3 point, Vec2 screenSize) const;

  /// From the world to the camera's own space, and from there to the window.
  Mat4 View() const;
  Mat4 Projection(Vec2 screenSize) const;
  /// The pixels that one unit covers at a distance of one.
  float FocalLength(Vec2 screenSize) const;

  float Far() const { return far_; }
  /// The distances at which the fog begins and hides everything; there is none unless the second is the larger.
  Vec2 FogRange() const { return fog_; }

 private:
  float fieldOfView_ = 60;
  /// In a window narrower than this, the view grows taller rather than lose its sides.
  float minAspect_ = 0;
  float near_ = 0.1f;
  float far_ = 500;
  Vec2 fog_{0};
  Color background_ = Color::Black();
  Color skyTop_ = Color::Clear();
  int order_ = 0;
};

}  // namespace qm
