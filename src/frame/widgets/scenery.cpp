/*
 * Independent components that act on their own object: two move it or its texture every frame, and
 * two make a random choice once at the start.
 */
#include "frame/widgets/scenery.h"

#include "engine/core/time.h"
#include "engine/render/world/mesh.h"
#include "engine/scene/binder.h"
#include "frame/extensions.h"

namespace qm {

void ScrollTexture::Bind(Binder& bind) {
  bind.Field("Scroll", Scroll);
  bind.Field("Offset", Offset);
  bind.Own(mesh_);
}

void ScrollTexture::OnFrame() {
  // No time has passed, so the material is left alone.
  if (Time::Delta() == 0) return;
  // Whole repeats look the same, and dropping them keeps the offset precise over hours.
  Offset = glm::fract(Offset + Scroll * Time::Delta());
  mesh_->MaterialAt(0).offset = Offset;
}

void RandomY::OnStart() {
  Vec3 angles = ToEuler(Owner().Rotation());
  // Only the yaw is replaced, by a multiple of 90 degrees; the other two angles are kept.
  angles.y = 90.0f * static_cast<float>(Random::Range(0, 4));
  Owner().SetRotation(FromEuler(angles));
}

void RotateSelf::Bind(Binder& bind) { bind.Field("rotateSpeed", rotateSpeed); }

// Multiplying on the right turns about the object's own axes, and normalizing stops rounding
// errors from building up over many frames.
void RotateSelf::OnFrame() { Owner().SetRotation(glm::normalize(Owner().Rotation() * FromEuler(rotateSpeed))); }

void ObjectAppearChance::Bind(Binder& bind) { bind.Field("appearChance", appearChance); }

void ObjectAppearChance::OnStart() { SetActive(Helper::RollChance(appearChance)); }

}  // namespace qm
