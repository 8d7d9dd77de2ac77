/*
 * Picks the camera that the world is seen through and supplies its view, projection and
 * point-to-pixel mapping. `Projection`, `WorldToScreen` and `PixelsPerUnitAt` share `FocalLength`,
 * so drawn geometry and computed screen positions agree.
 */
#include "engine/render/world/camera.h"

#include "engine/render/animated.h"
#include "engine/render/view_changes.h"
#include "engine/scene/binder.h"
#include "engine/scene/object.h"

namespace qm {

Camera* Camera::Active() {
  Camera* active = nullptr;
  ForEach([&active](Camera& camera) {
    if (!camera.IsShown()) return;
    // Equal orders are settled by the higher serial.
    if (!active || std::pair(camera.order_, camera.Serial()) > std::pair(active->order_, active->Serial())) {
      active = &camera;
    }
  });
  return active;
}

void Camera::Bind(Binder& bind) {
  bind.Field("fieldOfView", fieldOfView_);
  bind.Field("background", background_);
  bind.Field("skyTop", skyTop_);
  bind.Field("minAspect", minAspect_);
  bind.Field("near", near_);
  bind.Field("far", far_);
  bind.Field("fog", fog_);
  bind.Field("order", order_);
}

AnimatedProperty Camera::Animated(std::string_view name) {
  if (name == "fieldOfView") return Animate(fieldOfView_, [this](float to) { SetFieldOfView(to); });
  if (name == "background") return Animate(background_, [this](Color to) { SetBackground(to); });
  return {};
}

void Camera::SetFieldOfView(float degrees) {
  if (std::exchange(fieldOfView_, degrees) != degrees) ++ViewChanges::placement;
}

void Camera::SetBackground(const Color& color) {
  if (std::exchange(background_, color) != color) ++ViewChanges::paint;
}

void Camera::SetSkyTop(const Color& color) {
  if (std::exchange(skyTop_, color) != color) ++ViewChanges::paint;
}

std::optional<Vec2> Camera::WorldToScreen(Vec3 point, Vec2 screenSize) const {
  const Vec3 seen(View() * Vec4(point, 1));
  if (seen.z < near_) return std::nullopt;
  // Screen y grows downwards, hence the minus: with a focal length of 540 in a 1920 by 1080
  // window, a seen point (1, 1, 2) lands on (1230, 270).
  return screenSize / 2.0f + Vec2(seen.x, -seen.y) * FocalLength(screenSize) / seen.z;
}

float Camera::PixelsPerUnitAt(Vec3 point, Vec2 screenSize) const {
  // A point behind the near plane counts as lying on it.
  return FocalLength(screenSize) / std::max((View() * Vec4(point, 1)).z, near_);
}

Mat4 Camera::View() const {
  // Moves first, then turns; the object's scale plays no part.
  return glm::translate(glm::mat4_cast(glm::inverse(Owner().WorldRotation())), -Owner().WorldPosition());
}

Mat4 Camera::Projection(Vec2 screenSize) const {
  const float tallness = 2 * std::atan(screenSize.y / 2 / FocalLength(screenSize));
  return glm::perspectiveLH_NO(tallness, screenSize.x / screenSize.y, near_, far_);
}

float Camera::FocalLength(Vec2 screenSize) const {
  // With a `minAspect_` of 1.6, an 800 by 1000 window counts as 500 tall, which halves the focal
  // length.
  const float height = minAspect_ > 0 ? std::min(screenSize.y, screenSize.x / minAspect_) : screenSize.y;
  return height / 2 / std::tan(glm::radians(fieldOfView_) / 2);
}

}  // namespace qm
