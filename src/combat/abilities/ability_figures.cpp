/// What an ability amounts to in one character's hands: its power, accuracy, delay and worth.

#include <algorithm>
#include <optional>

#include "characters/character.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/perk_ids.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/abilities/ability_info.h"
#include "combat/battle/battle_manager.h"
#include "combat/cards/character_card.h"
#include "combat/ids/ability_ids.h"
#include "combat/ids/status_ids.h"
#include "dungeons/expeditions/expedition_manager.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/log.h"
#include "frame/extensions.h"
#include "items/ids/unique_effect_ids.h"

namespace qm {
namespace {

// Added to the power multiplier once for each perk condition that is met.
constexpr float kPerkPowerBonus = 0.25f;
constexpr float kWaykinAccuracyFactor = 1.1f;
constexpr float kShortestDelay = 1;
constexpr float kLongestDelay = 9999;

// Pairs a skill with the stat that holds the user's mastery of it.
struct SkillMastery {
  std::string_view skillID;
  std::string_view statID;
};

constexpr SkillMastery kSkillMasteries[] = {
    {SkillId::kItemLore, StatId::kItemMastery},
    {SkillId::kWhiteMagic, StatId::kWhiteMagicMastery},
    {SkillId::kLances, StatId::kLanceMastery},
    {SkillId::kRedMagic, StatId::kRedMagicMastery},
    {SkillId::kAxes, StatId::kAxeMastery},
    {SkillId::kKatanas, StatId::kKatanaMastery},
    {SkillId::kHandToHand, StatId::kFistMastery},
    {SkillId::kStaves, StatId::kStaffMastery},
    {SkillId::kClubs, StatId::kClubMastery},
    {SkillId::kDaggers, StatId::kDaggerMastery},
    {SkillId::kSwords, StatId::kSwordMastery},
    {SkillId::kPurpleMagic, StatId::kPurpleMagicMastery},
    {SkillId::kGreenMagic, StatId::kGreenMagicMastery},
    {SkillId::kBlackMagic, StatId::kBlackMagicMastery},
};

// A plain sum of the two chances: 0.1 physical and 0.15 magical give 0.25. It serves both as the
// mastery of block abilities and as a bonus in PowerMultiplier.
float BothBlockChances(const Character& user) {
  return user.GetTotalStatFloat(StatId::kPhysicalBlockChance) + user.GetTotalStatFloat(StatId::kMagicalBlockChance);
}

/// The user's mastery of the ability's skill; nothing for a skill that has none.
std::optional<float> MasteryOf(const AbilityInfo& ability, const Character& user) {
  // Block has no mastery stat in the table, so its chances stand in for one.
  if (ability.BelongsToSkill(SkillId::kBlock)) return BothBlockChances(user);
  for (const SkillMastery& mastery : kSkillMasteries) {
    if (ability.BelongsToSkill(mastery.skillID)) return user.GetTotalStatFloat(mastery.statID);
  }
  // Kept apart from a mastery of zero: GetPower treats both alike, but TrainedAccuracy leaves the
  // user's accuracy out when there is none.
  return std::nullopt;
}

// Melee attack, raised by the legendary effect for each success in the current streak: 50 attack
// with 2 per dive and a streak of 5 gives 60.
int MeleeAttackOnThisDive(const Character& user) {
  const int attack = user.GetTotalStatInt(StatId::kMeleeAttack);
  if (!user.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kGainMeleeAttackPerDungeonDive)) return attack;
  const float perDive = user.GetUniqueLegendaryEffectAmount(UniqueEffectId::kGainMeleeAttackPerDungeonDive);
  const auto dives = static_cast<float>(ExpeditionManager::Instance->GetTotalSuccessStreak());
  return Extensions::ToRoundedCappedInt(perDive * dives + static_cast<float>(attack));
}

float CombinedLevelsOf(const Character& user) {
  // Summed in 64 bits, so that many high levels cannot overflow an int on the way.
  std::int64_t levels = user.GetAscendancyLevel();
  for (const SkillInfo* skill : SkillDatabase::Instance->skillDatabaseList)
    levels += user.GetSkillLevel(skill->skillID);
  return static_cast<float>(levels);
}

// Rounds and caps the product to an int, so scaled power is a whole number before mastery and
// multipliers apply.
int TimesBasePower(const AbilityInfo& ability, int amount) {
  return Extensions::ToRoundedCappedInt(ability.basePower * static_cast<float>(amount));
}

// The power before mastery, perks and caps. Most scales multiply basePower by a stat, so 1.5 with
// 40 magic power gives 60.
float ScaledPower(const AbilityInfo& ability, const Character& user) {
  const auto scaled = [&](int amount) { return static_cast<float>(TimesBasePower(ability, amount)); };
  switch (ability.powerScaleStat) {
    case PowerScaleStat::MeleeAttack:
      return scaled(MeleeAttackOnThisDive(user));
    case PowerScaleStat::MagicPower:
      return scaled(user.GetTotalStatInt(StatId::kMagicPower));
    case PowerScaleStat::MaximumLife:
      return scaled(user.GetTotalStatInt(StatId::kMaximumLife));
    case PowerScaleStat::MaximumBarrier:
      return scaled(user.GetTotalStatInt(StatId::kMaximumBarrier));
    case PowerScaleStat::PhysicalDefense:
      return scaled(user.GetTotalStatInt(StatId::kPhysicalDefense));
    case PowerScaleStat::MagicalDefense:
      return scaled(user.GetTotalStatInt(StatId::kMagicalDefense));
    case PowerScaleStat::Agility:
      return scaled(user.GetTotalStatInt(StatId::kAgility));
    case PowerScaleStat::Level:
      return scaled(user.GetOverallLevel());
    case PowerScaleStat::CombinedLevels:
      // The combined levels are the power themselves; basePower does not multiply them.
      return CombinedLevelsOf(user);
    case PowerScaleStat::NONE:
      break;
  }
  // Without a scaling stat the base figure is used as it is, the same for every user.
  return ability.basePower;
}

float PerkPowerBonus(const AbilityInfo& ability, const Character& user) {
  const bool twoHanding = user.IsTwoHanding();
  const bool perksMet[] = {
      user.HasPerkEquipped(PerkId::kLightArmor4) && user.GetBarrierToMaxBarrierRatio() >= 0.5f,
      user.HasPerkEquipped(PerkId::kMediumArmor4) && user.HasStatusEffect(StatusId::kHaste),
      user.HasPerkEquipped(PerkId::kHeavyArmor4) && user.GetLifeToMaxLifeRatio() >= 0.5f,
      twoHanding && ability.abilityType == AbilityType::MeleeAttack && user.HasPerkEquipped(PerkId::kTwoHanding2),
      twoHanding && ability.abilityType == AbilityType::MagicAttack && user.HasPerkEquipped(PerkId::kTwoHanding3),
  };
  // Bonuses add up rather than compound: two conditions met give 0.5. An ability has one type, so
  // at most one of the two-handing entries can count.
  return kPerkPowerBonus * static_cast<float>(std::ranges::count(perksMet, true));
}

float PowerMultiplier(const AbilityInfo& ability, const Character& user) {
  const auto wears = [&](std::string_view effectID) { return user.HasUniqueLegendaryEffectEquipped(effectID); };
  const auto share = [&](std::string_view effectID) { return user.GetUniqueLegendaryEffectAmount(effectID) / 100; };

  // Bonuses are summed onto 1: one perk and block chances of 0.2 make 1.45.
  float multiplier = 1 + PerkPowerBonus(ability, user);
  if (wears(UniqueEffectId::kGainAbilityPowerFromBlock)) multiplier += BothBlockChances(user);
  // Takes half a point off the sum instead of halving it, so 1.5 becomes 1. Abilities tied to a
  // race are spared.
  if (wears(UniqueEffectId::kNonRacialAbilitiesAreHalfEffective) && !ability.requiredRace) multiplier -= 0.5f;
  if (wears(UniqueEffectId::kMoreWhiteMagicDamage) && ability.BelongsToSkill(SkillId::kWhiteMagic) &&
      ability.abilityType == AbilityType::MagicAttack) {
    multiplier += share(UniqueEffectId::kMoreWhiteMagicDamage);
  }
  if (wears(UniqueEffectId::kNameLetterAbilityPowerUp)) {
    // The share counts once per letter: an amount of 2 with 30 letters adds 0.6.
    multiplier += share(UniqueEffectId::kNameLetterAbilityPowerUp) *
                  static_cast<float>(user.GetLetterCountFromAllEquipmentNames());
  }
  // Comes last so that it halves the whole sum; any bonus added after it would escape the halving.
  if (wears(UniqueEffectId::kBlackMagicAbilitiesHalved) && ability.BelongsToSkill(SkillId::kBlackMagic))
    multiplier /= 2;
  return multiplier;
}

/// Only a skill with a mastery draws on the user's accuracy; the rest have the bare figure.
float TrainedAccuracy(const AbilityInfo& ability, const Character& user) {
  // Two-handing is looked up here because MasteryOf has no entry for it.
  const std::optional<float> mastery = ability.BelongsToSkill(SkillId::kTwoHanding)
                                           ? user.GetTotalStatFloat(StatId::kTwoHandedMastery)
                                           : MasteryOf(ability, user);
  if (!mastery) {
    // Sense abilities are expected to have no mastery, so they are left out of the log.
    if (!ability.BelongsToSkill(SkillId::kSense))
      Log::Info("No skill is assigned to the ability: {}", ability.abilityID);
    return ability.baseAccuracy;
  }
  // Any setting other than magic accuracy falls back to melee accuracy.
  const std::string_view statID =
      ability.accuracyStat == AccuracyStat::MagicAccuracy ? StatId::kMagicAccuracy : StatId::kMeleeAccuracy;
  // A base of 100 with an accuracy stat of 1.2 and a mastery of 0.5 gives 180.
  return ability.baseAccuracy * user.GetTotalStatFloat(statID) * (1 + *mastery);
}

}  // namespace

