// A Character's life and barrier, and the ways in which they come back.

#include <algorithm>

#include "characters/character.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/cards/character_card.h"
#include "combat/ids/status_ids.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/saturate.h"
#include "frame/extensions.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/gods/gods_manager.h"
#include "guild/ids/achievement_ids.h"
#include "guild/ids/god_ids.h"

namespace qm {
namespace {

constexpr float kFaekinDelayShare = 0.05f;

/// Returns whether the pool rose.
bool Refill(int& pool, int amount, int maximum) {
  // With 90 of 100, an amount of 25 fills the pool to 100 and returns true; a second call changes
  // nothing and returns false.
  const int before = pool;
  pool = std::min(SaturatingAdd(pool, amount), maximum);
  return pool > before;
}

}  // namespace

// Works on the dead and under Toxic as well, because it writes the life directly instead of going
// through RestoreLife.
void Character::SetLifeToFull() {
  isDead = false;
  lifeCurrent = GetTotalStatInt(StatId::kMaximumLife);
  RemoveStatusEffect(StatusId::kKo, false);
}

void Character::SetBarrierToFull() { barrierCurrent = GetTotalStatInt(StatId::kMaximumBarrier); }

// The base is the life held now, not the maximum: 80 of 200 at a ratio of 0.5 becomes 40.
void Character::SetLifeToRatio(float ratio) {
  lifeCurrent = Extensions::ToRoundedCappedInt(static_cast<float>(lifeCurrent) * ratio);
}

bool Character::CanBeHealed() const { return !isDead && !HasStatusEffect(StatusId::kToxic); }

void Character::RestoreLife(int amount, bool increaseGodExp) {
  // `increaseGodExp` is tested last so that the refill happens whatever its value; the god is
  // thanked only when life really rose.
  if (CanBeHealed() && Refill(lifeCurrent, amount, GetTotalStatInt(StatId::kMaximumLife)) && increaseGodExp) {
    ThankGodOfLife();
  }
}

void Character::RestoreBarrier(int amount, bool increaseGodExp) {
  if (!CanBeHealed() || !Refill(barrierCurrent, amount, GetTotalStatInt(StatId::kMaximumBarrier))) return;
  if (increaseGodExp) ThankGodOfLife();
  // The perk needs a barrier that rose, but does not depend on `increaseGodExp`.
  if (!HasPerkEquipped(PerkId::kFaekin2)) return;
  if (card) {
    card->LowerDelayOfRandomAbilityByPercent(kFaekinDelayShare * GetRacialPerkBonus());
  } else {
    Log::Info("Wot in tarnation? The card shouldn't be null. Report this to Yarrowby.");
  }
}

void Character::ThankGodOfLife() const {
  if (IsAdventurer()) GodsManager::Instance->GainGodExp(GodId::kGodLife, ExpGainAmountType::Little, 0, true);
}

void Character::ResurrectAndSetLifeAndBarrierTo(int amount) {
  // Effects do not wear off the dead, and this one would bring them back with no life at all.
  if (isDead) RemoveStatusEffect(StatusId::kToxic, false);
  // Has to come before the two restores, which refuse the dead. Death left life and barrier at 0,
  // so adding `amount` sets them to it, up to each maximum.
  isDead = false;
  RestoreLife(amount, true);
  RestoreBarrier(amount, true);
  RemoveStatusEffect(StatusId::kKo, false);
  AchievementManager::Instance->CompleteAchievement(AchievementId::kWelcomeBack);
}

int Character::ResurrectAndSetLifeAndBarrierToFull() {
  // One amount serves both pools because each stops at its own maximum: with 300 life and 120
  // barrier, 300 fills both.
  const int amount = std::max(GetTotalStatInt(StatId::kMaximumLife), GetTotalStatInt(StatId::kMaximumBarrier));
  ResurrectAndSetLifeAndBarrierTo(amount);
  return amount;
}

float Character::GetLifeToMaxLifeRatio() const {
  const float maximum = GetTotalStatFloat(StatId::kMaximumLife);
  return Approximately(maximum, 0) ? 0 : static_cast<float>(lifeCurrent) / maximum;
}

float Character::GetBarrierToMaxBarrierRatio() const {
  const float maximum = GetTotalStatFloat(StatId::kMaximumBarrier);
  // A character with practically no barrier reads as full, which also keeps the division away from
  // 0.
  return maximum <= 1 ? 1 : static_cast<float>(barrierCurrent) / maximum;
}

bool Character::IsCharacterInjured() const { return lifeCurrent < GetTotalStatInt(StatId::kMaximumLife); }

bool Character::IsCharacterPerfectlyHealthy() const {
  // Tests for equality, so a pool standing above its maximum does not count as perfectly healthy
  // either.
  return lifeCurrent == GetTotalStatInt(StatId::kMaximumLife) &&
         barrierCurrent == GetTotalStatInt(StatId::kMaximumBarrier);
}

}  // namespace qm
