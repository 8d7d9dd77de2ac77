#pragma once

#include <vector>

#include "frame/singleton.h"

namespace qm {

class Animator;

/// The one camera of the town, the shrines and the world map. It glides after a target, or jumps there when the
/// player prefers.
class CameraController : public Singleton<CameraController> {
 public:
  /// Everything outdoors, this camera included.
  Ref<Object> mapObject;
  Ref<Object> cameraPositionHome;
  Ref<Object> cameraPositionShoppingDistrict;
  Ref<Object> cameraPositionGodShrinesStart;
  Ref<Object> cameraPositionGodShrines;
  std::vector<Ref<Object>> godShrineLookatTargets;

  void Bind(Binder& bind) override;

  void ResetCameraToViewEntireMap() { currentTarget_ = cameraPositionHome; }
  void ViewNewLocation(Object& target, bool forceinstant);
  void ViewGodShrine(int shrine);
  void MoveToInstantly(const Object& target);
  void ShakeCamera();
  /// The next move begins low over the ground.
  void StartFromBelowTown() { startFromBelowTown_ = true; }

 private:
  void OnWake() override;
  void OnLateFrame() override;
  void Glide();
  void TurnToShrine(bool isInstant);

  Ref<Object> currentTarget_;
  Ref<Object> currentLookAtTarget_;
  Ref<Animator> cameraAnimator_;
  float smoothTime_ = 0.3f;
  Vec3 godShrinesLookAtOffset_{0};
  Vec3 currentOffset_{0};
  Vec3 velocity_{0};
  bool startFromBelowTown_ = false;
  bool smoothLookat_ = false;
};

}  // namespace qm