int AbilityInfo::GetPower(const Character& character) const {
  // Overrides scaling, bonuses and caps; an ability without base power stays at 0.
  if (character.HasUniqueLegendaryEffectEquipped(UniqueEffectId::kAbilityPowerIsAlwaysOne))
    return basePower > 0 ? 1 : 0;
  if (powerScaleStat == PowerScaleStat::Level && abilityID == AbilityId::kHypeUp) {
    // Returns early, so mastery, the multiplier, the cap and the floor of 1 do not touch this
    // ability.
    return TimesBasePower(*this, character.GetOverallLevel());
  }
  // Base 2 with a stat of 32 gives 64, a mastery of 0.25 makes it 80, and a multiplier of 1.25
  // makes it 100.
  const float mastered = ScaledPower(*this, character) * (1 + MasteryOf(*this, character).value_or(0));
  const float power = mastered * PowerMultiplier(*this, character);
  // A maxPower below 1 means the ability sets no cap of its own.
  const int cap = maxPower >= 1 ? maxPower : defaultMaxPower;
  // The floor is applied last, so even an ability with a base power of 0 comes out at 1 here.
  // Callers that need to know whether it has power must look at basePower, as GetEP does.
  return std::max(1, std::min(Extensions::ToRoundedCappedInt(power), cap));
}

