/// The attempt of a heal.

#include <algorithm>

#include "characters/ids/perk_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "combat/resolution/ability_use.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

constexpr float kLevelRegenSeconds = 20;

}  // namespace

// The amount is built up in healing_, so the steps that replace it come before those that multiply
// it. From 100, the perk makes 125 and a critical 250, and a further attempt would begin at 250.
void AbilityUse::AttemptHeal() {
  if (Has(UniqueAbilityEffect::ReviveTarget) && target->isDead) {
    // What the resurrection restored becomes the base for the perk and the critical below.
    healing_ = target->ResurrectAndSetLifeAndBarrierToFull();
    Log::Info("REVIVE: {}", target->characterName);
  }
  if (Has(UniqueAbilityEffect::RemoveAllNegativeStatusEffects)) target->RemoveAllNegativeStatusEffects(true);
  if (Is(AbilityId::kBloodBath) || Is(AbilityId::kBloodBathPlus)) BatheInBlood();
  if (user.HasPerk(PerkId::kWhiteMagic2)) healing_ = Round(healing_ * 1.25f);

  // The roll is made only when neither the perk nor the legendary effect has already settled the
  // matter.
  const bool critical = user.HasPerk(PerkId::kWhiteMagic5) || user.HasLegendary(UniqueEffectId::kAlwaysCrit) ||
                        Helper::RollChance(CritChance());
  if (critical) healing_ = Round(healing_ * 2.0f);

  InflictListedEffects(false);
  HealUserToo();
  // Toxic stops only the target's own restoration. The listed effects and the user's share have
  // been handed out by now.
  if (!target.HasStatus(StatusId::kToxic)) RestoreTarget(critical);
  user.card.PlayAnimation(CardAnimation::Attack);
}

void AbilityUse::BatheInBlood() {
  const bool plus = Is(AbilityId::kBloodBathPlus);
  // The new stacks must land before the count below, since they add to the healing.
  DungeonManager::AddStatusEffectsOnAll(user->IsMonster(), StatusId::kShed, user.Stat(StatId::kAxeMastery),
                                        plus ? 2 : 1, &*user);
  // Replaces whatever healing_ held. With 10 stacks in all and a maximum life of 500, the plain
  // version heals 10 times 5, or 50, and the plus version 10 times 10, or 100.
  healing_ = SaturatingMultiply(DungeonManager::GetTotalShedStacksOnEverybody(), user.OfLife(plus ? 0.02f : 0.01f));
}

// Nothing here reads healing_, so neither a critical nor the healing perk changes what the user
// gets.
void AbilityUse::HealUserToo() const {
  if (Has(UniqueAbilityEffect::GainLifeAndBarrierRegenByLevel)) {
    const float perSecond = SaturatingAdd(user.Level(), user->GetAscendancyLevel());
    for (const std::string_view statusID : {StatusId::kRegenLife, StatusId::kRegenBarrier}) {
      user->AddStatusEffectWithSpecificNumbers(StatusEffectDatabase::Instance->RequireStatusEffect(statusID), perSecond,
                                               kLevelRegenSeconds);
    }
  }
  // One stack is worth one percent of each maximum: 30 stacks on a user with 500 life and 200
  // barrier restore 150 and 60. Without the effect the count stays 0 and the block is skipped.
  const int shell = Has(UniqueAbilityEffect::HealEqualToShellStacks) ? user.Stacks(StatusId::kShell) : 0;
  if (shell > 0) {
    const int life = user.OfLife(shell * 0.01f);
    const int barrier = user.OfBarrier(shell * 0.01f);
    user->RestoreLife(life, true);
    user->RestoreBarrier(barrier, true);
    user.card.ShowNumber(life, DisplayNumberType::RestoreLife);
    user.card.ShowNumber(barrier, DisplayNumberType::RestoreBarrier);
  }
}

void AbilityUse::RestoreTarget(bool critical) {
  const bool full = Has(UniqueAbilityEffect::FullHeal);
  // The user's maxima count, not the target's, and they override the multipliers applied before. A
  // user with 400 life and 600 barrier restores 600, and a critical then changes only how the
  // number is shown.
  if (full) healing_ = std::max(user.WholeStat(StatId::kMaximumLife), user.WholeStat(StatId::kMaximumBarrier));
  const auto creditUser = [this] {
    user->DataAddHealing(healing_);
    user->DataAddHighestHealing(healing_);
  };

  target->RestoreLife(healing_, true);
  DungeonManager::Instance->DrawUseAbilityToDungeonLog(*user, *target, ability, healing_,
                                                       DungeonLogAbilityHitEffect::Heal);
  creditUser();
  // The barrier gets the full amount on top of the life, not a split of it, and the user is
  // credited for both: healing of 100 is recorded as two entries of 100.
  if (full || Has(UniqueAbilityEffect::RestoreBarrier)) {
    target->RestoreBarrier(healing_, true);
    creditUser();
    target.card.ShowNumber(healing_, critical ? DisplayNumberType::Crit : DisplayNumberType::RestoreBarrier);
  }
  target.card.ShowNumber(healing_, critical ? DisplayNumberType::Crit : DisplayNumberType::RestoreLife);
}

}  // namespace qm
