#pragma once

#include "engine/core/id_list.h"

/// The guild upgrades that code names.
namespace qm::GuildUpgradeId {

// clang-format off
#define QM_GUILD_UPGRADE_IDS(ID) \
  ID(kWeaponDropRate, "weapondroprate") \
  ID(kArmorDropRate, "armordroprate") \
  ID(kUtilityDropRate, "utilitydroprate") \
  ID(kMaterialDropRate, "materialdroprate") \
  ID(kLegendaryDropRate, "legendarydroprate") \
  ID(kShopSellPrice, "shopsellprice") \
  ID(kShopBuyPrice, "shopbuyprice") \
  ID(kExtraSlay, "extraslay") \
  ID(kSkillExp, "skillexp") \
  ID(kRacialPerksEffectIncrease, "racialperkseffectincrease") \
  ID(kPositiveStatusEffectsLength, "positivestatuseffectslength") \
  ID(kNegativeStatusEffectsLength, "negativestatuseffectslength") \
  ID(kNegativeStatusEffectChance, "negativestatuseffectchance") \
  ID(kIncreasedAbilityPowerAlone, "increasedabilitypoweralone") \
  ID(kIncreasedAbilityPowerParty, "increasedabilitypowerparty") \
  ID(kDropRateElitesAndBosses, "droprateelitesandbosses") \
  ID(kDamagePenetration, "damagepenetration") \
  ID(kLifeRegenCombat, "liferegencombat") \
  ID(kBarrierRegenCombat, "barrierregencombat") \
  ID(kShopStock, "shopstock") \
  ID(kAnotherTreasureFloorChance, "anothertreasurefloorchance") \
  ID(kAdditionalBossChest, "additionalbosschest") \
  ID(kNegativeEventChance, "negativeeventchance") \
  ID(kPositiveEventChance, "positiveeventchance") \
  ID(kPositiveEventEffects, "positiveeventeffects") \
  ID(kDropRateEvents, "droprateevents") \
  ID(kGoldFind, "goldfind") \
  ID(kDungeonExp, "dungeonexp") \
  ID(kAdvantageChance, "advantagechance") \
  ID(kStepsHealInDungeon, "stepshealindungeon") \
  ID(kHirePrice, "hireprice") \
  ID(kNeedLessQuestObjective, "needlessquestobjective") \
  ID(kQuestGoldRewards, "questgoldrewards") \
  ID(kTripleRewardChance, "triplerewardchance")
// clang-format on
QM_ID_LIST(QM_GUILD_UPGRADE_IDS);

}  // namespace qm::GuildUpgradeId
