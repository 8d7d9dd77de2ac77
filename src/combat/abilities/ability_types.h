/*
 * Gives AbilityInfo its vocabulary, one small enumeration for each choice in an ability's
 * definition. Each enumeration is followed by a QM_ENUM_NAMES line that repeats its enumerators by
 * hand, so adding, renaming or removing one means editing both places. The numbers are written
 * out, so a new enumerator can be placed anywhere in the list without shifting the others.
 */
#pragma once

/// The enumerations that say what an ability does, whom it reaches and which stats drive it.

#include "engine/core/enum_names.h"

namespace qm {

/// A Charge strengthens the user's next spells, an Imbue the next melee attacks.
enum class AbilityType { MeleeAttack = 0, MagicAttack = 1, Buff = 2, Heal = 3, Charge = 4, Imbue = 5 };
QM_ENUM_NAMES(AbilityType, MeleeAttack, MagicAttack, Buff, Heal, Charge, Imbue);

enum class DamageType { Physical = 0, Magical = 1, StatusEffect = 2 };
QM_ENUM_NAMES(DamageType, Physical, Magical, StatusEffect);

// The values jump from 7 to 100 and 1000, so they can't serve as array indices or be walked by
// counting.
enum class PowerScaleStat {
  MeleeAttack = 0,
  MagicPower = 1,
  MaximumLife = 2,
  MaximumBarrier = 3,
  Level = 4,
  PhysicalDefense = 5,
  MagicalDefense = 6,
  Agility = 7,
  CombinedLevels = 100,
  // Not the default: an AbilityInfo starts at MeleeAttack, so an ability without a scaling stat
  // has to be given NONE explicitly.
  NONE = 1000,
};
QM_ENUM_NAMES(PowerScaleStat, MeleeAttack, MagicPower, MaximumLife, MaximumBarrier, Level, PhysicalDefense,
              MagicalDefense, Agility, CombinedLevels, NONE);

// Kept apart from the power and speed stats, so a definition can combine them freely, for example
// MagicPower with MeleeAccuracy.
enum class AccuracyStat { MeleeAccuracy = 0, MagicAccuracy = 1 };
QM_ENUM_NAMES(AccuracyStat, MeleeAccuracy, MagicAccuracy);

enum class SpeedBonusStat { MeleeSpeedBonus = 0, MagicSpeedBonus = 1 };
QM_ENUM_NAMES(SpeedBonusStat, MeleeSpeedBonus, MagicSpeedBonus);

enum class AbilityTargetType {
  SingleOpponent = 0,
  SingleAlly = 1,
  AllOpponents = 2,
  AllAllies = 3,
  Self = 4,
  RandomOpponents = 5,
};
QM_ENUM_NAMES(AbilityTargetType, SingleOpponent, SingleAlly, AllOpponents, AllAllies, Self, RandomOpponents);

/// What a slot waits for once its delay has run out.
enum class WhenReadyAction {
  // The value an AbilityInfo starts with, so an ability waits for an event only when its
  // definition names one.
  UseRightAway = 0,
  WaitUntilPhysicallyAttacked = 1,
  WaitUntilEncounterStarts = 2,
  WaitUntilBlocking = 3,
  WaitUntilMagicallyAttacked = 4,
  WaitUntilAnyAttack = 5,
  // Far out of sequence with the others, so code must compare with the name and not assume a range
  // of 0 to 5.
  WaitUntilAllyIsDead = 1000,
};
QM_ENUM_NAMES(WhenReadyAction, UseRightAway, WaitUntilPhysicallyAttacked, WaitUntilEncounterStarts, WaitUntilBlocking,
              WaitUntilMagicallyAttacked, WaitUntilAnyAttack, WaitUntilAllyIsDead);

/// The "+" or "++" that marks the stronger form of an ability.
enum class PlusType { None = 0, Plus = 1, PlusPlus = 2 };
QM_ENUM_NAMES(PlusType, None, Plus, PlusPlus);

/// Special behaviours. No rule acts on ScaleByLevel or ReadyAllCounterattackAbilities.
enum class UniqueAbilityEffect {
  // An ability holds a list of these effects that starts empty, so having no special behaviour
  // doesn't require a NONE entry.
  NONE = 0,
  RestoreBarrier = 1,
  ScaleByLevel = 2,
  // The spelling is part of the name and recurs in the list below, so the two can only change
  // together.
  DestroyBarrierComplety = 3,
  GiveRandomNegativeStatusEffect = 4,
  RemoveAllNegativeStatusEffects = 5,
  IgnoreBarrier = 6,
  RemoveAllPositiveStatusEffects = 7,
  ActivateMeleeAbilityOnUse = 8,
  ReadyAllCounterattackAbilities = 9,
  DoubleDamageIfEnemyFullLifeOrBarrier = 10,
  KillIfLessThanQuarterLife = 11,
  ReviveTarget = 12,
  ActivateMagicAbilityOnUse = 13,
  BonusPowerFromTargetStatusesAndStacks = 14,
  DealQuarterCurrentLifeAndBarrierAsDamage = 15,
  ReadyACounterattackAbility = 16,
  GainStacksOfShellBeforeAbilityActivates = 17,
  HealEqualToShellStacks = 18,
  StrikeLightningDependingOnShellStacks = 19,
  ResetDelayOfARandomEnemyAbility = 20,
  LowerRandomStatStatusEffect = 21,
  LowerMultipleRandomStatStatusEffects = 22,
  FullHeal = 23,
  GainLifeAndBarrierRegenByLevel = 24,
  ResetDelayOfAllEnemyMeleeAbilities = 25,
  ResetDelayOfAllEnemyMagicAbilities = 26,
  GiveRandomPositiveStatusEffect = 27,
  RestoreRandomUtilityUse = 28,
  ReflectMagicWhenCountering = 29,
};
QM_ENUM_NAMES(UniqueAbilityEffect, NONE, RestoreBarrier, ScaleByLevel, DestroyBarrierComplety,
              GiveRandomNegativeStatusEffect, RemoveAllNegativeStatusEffects, IgnoreBarrier,
              RemoveAllPositiveStatusEffects, ActivateMeleeAbilityOnUse, ReadyAllCounterattackAbilities,
              DoubleDamageIfEnemyFullLifeOrBarrier, KillIfLessThanQuarterLife, ReviveTarget, ActivateMagicAbilityOnUse,
              BonusPowerFromTargetStatusesAndStacks, DealQuarterCurrentLifeAndBarrierAsDamage,
              ReadyACounterattackAbility, GainStacksOfShellBeforeAbilityActivates, HealEqualToShellStacks,
              StrikeLightningDependingOnShellStacks, ResetDelayOfARandomEnemyAbility, LowerRandomStatStatusEffect,
              LowerMultipleRandomStatStatusEffects, FullHeal, GainLifeAndBarrierRegenByLevel,
              ResetDelayOfAllEnemyMeleeAbilities, ResetDelayOfAllEnemyMagicAbilities, GiveRandomPositiveStatusEffect,
              RestoreRandomUtilityUse, ReflectMagicWhenCountering);

}  // namespace qm
