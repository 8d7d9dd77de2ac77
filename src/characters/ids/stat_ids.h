#pragma once

#include "engine/core/id_list.h"

/// The stats that code names.
namespace qm::StatId {

// clang-format off
#define QM_STAT_IDS(ID) \
  ID(kMeleeAttack, "meleeattack") \
  ID(kMaximumLife, "maximumlife") \
  ID(kExpeditionPower, "expeditionpower") \
  ID(kLessMonsterPhysicalDefense, "lessmonsterphysicaldefense") \
  ID(kLessMonsterMagicalDefense, "lessmonstermagicaldefense") \
  ID(kMaximumBarrier, "maximumbarrier") \
  ID(kLifeBonus, "lifebonus") \
  ID(kBarrierBonus, "barrierbonus") \
  ID(kLifeRegen, "liferegen") \
  ID(kBarrierRegen, "barrierregen") \
  ID(kMagicPower, "magicpower") \
  ID(kMeleeAccuracy, "meleeaccuracy") \
  ID(kMagicAccuracy, "magicaccuracy") \
  ID(kMeleeCritChance, "meleecritchance") \
  ID(kMagicCritChance, "magiccritchance") \
  ID(kMeleeSpeedBonus, "meleespeedbonus") \
  ID(kMagicSpeedBonus, "magicspeedbonus") \
  ID(kMeleeDelay, "meleedelay") \
  ID(kAgility, "agility") \
  ID(kPhysicalDefense, "physicaldefense") \
  ID(kMagicalDefense, "magicaldefense") \
  ID(kPhysicalBlockChance, "physicalblockchance") \
  ID(kMagicalBlockChance, "magicalblockchance") \
  ID(kControlResistance, "controlresistance") \
  ID(kAilmentResistance, "ailmentresistance") \
  ID(kThorns, "thorns") \
  ID(kReflect, "reflect") \
  ID(kThornsBonusDamage, "thornsbonusdamage") \
  ID(kReflectBonusDamage, "reflectbonusdamage") \
  ID(kLifeSteal, "lifesteal") \
  ID(kBarrierSteal, "barriersteal") \
  ID(kMagicFind, "magicfind") \
  ID(kSecurityChance, "securitychance") \
  ID(kExperienceBonus, "experiencebonus") \
  ID(kSwordMastery, "swordmastery") \
  ID(kKatanaMastery, "katanamastery") \
  ID(kDaggerMastery, "daggermastery") \
  ID(kClubMastery, "clubmastery") \
  ID(kStaffMastery, "staffmastery") \
  ID(kLanceMastery, "lancemastery") \
  ID(kAxeMastery, "axemastery") \
  ID(kFistMastery, "fistmastery") \
  ID(kItemMastery, "itemmastery") \
  ID(kWhiteMagicMastery, "whitemagicmastery") \
  ID(kBlackMagicMastery, "blackmagicmastery") \
  ID(kRedMagicMastery, "redmagicmastery") \
  ID(kGreenMagicMastery, "greenmagicmastery") \
  ID(kPurpleMagicMastery, "purplemagicmastery") \
  ID(kTwoHandedMastery, "twohandedmastery") \
  ID(kLightArmorMastery, "lightarmormastery") \
  ID(kMediumArmorMastery, "mediumarmormastery") \
  ID(kHeavyArmorMastery, "heavyarmormastery") \
  ID(kLifeRestoredOnUse, "liferestoredonuse") \
  ID(kBarrierRestoredOnUse, "barrierrestoredonuse") \
  ID(kLifeRestoredOnPartyMemberOnUse, "liferestoredonpartymemberonuse") \
  ID(kBarrerRestoredOnPartyMemberOnUse, "barrerrestoredonpartymemberonuse") \
  ID(kChanceToGainUseBlock, "chancetogainuseblock") \
  ID(kChanceToGainUseCrit, "chancetogainusecrit") \
  ID(kChanceToGainUseDamageTaken, "chancetogainusedamagetaken") \
  ID(kItemEffectiveness, "itemeffectiveness") \
  ID(kEffectivenessBonus, "effectivenessbonus") \
  ID(kCooldownTime, "cooldowntime") \
  ID(kCooldownReduction, "cooldownreduction") \
  ID(kUses, "uses")
// clang-format on
QM_ID_LIST(QM_STAT_IDS);

}  // namespace qm::StatId
