/// What happens once in a use, after its last attempt.

#include <algorithm>

#include "characters/ids/perk_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/ids/ability_ids.h"
#include "combat/resolution/ability_use.h"
#include "combat/status/status_effect_database.h"
#include "dungeons/run/dungeon_manager.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// The group debuff draws this many stat reductions at once, each applied at full strength.
constexpr int kStatsLoweredAtOnce = 3;
constexpr int kMostAnimationsPerUse = 5;

}  // namespace

// The two effects are checked separately, so an ability with both lowers one random stat and then
// a further group. The strength comes from the user's mastery, whatever the ability's own power.
void AbilityUse::LowerTargetStats() const {
  const StatusEffectDatabase& statuses = *StatusEffectDatabase::Instance;
  const auto lower = [this](const StatusEffectInfo& effect) {
    target->AddStatusEffect(effect, user.Stat(StatId::kPurpleMagicMastery));
  };
  if (Has(UniqueAbilityEffect::LowerRandomStatStatusEffect)) lower(statuses.GetRandomStatDownStatusEffect());
  if (Has(UniqueAbilityEffect::LowerMultipleRandomStatStatusEffects)) {
    StatusEffectDatabase::List picks;
    Extensions::GetRandomUniqueItems(statuses.GetAllStatDownStatusEffects(), picks, kStatsLoweredAtOnce);
    for (const StatusEffectInfo* effect : picks) lower(*effect);
  }
}

void AbilityUse::SetOffOtherSlots() const {
  if (IsSpell() && user.HasPerk(PerkId::kRedMagic2) && Helper::RollChance(0.1f)) {
    user.card.ActivateARandomAbilityByType(AbilityType::MagicAttack);
  }
  if (Has(UniqueAbilityEffect::ReadyACounterattackAbility)) user.card.ReadyARandomCounterAttackAbility();
  // One dodge among several attempts is enough, and more of them still set off a single ability,
  // because the attempts only raise a flag.
  if (wasDodged && target.HasPerk(PerkId::kDodge4)) target.card.ActivateARandomAbility();
}

void AbilityUse::DelayTarget() const {
  using enum AbilityType;
  if (Has(UniqueAbilityEffect::ResetDelayOfARandomEnemyAbility)) target.card.ResetDelayOfRandomAbility();
  if (Has(UniqueAbilityEffect::ResetDelayOfAllEnemyMeleeAbilities)) {
    target.card.ResetDelayOfAllAbilitiesOfType(MeleeAttack);
  }
  if (Has(UniqueAbilityEffect::ResetDelayOfAllEnemyMagicAbilities)) {
    // Everything but melee counts as magic here, so buffs, heals, charges and imbues are set back
    // along with the attack spells.
    for (const AbilityType type : {MagicAttack, Buff, Heal, Charge, Imbue}) {
      target.card.ResetDelayOfAllAbilitiesOfType(type);
    }
  }
}

void AbilityUse::ChainLightning() const {
  // Lightning itself is left out, or the bolt cast below could call for another one without end.
  if (!IsSpell() || Is(AbilityId::kLightning)) return;
  if (!user.HasLegendary(UniqueEffectId::kMagicAbilitiesHaveLightning)) return;
  AbilityDatabase& abilities = *AbilityDatabase::Instance;
  abilities.UseAbility(abilities.GetAbility(AbilityId::kLightning), bonus_, user.card, target.card);
}

void AbilityUse::ShowAnimations() const {
  if (ability.AbilityEffectAnimation.empty()) return;
  // No attempts still show one animation, and eight attempts show five.
  for (int left = std::clamp(attempts_, 1, kMostAnimationsPerUse); left > 0; --left) {
    target.card.ShowEffect(ability.AbilityEffectAnimation);
    if (fistExploded) ShowEffectOf(AbilityId::kFistExplosion);
  }
}

void AbilityUse::ThrowUtility() const {
  // The flag is raised by a party member's critical hit. Several crits in one use still throw one
  // item.
  if (!setsOffUtility || ability.cannotUseOffensiveUtilities) return;
  DungeonManager::Instance->UseOffensiveUtilityItem(user.card);
  // With a racial bonus of 1 the free item comes one time in four, with 2 every other time.
  if (user.HasPerk(PerkId::kSqueakin2) && Helper::RollChance(0.25f * racialBonus)) {
    DungeonManager::Instance->UseRandomItemForFree(user.card);
  }
}

}  // namespace qm
