/*
 * Walks the party along the map's route, one late frame at a time. Each frame picks a new waypoint
 * on arrival, turns, steps forward and touches a marker in reach, then lets the healing and
 * encounter clocks run if the party is still walking. canMove is the shared switch: events and
 * battles clear it through StopRoamer, and ResumeRoamer sets it again unless the party is
 * defeated. StartRoamer needs a built map and must come before any walking.
 */
#include "dungeons/floor/dungeon_roamer.h"

#include <algorithm>

#include "combat/cards/character_card.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/floor/dungeon_event_object.h"
#include "dungeons/floor/dungeon_map.h"
#include "dungeons/floor/props/dungeon_weather.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/run/base_chances.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "engine/core/time.h"
#include "engine/render/world/camera.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/trigger.h"
#include "frame/extensions.h"
#include "frame/gameplay_manager.h"
#include "frame/ids/song_ids.h"
#include "guild/ids/guild_upgrade_ids.h"

namespace qm {
namespace {

// Also the least distance for turning: closer than this, the direction to the target is too short
// to give a reliable rotation.
constexpr float kArrivalDistance = 0.001f;
constexpr float kQuietDistanceAroundMarkers = 3;
constexpr float kAdvantageChance = 0.2f;
constexpr float kAwarenessAdvantageChance = 0.05f;
/// Advantages and ambushes share this chance, so the one grows at the other's cost.
constexpr float kSurpriseChance = 0.4f;

}  // namespace

void DungeonRoamer::Bind(Binder& bind) {
  bind.Field("moveSpeed", moveSpeed);
  bind.Field("turnSpeed", turnSpeed);
  bind.Field("roamerCam", roamerCam);
  bind.Field("animator", animator_);
  bind.Field("dungeonLightningController", dungeonLightningController_);
  bind.Own(collider_);
  bind.Handler("MakeStepSound", &DungeonRoamer::MakeStepSound);
}

void DungeonRoamer::OnWake() {
  GameplayManager::Instance->skyColorChanged.Connect(*this, [this](Color sky) { roamerCam->SetBackground(sky); });
}

void DungeonRoamer::StartRoamer() {
  DungeonManager& run = *DungeonManager::Instance;
  // Counts from the first slot again, since the route belongs to the new floor.
  currentWaypoint = 0;
  run.UpdateWaypointNumber(0);

  const Object& start = *run.currentDungeonMap->startPiece->moveWaypoint;
  Owner().SetWorldPosition(start.WorldPosition());
  Owner().SetWorldRotation(start.WorldRotation());
  collider_->ForgetPath();
  Show();
  // Comes before SetWalking, which reads cameraBob_ to decide whether the walking animation plays.
  EnableCameraBob(SaveFile::Instance->cameraBobInDungeonOption);

  const DungeonInfo& dungeon = *run.currentDungeon;
  // An endless dungeon counts as having monsters even when its own list is empty, so encounters
  // are still rolled there.
  dungeonHasNoMonsters = dungeon.monsters.empty() && !dungeon.endlessDungeon;
  if (dungeon.dungeonStyle && dungeon.dungeonStyle->enableLightningFlashes) {
    dungeonLightningController_->EnableLightning();
  } else {
    dungeonLightningController_->DisableLightning();
  }
  SetWalking(true);
  GetNextWaypoint();
  stepHealTimer = 0;
}

void DungeonRoamer::ResumeRoamer() {
  if (!IsDefeatAnnounced()) SetWalking(true);
}

void DungeonRoamer::StopRoamer() { SetWalking(false); }

void DungeonRoamer::SetWalking(bool walking) {
  canMove = walking;
  // With the bob off the party still walks, but without the animation, and so canMove rather than
  // the animator tells whether it moves.
  animator_->SetBool("Move", walking && cameraBob_);
  // Resets on stopping as well as on starting, so the party has a full 3 seconds after each halt
  // before the next encounter roll.
  ResetEncounterTimer();
}

void DungeonRoamer::EndRoamer() {
  canMove = false;
  // Without a target OnLateFrame returns at once, so no further step uses the pieces of a floor
  // that has ended.
  currentWaypointTarget = nullptr;
  currentDungeonPiece = nullptr;
  Hide();
}

void DungeonRoamer::EnableCameraBob(bool enable) {
  cameraBob_ = enable;
  // Forces the animator back to its resting state before the new setting applies; otherwise
  // turning the bob off in mid-step could leave the camera tilted or raised.
  animator_->SetBool("Move", false);
  animator_->Play("Stop");
  animator_->SetBool("Move", enable && canMove);
}

bool DungeonRoamer::GetNextWaypoint() {
  DungeonManager& run = *DungeonManager::Instance;
  const std::vector<Ref<DungeonPieceLocation>>& route = run.currentDungeonMap->dungeonPieceLocations;
  // currentWaypoint is one ahead of the piece being walked to. On a route of 4 slots, four calls
  // take slots 0 to 3 and leave it at 4; the fifth call moves to the next floor.
  if (currentWaypoint >= Count(route)) {
    run.NextFloor();
    return false;
  }
  currentDungeonPiece = route[currentWaypoint]->dungeonPiece;
  currentWaypointTarget = currentDungeonPiece->moveWaypoint;
  currentDungeonMapPieceType = currentDungeonPiece->pieceType;
  run.UpdateWaypointNumber(++currentWaypoint);
  return true;
}

void DungeonRoamer::OnLateFrame() {
  if (!currentWaypointTarget || Time::Delta() <= 0) return;
  const bool hasArrived =
      glm::distance(Owner().WorldPosition(), currentWaypointTarget->WorldPosition()) < kArrivalDistance;
  // A party that is held up on the last waypoint must not take the stairs from under its own battle.
  if (hasArrived && canMove && !GetNextWaypoint()) return;

  const Vec3 target = currentWaypointTarget->WorldPosition();
  TurnTowards(target);
  // Comes after the turn, so a halted party still finishes turning towards its waypoint.
  if (!canMove) return;
  Walk(target);
  // Checked again because Walk may touch a marker whose event halts the party. Without this, an
  // encounter could start on top of that event.
  if (!canMove) return;
  // With the bob on, healing comes from MakeStepSound instead; running both would heal twice.
  if (!cameraBob_) TickStepHeal();
  if (!dungeonHasNoMonsters) TickEncounterClock();
}

void DungeonRoamer::TurnTowards(Vec3 target) {
  const Vec3 way = target - Owner().WorldPosition();
  if (glm::length(way) < kArrivalDistance) return;
  // Turns by a share of the remaining angle: at speed 2 and 60 frames a second, about 3 percent a
  // frame, so the turn slows as it nears its end. The clamp keeps a frame longer than half a
  // second from overshooting.
  Owner().SetWorldRotation(Slerp(Owner().WorldRotation(), LookRotation(way), Clamp01(turnSpeed * Time::Delta())));
}

/// However long the step, it ends where the next marker comes within reach.
void DungeonRoamer::Walk(Vec3 target) {
  const Vec3 position = Owner().WorldPosition();
  const float step = moveSpeed * Time::Delta();
  DungeonEventObject* marker = currentDungeonPiece->NextUnusedMarker();
  const float toMarker = marker ? glm::distance(position, marker->Owner().WorldPosition()) - marker->reach : step;
  // With a marker 1.5 away and a reach of 1, toMarker is 0.5: a step of 0.02 is taken whole, while
  // one of 0.6 is cut to 0.5 and touches the marker. Already within reach, toMarker is negative
  // and clamps to 0, so the party touches it where it stands.
  Owner().SetWorldPosition(MoveTowards(position, target, std::clamp(toMarker, 0.0f, step)));
  if (marker && toMarker <= step) marker->Touch();
}

void DungeonRoamer::TickStepHeal() {
  stepHealTimer += Time::Delta();
  if (stepHealTimer <= 1) return;
  // Drops whatever ran past the second, so a long frame gives one heal, not several.
  stepHealTimer = 0;
  StepHeal();
}

void DungeonRoamer::TickEncounterClock() {
  nextEncounterTimer -= Time::Delta();
  if (nextEncounterTimer > 0) return;
  // Reset before the roll, so a failed roll or an unsuitable spot costs the whole interval instead
  // of being tried again next frame.
  ResetEncounterTimer();
  DungeonManager& run = *DungeonManager::Instance;
  const float chance =
      run.IsATreasureFloor() ? 0 : kEncounterChance + run.GetDungeonUpgradeEffectStat(DungeonUpgradeId::kEncounterRate);
  if (!Helper::RollChance(chance) || !CanGetAnEncounterInThisSpot()) return;
  // The party is halted first, so that walking and the clocks have stopped by the time the battle
  // is announced.
  StopRoamer();
  StartEncounter();
}

bool DungeonRoamer::CanGetAnEncounterInThisSpot() const {
  if (!currentDungeonPiece || currentDungeonMapPieceType != DungeonMapPieceType::Normal) return false;
  const Object* marker = currentDungeonPiece->GetEventObject();
  // Measures to the piece's last placed marker, and a distance of exactly 3 still counts as too
  // close. Once that marker is destroyed, the whole piece is open to encounters.
  return !marker || glm::distance(Owner().WorldPosition(), marker->WorldPosition()) > kQuietDistanceAroundMarkers;
}

void DungeonRoamer::StartEncounter() {
  // One roll decides all three outcomes. Without bonuses, up to 0.2 is an advantage, up to 0.4 an
  // ambush and the rest a plain battle. A guild bonus of 0.1 moves the first limit to 0.3 and
  // halves the ambushes. Awareness adds 0.05 to the advantage and rules ambushes out, so those
  // rolls become plain battles.
  const float roll = Random::Value();
  const bool wasAware = DungeonManager::Instance->GetHeightenedAwarenessEffect();
  const float advantageChance =
      kAdvantageChance + GuildBonus(GuildUpgradeId::kAdvantageChance) + (wasAware ? kAwarenessAdvantageChance : 0);
  if (roll <= advantageChance) {
    Announce(ImportantDungeonMessageType::BattleEncounterAdvantage);
    PlayEncounterSong(SongId::kAdvantageBattle);
  } else if (!wasAware && roll <= kSurpriseChance) {
    Announce(ImportantDungeonMessageType::BattleEncounterAmbushed);
    PlayEncounterSong(SongId::kAmbushBattle);
  } else {
    Announce(ImportantDungeonMessageType::BattleEncounter);
    PlayEncounterSong(SongId::kBattle);
  }
}

void DungeonRoamer::StepHeal() {
  const int amount = Extensions::ToRoundedCappedInt(GuildBonus(GuildUpgradeId::kStepsHealInDungeon));
  // Without the guild upgrade's bonus there is nothing to restore, and the party isn't gone
  // through at each step.
  if (amount <= 0) return;
  for (CharacterCard* card : DungeonManager::LivingPartyCards()) {
    card->RestoreLife(amount, false);
    card->RestoreBarrier(amount, false);
  }
}

// Bound by name as a handler in Bind, so renaming it there cuts off both the sound and the healing
// that goes with each step.
void DungeonRoamer::MakeStepSound() {
  AudioManager::Instance->PlayStepSound();
  StepHeal();
}

}  // namespace qm
