/// The ability registry's part in a fight: the way into a use, and the rolls and grants that uses share.

#include <algorithm>
#include <cmath>

#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_database.h"
#include "combat/combat_experience.h"
#include "combat/ids/status_ids.h"
#include "combat/resolution/ability_use.h"
#include "combat/status/status_effect_database.h"
#include "combat/status/status_effect_info.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// How many further uses one outermost use may set off, directly or through others.
constexpr int kNestedUsesPerUse = 100;
constexpr int kStacksThatPinDown = 10;

/// Counts a use as under way for as long as it lives.
struct UseInProgress {
  // Pre-increment yields the counter itself, so depth refers to the caller's variable and the
  // destructor lowers that same one, also when the scope is left by an exception.
  explicit UseInProgress(int& uses) : depth(++uses) {}
  ~UseInProgress() { --depth; }
  int& depth;
};

// Abilities aimed at allies belong here too, so agility doesn't let an ally dodge help. The other
// cases are the ability's own flag, a katana with its perk, and two legendary effects, one of
// which needs a defender with at least 10 statuses and stacks.
bool CannotMiss(const AbilityInfo& ability, const Character& attacker, const Character& defender, SubItemType weapon) {
  return ability.cannotBeDodged || ability.targetType == AbilityTargetType::SingleAlly ||
         ability.targetType == AbilityTargetType::AllAllies ||
         (weapon == SubItemType::Katana && attacker.HasPerkEquipped(PerkId::kKatanas4)) ||
         (attacker.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kEnemyCantDodgeIfEnoughStacks) &&
          defender.GetTotalNumberOfStatusesAndStacks() >= kStacksThatPinDown) ||
         (attacker.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kWhiteMagicAlwaysHit) &&
          ability.BelongsToSkill(SkillId::kWhiteMagic));
}

}  // namespace

void AbilityDatabase::UseAbility(const AbilityInfo& ability, float abilityPowerBonus,
                                 CharacterCard& attackingCharacterCard, CharacterCard& defendingCharacterCard) {
  if (!attackingCharacterCard.DoesCharacterExist() || !defendingCharacterCard.DoesCharacterExist()) return;
  if (IsChainSpent()) return;
  // Has to be worked out before the depth is raised: an outermost use is known by depth 0 and
  // refills the allowance, while a use begun inside another takes one from it. Without the shared
  // allowance, abilities that set each other off could go on without end.
  nestedUsesLeft_ = useDepth_ == 0 ? kNestedUsesPerUse : nestedUsesLeft_ - 1;
  const UseInProgress inProgress(useDepth_);
  AbilityUse(ability, abilityPowerBonus, attackingCharacterCard, defendingCharacterCard).Resolve();
}

float AbilityDatabase::CalculateHitChance(const AbilityInfo& ability, const Character& attackingCharacter,
                                          const Character& defendingCharacter) {
  return CalculateHitChance(ability, attackingCharacter, defendingCharacter, WeaponTypeOf(attackingCharacter));
}

// Takes the weapon from the caller, so a use can pass the one it noted at its start. Focus scales
// accuracy and kHidden doubles agility: accuracy 50 with focus 0.2 counts as 60, and agility 30 in
// hiding as 60.
float AbilityDatabase::CalculateHitChance(const AbilityInfo& ability, const Character& attackingCharacter,
                                          const Character& defendingCharacter, SubItemType attackerEquippedWeapon) {
  if (CannotMiss(ability, attackingCharacter, defendingCharacter, attackerEquippedWeapon)) return 1;
  int agility = defendingCharacter.GetTotalStatInt(StatId::kAgility);
  if (defendingCharacter.HasStatusEffect(StatusId::kHidden)) agility = Round(agility * 2.0f);
  const float focus = attackingCharacter.GetStatusEffectStrength(StatusId::kFocus);
  return GetHitChance(Round((1 + focus) * ability.GetAccuracy(attackingCharacter)), agility);
}

// The chance is 1 - 0.5^ratio, with the ratio of accuracy to agility first nudged upward at the
// low end. Equal values give ratio 1, 16 steps and 1 + 7 * 0.25 / 16 = 1.109, so about 54%.
// Accuracy 0 still hits about 8% of the time, and a defender without agility is always hit.
float AbilityDatabase::GetHitChance(float accuracy, float agility) {
  constexpr float kCurveEnd = 8;
  constexpr float kLogOfStep = 0.11778303f;  // ln 1.125
  if (agility <= 0) return 1;
  float ratio = std::max(accuracy, 0.0f) / agility;
  if (ratio < kCurveEnd) {
    const int steps = static_cast<int>(std::ceil(std::log(kCurveEnd - ratio) / kLogOfStep - 1));
    // Steps come to 0 for ratios from about 6.875 to 7; returning here keeps the next line from
    // dividing by zero.
    if (steps == 0) return 1;
    ratio += (kCurveEnd - ratio) * 0.25f / steps;
  }
  return static_cast<float>(1 - std::pow(0.5, ratio));
}

