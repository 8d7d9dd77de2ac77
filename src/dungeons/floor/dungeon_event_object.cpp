/*
 * Runs one event marker from its setup to its removal. A touch leads to TriggerEvent, which takes
 * a single step per call: it reveals a hidden marker, deals with a lock, or starts the event.
 * Appear calls it again once a found marker is fully shown, so a hidden and locked marker passes
 * through each step in turn. FadeDungeonEvent marks the marker as used, and OnFrame then fades and
 * destroys it unless the event forbids that.
 */
#include "dungeons/floor/dungeon_event_object.h"

#include <algorithm>

#include "characters/ids/perk_ids.h"
#include "dungeons/definitions/dungeon_event.h"
#include "dungeons/run/dungeon_manager.h"
#include "dungeons/run/run_shorthands.h"
#include "engine/core/time.h"
#include "engine/render/world/billboard.h"
#include "engine/scene/binder.h"
#include "frame/extensions.h"
#include "frame/ids/sound_ids.h"
#include "guild/ids/achievement_ids.h"

namespace qm {
namespace {

// Alpha falls from 1 to 0 in 1 / 0.6, about 1.67 seconds, so the marker is fully transparent
// before it is removed at 2. Slowing the fade below 0.5 would make it vanish while still visible.
constexpr float kFadePerSecond = 0.6f;
constexpr float kSecondsUntilRemoved = 2;
// One holder heals nothing; two heal 2 * 0.05 = 10 percent and three heal 15.
constexpr int kHoldersForDiscoveryHeal = 2;
constexpr float kDiscoveryHealPerHolder = 0.05f;
constexpr float kDiscoveryBonusPerHolder = 0.2f;

}  // namespace

void DungeonEventObject::Bind(Binder& bind) {
  bind.Field("reach", reach);
  bind.Field("figure", figure_);
  bind.Field("eventImageRenderer", eventImageRenderer_);
  bind.Field("invisibleSparkleParticle", invisibleSparkleParticle_);
}

void DungeonEventObject::InitializeEventObject(const DungeonEvent& event) {
  dungeonEvent_ = &event;
  // A chance of 0 must mean never: a boss that the party failed to notice could be walked past.
  invisibleEvent = Helper::RollChance(event.invisibleChance) && event.invisibleChance > 0;
  lockedEvent = Helper::RollChance(event.lockChance) && event.lockChance > 0;
  eventEffectBonus = 0;
  eventImageRenderer_->SetSprite(event.eventSprite);
  SetWidth(invisibleEvent ? 0 : 1);
}

bool DungeonEventObject::RollToFind() const {
  const float chance = DungeonManager::GetPartyMagicFind() + dungeonEvent_->invisibleRevealChance;
  bool found = false;
  // The perk call returns the number of holders, and each adds a roll to the first. With two
  // holders and a chance of 0.3, three rolls find the marker with 1 - 0.7^3, about 66 percent.
  for (int rolls = 1 + DungeonManager::DoesSomeoneInThePartyHavePerk(PerkId::kSense2); rolls > 0; --rolls) {
    found |= Helper::RollChance(chance);
  }
  return found;
}

void DungeonEventObject::Touch() {
  if (!invisibleEvent) return TriggerEvent();
  DungeonManager& run = *DungeonManager::Instance;
  if (RollToFind()) {
    DungeonManager::GainSenseSkillExp(ExpGainAmountType::High);
    TriggerEvent();
    run.DrawFoundInvisibleToDungeonLog();
    Achieve(AchievementId::kASecret);
  } else {
    DungeonManager::GainSenseSkillExp(ExpGainAmountType::Normal);
    // Marking it as used makes this the only try: NextUnusedMarker passes over it from now on. The
    // figure still has no width, so the player sees no fading.
    FadeDungeonEvent(false);
    run.DrawSensedInvisibleToDungeonLog();
  }
}

void DungeonEventObject::TriggerEvent() {
  DungeonManager& run = *DungeonManager::Instance;
  if (invisibleEvent) {
    triggeredInvisibleEvent = true;
    SetGlow(1);
    invisibleSparkleParticle_->Show();
    run.StartInvisibleEvent();
    AudioManager::Instance->PlaySound(SoundId::kSecretFound);
    RewardDiscovery();
  } else if (std::exchange(lockedEvent, false)) {
    if (run.HasUtilityEquipType(SubItemType::ThievesTools)) return run.StartLockpickAttemptEvent(*this);
    run.StartHasNoLockpickEvent();
    FadeDungeonEvent(false);
  } else {
    run.StartEvent(*this, eventEffectBonus);
    // A trap is not marked as used here, so this function alone doesn't start its fading.
    if (dungeonEvent_->eventType != DungeonEventType::Trap) FadeDungeonEvent(true);
  }
}

// Leaves triggeredInvisibleEvent false, so Appear never runs and starts no event. A lock stays in
// place for the next touch.
void DungeonEventObject::ForceRevealHiddenEvent() {
  invisibleEvent = false;
  SetGlow(0);
  SetWidth(1);
  RewardDiscovery();
}

void DungeonEventObject::RewardDiscovery() {
  const int healers = DungeonManager::DoesSomeoneInThePartyHavePerk(PerkId::kSense1);
  if (healers >= kHoldersForDiscoveryHeal) {
    DungeoningMenu::Instance->RestoreLifeAndBarrierToEntirePartyByPercent(
        static_cast<float>(healers) * kDiscoveryHealPerHolder, 0);
  }
  // Set rather than added, so a second reveal can't stack it. Two holders give 0.4, which
  // TriggerEvent later hands to StartEvent.
  eventEffectBonus =
      kDiscoveryBonusPerHolder * static_cast<float>(DungeonManager::DoesSomeoneInThePartyHavePerk(PerkId::kSense4));
}

void DungeonEventObject::FadeDungeonEvent(bool useTriggeredSprite) {
  eventTriggered = true;
  if (useTriggeredSprite && dungeonEvent_->eventSpriteTriggered) {
    eventImageRenderer_->SetSprite(dungeonEvent_->eventSpriteTriggered);
  }
}

void DungeonEventObject::OnFrame() {
  if (triggeredInvisibleEvent && !invisibleEventFinished) Appear();
  if (eventTriggered && !dungeonEvent_->noVanishingAfterFinishing) Fade();
}

void DungeonEventObject::Appear() {
  // The figure widens for one second at full glow, then the glow dies down over another, and only
  // then does the event follow.
  if (invisibleTransparencyTimer_ < 1) {
    invisibleTransparencyTimer_ = Clamp01(invisibleTransparencyTimer_ + Time::Delta());
    return SetWidth(invisibleTransparencyTimer_);
  }
  invisibleEmissionTransparencyTimer_ = Clamp01(invisibleEmissionTransparencyTimer_ - Time::Delta());
  SetGlow(invisibleEmissionTransparencyTimer_);
  if (invisibleEmissionTransparencyTimer_ > 0) return;
  invisibleEventFinished = true;
  // Must be cleared before TriggerEvent, which would otherwise take the marker for a hidden one
  // and reward the discovery again. A party already defeated gets the marker shown but no event.
  invisibleEvent = false;
  if (!IsDefeatAnnounced()) TriggerEvent();
}

void DungeonEventObject::Fade() {
  transparencyTimer_ = Clamp01(transparencyTimer_ - kFadePerSecond * Time::Delta());
  Owner().SetAlpha(transparencyTimer_);
  secondsSinceUse_ += Time::Delta();
  if (secondsSinceUse_ >= kSecondsUntilRemoved) Owner().Destroy();
}

void DungeonEventObject::SetWidth(float share) {
  figure_->SetActive(share > 0);
  figure_->SetScale({share, 1, 1});
}

void DungeonEventObject::SetGlow(float glow) { eventImageRenderer_->SetEmission({glow, glow, glow, glow}); }

}  // namespace qm
