/*
 * Runs one active effect under either of two schemes. In the plain one, Refresh merges a new
 * application into a single strength, clock and damage per stack. In the other, dots_ is the
 * source of truth and SumDoTs derives the duration, stack count and total damage from it, so every
 * change to dots_ during play must be followed by that sum. An activation has to come before
 * GetTickDamage or GetDescription, which read through statusEffectInfo.
 */
#include "combat/status/current_status_effect.h"

#include <algorithm>
#include <limits>

#include "combat/ids/status_ids.h"
#include "combat/status/status_effect_info.h"
#include "frame/extensions.h"
#include "frame/gameplay_manager.h"

namespace qm {
namespace {

bool KeepsEntryPerStack(const StatusEffectInfo& definition) {
  return definition.isDoT && !GameplayManager::Instance->UseLegacyDoTSystem;
}

// Takes 64 bits so that a sum can't overflow before it is limited. The limit must be at least 1,
// which the reading of totalStack enforces.
int ClampFromOne(std::int64_t value, int limit = std::numeric_limits<int>::max()) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 1, limit));
}

}  // namespace

void CurrentStatusEffect::ActivateEffect(const StatusEffectInfo& definition, float bonus, float durationModifier,
                                         int stackDamage, int stacks) {
  isDoT = definition.isDoT;
  // Comes before Refresh and AddDoTs, which rely on the definition and stack limit it sets.
  Adopt(definition);
  const float multiplier = 1 + bonus;
  if (!KeepsEntryPerStack(definition)) {
    Refresh(multiplier, durationModifier, stackDamage, stacks);
    return;
  }
  currentEffect = definition.GetEffectAmount(multiplier);
  // The definition's cap applies before the modifier: 10 seconds times 1.5, capped at 12, with a
  // modifier of 0.5 lasts 6.
  AddDoTs({.damage = Extensions::ToRoundedCappedInt(multiplier * static_cast<float>(stackDamage)),
           .timeLeft = definition.GetEffectDuration(multiplier) * durationModifier},
          stacks);
}

void CurrentStatusEffect::ActivateEffectWithSpecificStats(const StatusEffectInfo& definition, float effect,
                                                          float duration, int stacks) {
  // Returning here leaves the stronger effect wholly as it was, clock and stacks included; an
  // equal one goes through.
  if (definition.disableRefreshingIfWeaker && currentEffect > effect) return;
  Adopt(definition);
  currentEffect = effect;
  currentDuration = duration;
  if (KeepsEntryPerStack(definition)) {
    AddDoTs({.damage = Extensions::ToRoundedCappedInt(effect), .timeLeft = duration}, stacks);
  } else {
    currentDamagePerStack = 0;
    AddStacks(stacks);
  }
}

void CurrentStatusEffect::Age(float seconds) {
  if (GameplayManager::Instance->UseLegacyDoTSystem) return;
  // Erasing before ageing lets a stack that reaches 0 in this call still count in the sum until
  // the next one.
  std::erase_if(dots_, [](const DoTStatusEffectEntry& entry) { return entry.IsFinished(); });
  for (DoTStatusEffectEntry& entry : dots_) entry.timeLeft -= seconds;
  SumDoTs();
}

void CurrentStatusEffect::OnRemove() { dots_.clear(); }

int CurrentStatusEffect::GetTickDamage() const {
  if (KeepsEntryPerStack(*statusEffectInfo)) return TotalDoTDamage;
  // Multiplied as double, because the product of two ints could overflow before the cap.
  return Extensions::ToRoundedCappedInt(static_cast<double>(currentDamagePerStack) * currentStack);
}

std::string CurrentStatusEffect::GetDescription() const {
  const int damage = KeepsEntryPerStack(*statusEffectInfo) ? TotalDoTDamage : currentDamagePerStack;
  return statusEffectInfo->Describe(damage, currentEffect, currentDuration);
}

void CurrentStatusEffect::Adopt(const StatusEffectInfo& definition) {
  statusEffectInfo = &definition;
  statusEffectIcon = definition.icon;
  maxStack = definition.totalStack;
  noDuration = definition.HasNoDuration();
}

void CurrentStatusEffect::Refresh(float multiplier, float durationModifier, int stackDamage, int stacks) {
  const float effect = statusEffectInfo->GetEffectAmount(multiplier);
  if (statusEffectInfo->disableRefreshingIfWeaker && effect < currentEffect) return;
  currentEffect = effect;

  const float duration = statusEffectInfo->GetEffectDuration(multiplier);
  // With 5 seconds left, another application leaves 4. A fresh one takes the definition's duration
  // without the modifier.
  if (statusEffectInfo->effectID == StatusId::kDoom) {
    // Doom is a countdown: a second curse brings the end nearer instead of putting it off.
    currentDuration = currentDuration > 0 ? currentDuration - 1 : duration;
  } else {
    currentDuration = std::max(currentDuration, duration * durationModifier);
  }

  // A weaker application doesn't lower the damage, and a stronger one raises it for the stacks
  // already there.
  currentDamagePerStack =
      std::max(currentDamagePerStack, Extensions::ToRoundedCappedInt(multiplier * static_cast<float>(stackDamage)));
  AddStacks(stacks);
}

void CurrentStatusEffect::AddStacks(int stacks) {
  // With a limit of 5, 4 stacks plus 3 make 5.
  currentStack = ClampFromOne(std::int64_t{currentStack} + stacks, maxStack);
}

/// The stack limit holds for one application only; earlier stacks all stay.
void CurrentStatusEffect::AddDoTs(DoTStatusEffectEntry entry, int stacks) {
  // A request for 0 stacks still adds one entry.
  dots_.insert(dots_.end(), static_cast<std::size_t>(ClampFromOne(stacks, maxStack)), entry);
  SumDoTs();
}

// Entries of 10 damage for 2 seconds and 5 for 4 seconds give 15 damage, 4 seconds and 2 stacks.
void CurrentStatusEffect::SumDoTs() {
  std::int64_t damage = 0;
  currentDuration = 0;
  for (const DoTStatusEffectEntry& entry : dots_) {
    damage += entry.damage;
    currentDuration = std::max(currentDuration, entry.timeLeft);
  }
  TotalDoTDamage = ClampFromOne(damage);
  currentStack = static_cast<int>(dots_.size());
}

}  // namespace qm
