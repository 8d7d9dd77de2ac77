/*
 * Varies the look and sound of a dungeon hall through small components that share no state with
 * each other. Some roll dice on start or when shown, then hide, move or pick a picture; others
 * follow the party, by its position each frame or by a trigger that checks for its tag. What they
 * need from the run, the floor's style and the roamer's position, they fetch from DungeonManager
 * at the moment of use.
 */
#include "dungeons/floor/props/dungeon_dressing.h"

#include "dungeons/definitions/dungeon_style.h"
#include "dungeons/floor/dungeon_roamer.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/render/world/billboard.h"
#include "engine/render/world/mesh.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/trigger.h"
#include "frame/audio/audio_manager.h"
#include "frame/extensions.h"

namespace qm {
namespace {

constexpr std::string_view kPartyTag = "Player";
// This is the chance of staying bare, so a successful roll hides the detail.
constexpr float kBareWallChance = 0.5f;

}  // namespace

void DungeonObject::Bind(Binder& bind) {
  bind.Field("appearChance", appearChance_);
  bind.Field("meshRenderer", meshRenderer_);
}

void DungeonObject::OnShown() { meshRenderer_->SetActive(Helper::RollChance(appearChance_)); }

void RandomDungeonTilesetObject::Bind(Binder& bind) {
  objectRenderer_ = Owner().Get<Mesh>();
  bind.Field("materialNumberToUse", materialNumberToUse_);
  bind.Field("appearChance", appearChance_);
  bind.Field("randomYRange", randomYRange_);
  bind.Field("randomRotation", randomRotation_);
}

void RandomDungeonTilesetObject::OnStart() {
  if (!Helper::RollChance(appearChance_)) return Hide();
  Object& block = Owner();
  // For whole numbers Range leaves out its upper end, so the turn is 0, 90, 180 or 270 degrees.
  // Multiplying from the left turns the block about its parent's vertical axis, even when the
  // block itself is tilted.
  if (randomRotation_) block.SetRotation(FromEuler({0, 90 * Random::Range(0, 4), 0}) * block.Rotation());
  block.SetPosition(block.Position() + Vec3(0, Random::Range(-randomYRange_, randomYRange_), 0));
  if (!objectRenderer_) return;
  // A dungeon must have been chosen by now, since the style is null without one. The style must
  // also have a material of this number, or `at` throws.
  const DungeonStyle& style = *DungeonManager::Instance->GetCurrentDungeonStyle();
  style.dungeonMaterials.at(materialNumberToUse_).ApplyTo(objectRenderer_->MaterialAt(0));
}

void RandomWallDetail::Bind(Binder& bind) {
  bind.Own(rend_);
  bind.Field("sprites", sprites_);
  bind.Field("alwaysShow", alwaysShow_);
}

void RandomWallDetail::OnStart() {
  if (!alwaysShow_ && Helper::RollChance(kBareWallChance)) return Hide();
  rend_->SetSprite(Extensions::GetRandomItem(sprites_));
}

void RandomWallDetailWithExtras::Bind(Binder& bind) { bind.Field("details", details_); }

void RandomWallDetailWithExtras::OnStart() {
  if (Helper::RollChance(kBareWallChance)) return Hide();
  // Hiding them all first leaves just the picked one visible, whatever state they were authored
  // in.
  for (const Ref<Object>& detail : details_) detail->Hide();
  Extensions::GetRandomItem(details_)->Show();
}

void DungeonFloorObject::OnFrame() {
  Vec3 away = Owner().WorldPosition() - DungeonManager::Instance->dungeonRoamer->Owner().WorldPosition();
  // Dropping the height keeps the group upright, as it then turns only about the vertical. A party
  // on the very same spot gives no direction to look in, so the old rotation stays.
  away.y = 0;
  if (away != Vec3(0)) Owner().SetWorldRotation(LookRotation(away));
}

void CrystalCaveCrystal::Bind(Binder& bind) { bind.Own(crystalAnimator_); }

void CrystalCaveCrystal::OnStart() { crystalAnimator_->speed = Random::Range(0.8f, 1.2f); }

void DungeonFacilityDoor::Bind(Binder& bind) {
  bind.Own(doorAnimator_);
  bind.Own(trigger_);
  bind.Sound("openingSoundID", openingSoundID_);
}

void DungeonFacilityDoor::OnWake() {
  trigger_->entered.Connect(*this, [this](Trigger& other) {
    if (other.tag != kPartyTag) return;
    // Kept so that OnFrame can tell when the party has gone; until it enters, OnFrame has nothing
    // to measure.
    passingParty_ = &other;
    doorAnimator_->Play("raise");
    AudioManager::Instance->PlaySound(openingSoundID_);
  });
}

void DungeonFacilityDoor::OnFrame() {
  if (!passingParty_) return;
  const float distance = glm::distance(passingParty_->Owner().WorldPosition(), Owner().WorldPosition());
  // The party has left once the two spheres no longer touch: with radii of 3 and 1, that is beyond
  // a distance of 4. Clearing the reference then makes the closing sound play once for each
  // passage.
  if (distance <= trigger_->radius + passingParty_->radius) return;
  passingParty_ = nullptr;
  AudioManager::Instance->PlaySound(openingSoundID_);
}

void DungeonStepSoundSetter::Bind(Binder& bind) {
  bind.Own(trigger_);
  bind.Field("stepSoundType", stepSoundType_);
}

void DungeonStepSoundSetter::OnWake() {
  trigger_->entered.Connect(*this, [this](Trigger& other) {
    if (other.tag == kPartyTag) AudioManager::Instance->currentStepType = stepSoundType_;
  });
}

}  // namespace qm
