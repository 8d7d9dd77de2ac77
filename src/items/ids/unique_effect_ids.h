#pragma once

#include "engine/core/id_list.h"

/// The effects of unique legendaries that code names.
namespace qm::UniqueEffectId {

// clang-format off
#define QM_UNIQUE_EFFECT_IDS(ID) \
  ID(kGainBlockChanceAsLifeAndBarrier, "GainBlockChanceAsLifeAndBarrier") \
  ID(kMagicalDefenseAddedToAgility, "MagicalDefenseAddedToAgility") \
  ID(kThornsIsAddedToReflect, "ThornsIsAddedToReflect") \
  ID(kPhysicalDefenseIsAlwaysZero, "PhysicalDefenseIsAlwaysZero") \
  ID(kMagicalDefenseIsAlwaysZero, "MagicalDefenseIsAlwaysZero") \
  ID(kAllocatesHandToHandPerks, "AllocatesHandToHandPerks") \
  ID(kAllRacialPassivesAreActive, "AllRacialPassivesAreActive") \
  ID(kChanceToGainDoubleExp, "ChanceToGainDoubleExp") \
  ID(kCannotGainStatusEffects, "CannotGainStatusEffects") \
  ID(kAbilitiesHavePhysicalPierce, "AbilitiesHavePhysicalPierce") \
  ID(kAbilitiesInflictShedChance, "AbilitiesInflictShedChance") \
  ID(kAbilityPowerIsAlwaysOne, "AbilityPowerIsAlwaysOne") \
  ID(kAblitiesFillOnEncounters, "AblitiesFillOnEncounters") \
  ID(kAllAxeAbilitiesUsable, "AllAxeAbilitiesUsable") \
  ID(kAlwaysCounterattack, "AlwaysCounterattack") \
  ID(kAlwaysCrit, "AlwaysCrit") \
  ID(kAmbushesTakeLonger, "AmbushesTakeLonger") \
  ID(kBlackMagicAbilitiesHalved, "BlackMagicAbilitiesHalved") \
  ID(kCanEquipAllRacialAbilities, "CanEquipAllRacialAbilities") \
  ID(kCannotBlock, "CannotBlock") \
  ID(kCannotGiveStatusEffects, "CannotGiveStatusEffects") \
  ID(kChanceForMagicAbilitiesToFail, "ChanceForMagicAbilitiesToFail") \
  ID(kChanceToIgnoreBarrier, "ChanceToIgnoreBarrier") \
  ID(kChanceToKillOnCrit, "ChanceToKillOnCrit") \
  ID(kCounterattacksCrit, "CounterattacksCrit") \
  ID(kCritsDoTripleDamage, "CritsDoTripleDamage") \
  ID(kEnemiesHaveLessAccuracy, "EnemiesHaveLessAccuracy") \
  ID(kEnemyCantDodgeIfEnoughStacks, "EnemyCantDodgeIfEnoughStacks") \
  ID(kEnemyMagicAbilitiesAlwaysTargetYou, "EnemyMagicAbilitiesAlwaysTargetYou") \
  ID(kEnemyMagicAbilitiesTargetYouTwice, "EnemyMagicAbilitiesTargetYouTwice") \
  ID(kEveryoneTakesLifeDamagePerSecond, "EveryoneTakesLifeDamagePerSecond") \
  ID(kGainAbilityPowerFromBlock, "GainAbilityPowerFromBlock") \
  ID(kGainMeleeAttackPerDungeonDive, "GainMeleeAttackPerDungeonDive") \
  ID(kGivePoisonStacksEverySecond, "GivePoisonStacksEverySecond") \
  ID(kIgnorePhysicalDefenseIfEnemyAlmostDead, "IgnorePhysicalDefenseIfEnemyAlmostDead") \
  ID(kMagicAbilitiesAlwaysCrit, "MagicAbilitiesAlwaysCrit") \
  ID(kMagicAbilitiesHaveLightning, "MagicAbilitiesHaveLightning") \
  ID(kMaximumLifeAddedToThorns, "MaximumLifeAddedToThorns") \
  ID(kMoreWhiteMagicDamage, "MoreWhiteMagicDamage") \
  ID(kNameLetterAbilityPowerUp, "NameLetterAbilityPowerUp") \
  ID(kNoTrapDamage, "NoTrapDamage") \
  ID(kNonRacialAbilitiesAreHalfEffective, "NonRacialAbilitiesAreHalfEffective") \
  ID(kOffensiveAbilitiesTargetAllEnemies, "OffensiveAbilitiesTargetAllEnemies") \
  ID(kOnlyHandAndAxeAbilitiesUsable, "OnlyHandAndAxeAbilitiesUsable") \
  ID(kRandomNegativeStatusEffect, "RandomNegativeStatusEffect") \
  ID(kReflectAlsoActsAsThorns, "ReflectAlsoActsAsThorns") \
  ID(kRegenLifeWhenPoisoned, "RegenLifeWhenPoisoned") \
  ID(kUtilityItemUseToDefeat, "UtilityItemUseToDefeat") \
  ID(kWhiteMagicAlwaysHit, "WhiteMagicAlwaysHit") \
  ID(kYouAlwaysDodgeSecondAbilities, "YouAlwaysDodgeSecondAbilities") \
  ID(kYouCannotDealDirectDamage, "YouCannotDealDirectDamage")
// clang-format on
QM_ID_LIST(QM_UNIQUE_EFFECT_IDS);

}  // namespace qm::UniqueEffectId
