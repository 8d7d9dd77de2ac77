/*
 * Moves the town's camera towards a target object, either gliding a little each frame or jumping
 * there. The View methods choose the target, and OnLateFrame does the gradual moving and turning.
 * Views of a shrine also turn the camera towards a second object, while other views reset its
 * rotation at once.
 */
#include "guild/town/ui/camera_controller.h"

#include "engine/core/time.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "frame/ids/menu_ids.h"
#include "frame/menu_manager.h"
#include "save/save_file.h"

namespace qm {
namespace {

/// Closer than this the camera has arrived, and stops, so that a still town is not redrawn.
constexpr float kArrived = 0.002f;

}  // namespace

void CameraController::Bind(Binder& bind) {
  bind.Field("mapObject", mapObject);
  bind.Field("cameraPositionHome", cameraPositionHome);
  bind.Field("cameraPositionShoppingDistrict", cameraPositionShoppingDistrict);
  bind.Field("cameraPositionGodShrinesStart", cameraPositionGodShrinesStart);
  bind.Field("cameraPositionGodShrines", cameraPositionGodShrines);
  bind.Field("godShrineLookatTargets", godShrineLookatTargets);
  bind.Field("cameraAnimator", cameraAnimator_);
  bind.Field("smoothTime", smoothTime_);
  bind.Field("godShrinesLookAtOffset", godShrinesLookAtOffset_);
  bind.Field("currentOffset", currentOffset_);
}

void CameraController::OnWake() {
  Singleton::OnWake();
  // Gives the camera a target before the first frame, since Glide reads through it without a
  // check.
  ResetCameraToViewEntireMap();
}

void CameraController::ViewNewLocation(Object& target, bool forceinstant) {
  constexpr Vec3 kBelowTown{-1.2f, 1, -3.6f};
  currentTarget_ = &target;
  // The exchange clears the request as it is read, so the low start applies to one move only.
  if (std::exchange(startFromBelowTown_, false)) Owner().SetWorldPosition(kBelowTown);
  // With the instant option on, OnLateFrame does not glide outside the shrine menu, so the jump
  // has to happen here.
  if (forceinstant || SaveFile::Instance->instantWorldCameraOption) MoveToInstantly(target);
  smoothLookat_ = false;
  Owner().SetRotation(kNoRotation);
}

// Only records the targets; the movement follows in OnLateFrame. An index outside the list makes
// at() throw.
void CameraController::ViewGodShrine(int shrine) {
  currentTarget_ = cameraPositionGodShrines;
  currentLookAtTarget_ = godShrineLookatTargets.at(shrine);
  smoothLookat_ = true;
}

void CameraController::MoveToInstantly(const Object& target) {
  Owner().SetWorldPosition(target.WorldPosition() + currentOffset_);
  // Speed left over from an earlier glide would otherwise carry into the next one.
  velocity_ = Vec3(0);
}

void CameraController::ShakeCamera() { cameraAnimator_->Play("shake"); }

void CameraController::OnLateFrame() {
  const bool isInstant = SaveFile::Instance->instantWorldCameraOption;
  if (MenuManager::Instance->currentMenuID != MenuId::kGodsShrineMenu) {
    if (isInstant) return;
    Glide();
  }
  if (smoothLookat_) TurnToShrine(isInstant);
}

void CameraController::Glide() {
  const Vec3 from = Owner().WorldPosition();
  const Vec3 to = currentTarget_->WorldPosition() + currentOffset_;
  // SmoothDamp keeps its speed in velocity_ between frames, so the glide eases in and out.
  if (glm::distance(from, to) > kArrived)
    Owner().SetWorldPosition(SmoothDamp(from, to, velocity_, smoothTime_, Time::Delta()));
}

void CameraController::TurnToShrine(bool isInstant) {
  // The position changes first because the wanted rotation is worked out from where the camera now
  // stands.
  isInstant ? MoveToInstantly(*currentTarget_) : Glide();
  const Quat wanted =
      LookRotation(currentLookAtTarget_->WorldPosition() - Owner().WorldPosition() + godShrinesLookAtOffset_);
  if (glm::length(wanted - Owner().Rotation()) < kArrived) return;
  // The share turned depends on the frame's length: at 0.02 seconds it is 4 percent of what
  // remains, so the turn slows as it nears its end.
  Owner().SetRotation(isInstant ? wanted : Slerp(Owner().Rotation(), wanted, 2 * Time::Delta()));
}

}  // namespace qm