// The perk and the status each add a roll and the highest is kept, so with both it is the best of
// three: 0.3, 0.7 and 0.5 give 0.7.
float AbilityDatabase::GetDodgeRoll(const Character& dodgingCharacter) {
  float roll = Random::Value();
  if (dodgingCharacter.HasPerkEquipped(PerkId::kPurrkin1)) roll = std::max(roll, Random::Value());
  if (dodgingCharacter.HasStatusEffect(StatusId::kLucky)) roll = std::max(roll, Random::Value());
  return roll;
}

// Luck works the other way round here than for dodging: the lower of two rolls is kept.
float AbilityDatabase::GetCritRoll(const Character& crittingCharacter) {
  const float roll = Random::Value();
  return crittingCharacter.HasStatusEffect(StatusId::kLucky) ? std::min(roll, Random::Value()) : roll;
}

// Gives a status and then settles the perks that answer to it. Those extra effects go straight to
// the character, not back through this method, so they don't set off the same perks again here.
void AbilityDatabase::AddStatusEffect(Character& giver, Character& receiver, std::string_view statusEffectID,
                                      std::string_view modifierStatID, int stacks, float chance) {
  // These bars come before everything else, so a blocked status earns the giver none of the perks
  // below.
  if (giver.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kCannotGiveStatusEffects) ||
      receiver.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kCannotGainStatusEffects) ||
      (statusEffectID == StatusId::kHidden && receiver.IsWearingHeavyArmor())) {
    return;
  }
  const StatusEffectDatabase& statuses = *StatusEffectDatabase::Instance;
  const StatusEffectInfo& effect = statuses.RequireStatusEffect(statusEffectID);
  float bonus = giver.GetTotalStatFloat(modifierStatID);
  // A stat-lowering effect with a bonus of 0.5 is given with 0.55.
  if (effect.statDownEffect && giver.HasPerkEquipped(PerkId::kPurpleMagic1)) bonus *= 1.1f;

  const bool given = receiver.AddStatusEffect(effect, bonus, chance, stacks, &giver);
  // Stands before the test of given, so the giver gains confidence even when the dizziness didn't
  // take.
  if (statusEffectID == StatusId::kDizzy && giver.HasPerkEquipped(PerkId::kClubs1)) {
    giver.AddStatusEffect(statuses.RequireStatusEffect(StatusId::kConfident),
                          giver.GetTotalStatFloat(StatId::kClubMastery));
  }
  if (!given) return;

  const bool sameSide = giver.IsMonster() == receiver.IsMonster();
  if (sameSide && giver.HasPerkEquipped(PerkId::kGreenMagic2)) {
    // The giver's copy is a single stack at chance 1, whatever stacks and chance the receiver's
    // had.
    giver.AddStatusEffect(effect, giver.GetTotalStatFloat(modifierStatID), 1, 1, &giver);
  }
  if (!sameSide && giver.HasPerkEquipped(PerkId::kGreenMagic4)) giver.RemoveRandomNegativeStatusEffect();
  if (effect.statDownEffect && giver.HasPerkEquipped(PerkId::kPurpleMagic4)) {
    // The second effect is drawn at random and uses the same bonus, including the tenth added
    // above.
    receiver.AddStatusEffect(statuses.GetRandomStatDownStatusEffect(), bonus);
  }
}

void AbilityDatabase::GainSkillExp(std::string_view skillID, ExpGainAmountType amountType,
                                   const CharacterCard& characterCard, int expAmountOverride, int iterations,
                                   float powerlevelingscale, bool updatestats) {
  // An empty card has nobody to gain anything, so the call does nothing.
  if (!characterCard.DoesCharacterExist()) return;
  characterCard.Experience(iterations, powerlevelingscale, updatestats)
      .GainSkillExp(skillID, amountType, expAmountOverride);
}

void AbilityDatabase::GainArmorExp(const CharacterCard& characterCard, int iterations, float powerlevelingscale,
                                   bool updatestats) {
  if (!characterCard.DoesCharacterExist()) return;
  characterCard.Experience(iterations, powerlevelingscale, updatestats).GainArmorExp();
}

}  // namespace qm