int AbilityInfo::GetAccuracy(const Character& character) const {
  float accuracy = TrainedAccuracy(*this, character);
  if (character.HasPerkEquipped(PerkId::kWaykin1))
    accuracy *= character.GetRacialPerkBonus(true) * kWaykinAccuracyFactor;
  // The party's reduction weakens only monsters, and only inside a dungeon: 0.2 leaves 80 percent
  // of the accuracy.
  if (character.IsMonster() && DungeonManager::Instance->IsInADungeon()) {
    accuracy *= 1 - BattleManager::Instance->GetAccuracyReductionFromPlayerParty();
  }
  return Extensions::ToRoundedCappedInt(accuracy);
}

float AbilityInfo::GetDelay(const Character& character) const {
  // A character without a card, or whose card has no opponentCard, is counted on the players'
  // side.
  const bool onPlayers = !character.card || !character.card->opponentCard;
  const float packFactor = 1 - BattleManager::Instance->GetPackMentalityBonus(onPlayers);
  // Basic attacks leave here, so neither the speed bonus nor the clamp below applies to them.
  if (basicWeaponAttack) return packFactor * GetBaseDelay(character);

  // An ability without a skill uses the magic speed bonus, whatever its speedBonusStat says.
  const bool melee = skillCategory && speedBonusStat == SpeedBonusStat::MeleeSpeedBonus;
  const float speed = 1 + character.GetTotalStatFloat(melee ? StatId::kMeleeSpeedBonus : StatId::kMagicSpeedBonus);
  // Speed divides the delay: 10 with a bonus of 0.25 gives 8, and a pack bonus of 0.1 brings that
  // to 7.2.
  return std::clamp(packFactor * (baseDelay / speed), kShortestDelay, kLongestDelay);
}

float AbilityInfo::GetBaseDelay(const Character& character) const {
  // A basic attack takes its delay from the user's stat, not from the ability's record.
  return basicWeaponAttack ? character.GetTotalStatFloat(StatId::kMeleeDelay) : baseDelay;
}

int AbilityInfo::GetEP(const Character& character) const {
  // Abilities without base power are rated by accuracy, since GetPower would normally report its
  // floor of 1 for them.
  return basePower > 0 ? GetPower(character) : GetAccuracy(character);
}

int AbilityInfo::GetExp(const Character& character, std::string_view skillID, bool half) const {
  // Any halving comes before the character's boost for the skill is applied.
  return character.GetClampedBoostedEXPAmount(skillID, GetExp(half));
}

}  // namespace qm
