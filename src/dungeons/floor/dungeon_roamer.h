#pragma once

#include <vector>

#include "dungeons/floor/dungeon_piece.h"
#include "engine/scene/component.h"

namespace qm {

class Animator;
class Camera;
class DungeonEventObject;
class DungeonLightningController;
class Trigger;

/// The party on a floor: a first-person camera that walks the map's route, touches the markers on it, and rolls for
/// encounters as it goes. Whatever else halts the party does so through `StopRoamer` and `ResumeRoamer`.
class DungeonRoamer : public Component {
 public:
  static constexpr float kEncounterRollSeconds = 3;

  float moveSpeed = 1;  // units a second
  float turnSpeed = 2;
  Ref<Camera> roamerCam;

  int currentWaypoint = 0;  // the next slot of the route to head for
  Ref<Object> currentWaypointTarget;
  Ref<DungeonPiece> currentDungeonPiece;
  DungeonMapPieceType currentDungeonMapPieceType = DungeonMapPieceType::Start;
  bool canMove = false;
  bool dungeonHasNoMonsters = false;
  float nextEncounterTimer = 0;
  float stepHealTimer = 0;

  void Bind(Binder& bind) override;

  void StartRoamer();
  /// A party that is wiped out stays where it fell.
  void ResumeRoamer();
  void StopRoamer();
  void EndRoamer();
  bool CanMove() const { return canMove; }
  void ResetEncounterTimer() { nextEncounterTimer = kEncounterRollSeconds; }

  /// False when the route is at its end, and so the floor is gone.
  bool GetNextWaypoint();
  bool CanGetAnEncounterInThisSpot() const;
  void StartEncounter();
  void StepHeal();
  void MakeStepSound();
  void EnableCameraBob(bool enable);

 private:
  void OnWake() override;
  void OnLateFrame() override;

  void SetWalking(bool walking);
  void TurnTowards(Vec3 target);
  void Walk(Vec3 target);
  void TickStepHeal();
  void TickEncounterClock();

  Ref<Animator> animator_;
  Ref<Trigger> collider_;
  Ref<DungeonLightningController> dungeonLightningController_;
  bool cameraBob_ = true;
};

}  // namespace qm
