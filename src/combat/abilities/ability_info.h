#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "characters/definitions/skill_info.h"
#include "combat/abilities/ability_types.h"
#include "engine/core/sprite.h"

namespace qm {

class Character;
class RecordReader;
struct EquipTypeInfo;
struct RaceInfo;
struct StatInfo;
struct StatusEffectInfo;

/// A status effect that an ability tries to give.
struct InflictedStatusEffect {
  void Read(RecordReader& in);

  const StatusEffectInfo* statusEffect = nullptr;
  const StatInfo* statBonus = nullptr;  ///< the giver's total strengthens it; the ability's scaling stat by default
  int stacks = 1;
  float inflictChance = 1;
  bool inflictSelfInstead = false;  ///< on attacks only
};

/// The definition of anything a combatant can use from a slot, a thrown item or a god's favour, and the figures that
/// follow from it for a given user.
struct AbilityInfo {
  static constexpr std::string_view kKind = "ability";

  /// A skill that each use trains.
  struct SkillIncrease {
    void Read(RecordReader& in);

    const SkillInfo* SkillThatIncreases = nullptr;
    bool halfExpGain = false;
  };

  void Read(RecordReader& in);

  std::string GetName() const;
  /// "{power}" is left in the text for whoever knows the user.
  std::string GetDescription() const;
  /// The name of the ability's type, in that type's colour.
  std::string GetAbilityTypeName() const;

  bool HasUniqueAbilityEffect(UniqueAbilityEffect effect) const;
  bool IsACounterAttackAbility() const;
  bool CanDealDamage() const;

  int GetPower(const Character& character) const;
  int GetAccuracy(const Character& character) const;
  /// Seconds between uses.
  float GetDelay(const Character& character) const;
  float GetBaseDelay(const Character& character) const;
  /// The ability's share of the character's expedition points.
  int GetEP(const Character& character) const;

  /// Skill experience for one use: a point for each second of its base delay.
  int GetExp(bool half) const;
  int GetExp(const Character& character, std::string_view skillID, bool half) const;

  bool MeetsSkillRequirements(const Character& character) const;
  bool MeetsWeaponRequirements(const Character& character) const;
  bool MeetsRaceRequirements(const Character& character) const;
  bool MeetsAllRequirements(const Character& character) const;

  bool BelongsToSkill(std::string_view skillID) const { return skillCategory && skillCategory->skillID == skillID; }

  std::string abilityName;
  std::string abilityID;
  Sprite abilityIcon;
  std::string abilityDescription;
  std::string abilityDescriptionNumber1;  ///< fills "{xN1}"
  std::string abilityDescriptionNumber2;  ///< fills "{xN2}"

  float basePower = 0;
  int maxPower = 0;  ///< below 1: `defaultMaxPower`
  int defaultMaxPower = 999'999'999;
  float baseAccuracy = 0;
  float baseDelay = 0;  ///< seconds
  int attemptsPerTarget = 1;
  float defenderDefenseScale = 1;
  float lifeStealScale = 0;  ///< share of the damage dealt
  float barrierStealScale = 0;

  bool usableOutsideCombat = false;  ///< also charges, at half speed, while exploring
  bool basicWeaponAttack = false;    ///< takes its delay and its icon from the weapon
  bool cannotBeDodged = false;
  bool cannotBeBlocked = false;
  bool cannotUseOffensiveUtilities = false;  ///< its critical hits do not set off a thrown item
  bool ignoreCounters = false;
  bool ignoreThorns = false;
  bool ignoreReflect = false;
  bool targetDeadCharacters = false;

  AbilityType abilityType = AbilityType::MeleeAttack;
  PowerScaleStat powerScaleStat = PowerScaleStat::MeleeAttack;
  DamageType damageType = DamageType::Physical;
  AccuracyStat accuracyStat = AccuracyStat::MeleeAccuracy;
  SpeedBonusStat speedBonusStat = SpeedBonusStat::MeleeSpeedBonus;
  AbilityTargetType targetType = AbilityTargetType::SingleOpponent;
  WhenReadyAction whenReadyAction = WhenReadyAction::UseRightAway;
  std::vector<InflictedStatusEffect> statusEffectsInflicted;
  std::vector<UniqueAbilityEffect> uniqueAbilityEffects;

  std::string AbilityEffectAnimation;  ///< the template played on the target; may be empty
  std::string soundEffectID;           ///< may be empty

  const SkillInfo* skillCategory = nullptr;  ///< selects the mastery that strengthens it
  std::vector<SkillRequirement> skillRequirements;
  std::vector<SkillIncrease> skillIncreases;
  const StatInfo* abilityScalingStat = nullptr;  ///< named in its description
  std::vector<const EquipTypeInfo*> requiredEquipTypes;
  const RaceInfo* requiredRace = nullptr;
  PlusType plusType = PlusType::None;
  bool AppearsInAbilityMenu = true;

 private:
  void ReadNumbers(RecordReader& in);
  void ReadBehaviour(RecordReader& in);
  void ReadLearning(RecordReader& in);
};

}  // namespace qm
