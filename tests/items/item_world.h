#pragma once

#include <string_view>

namespace qm {

/// Just enough definitions to hold items and to start, save and load a game.
inline constexpr std::string_view kItemWorld = R"toml(
[stat]
rolled = { template = true, equipTypesToGenerateIn = ["Sword"], valueOnEquips = 10, statAmountPerEquipTier = [3, 6, 9, 12, 15, 18, 21, 24, 27, 30, 33, 36, 39] }
fraction = { template = true, statDisplayType = "Percent", statAmountPerEquipTier = [0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1] }
maximumlife = { baseAmount = 100, minAmount = 1 }
meleeattack = { like = "rolled", rarityInEquipGeneration = 8 }
agility = { like = "rolled" }
meleecritchance = { like = "fraction", equipTypesToGenerateIn = ["Sword"] }
thorns = { like = "rolled", cannotBeGeneratedOnEquips = true }
reflect = { like = "rolled", rarityInEquipGeneration = 0 }
physicaldefense = { like = "rolled", equipTypesToGenerateIn = ["Shield"] }
meleedelay = { statDisplayType = "Float" }
uses = { owner = "UtilityItem", statDisplayType = "Float", statAmountPerEquipTier = [1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1], equipTypesToGenerateIn = ["RestorationPotion"] }
itemeffectiveness = { owner = "UtilityItem" }
cooldowntime = { owner = "UtilityItem", statDisplayType = "Float" }
effectivenessbonus = { like = "fraction", owner = "UtilityItem" }
cooldownreduction = { like = "fraction", owner = "UtilityItem" }
expeditionpower = { owner = "Summary" }

[skill]
level = { maxLevel = 9999, overallLevelSkill = true }
swords = { maxLevel = 999, expPerLevel = 10, statIncreases = [{ statThatIncreases = "meleeattack", increaseAmountPerLevel = 2 }] }

[race.waykin]
skillIncreases = [{ skillThatIncreases = "swords", increaseAmount = 44 }]

[rarity]
common = { rarity = 100, rarityColorTag = "<color=white>" }
uncommon = { rarity = 40, statBonuses = 1, bonusMultiplier = 1.5, valueMultiplier = 2, rarityColorTag = "<color=green>" }
rare = { rarity = 15, statBonuses = 2, bonusMultiplier = 2, valueMultiplier = 3 }
legendary = { rarity = 1, statBonuses = 5, bonusMultiplier = 3, valueMultiplier = 10 }
uniquelegendary = { rarity = -1, rarityColorTag = "<color=red>" }

[plus_modifier]
none = { rarity = 100 }
three = { plusValue = 3, rarity = 10 }

[item]
ore = { subItemType = "Ore", tier = 2, baseValueMultiplier = 0.45 }
ration = { itemType = "Consumable", subItemType = "Leaf", baseValueMultiplier = 25 }
oddment = { itemType = "Consumable", canStack = false }

[equip_type]
Sword = { gamblePrice = 500 }
Shield = {}
RestorationPotion = { equippableOnCharacter = false }

[unique_effect]
NoTrapDamage = { amountPerTier = 2.5, epAmountPerTier = 7 }

[equipment.sword]
equipType = "Sword"
equipSlot = "Weapon"
skillRequirements = [{ requiredSkill = "swords", requiredAmount = 30 }]
equipBaseStats = [
  { stat = "meleeattack", statAmount = 10, multipliesByTier = true },
  { stat = "agility", statAmount = 10, multipliesByTier = true, decreasedByQuality = true },
  { stat = "meleedelay", statAmount = 2 },
]

[equipment.quill]
like = "sword"
tier = 11
isUniqueLegendary = true
uniqueLegendaryEffects = ["NoTrapDamage"]

[equipment.shield]
equipType = "Shield"
equipSlot = "Offhand"
tier = 3
gambleShopLevel = 2

[equipment.cape]
subItemType = "QuickCape"
equipSlot = "Back"
tier = 4
gambleShopLevel = 3

[equipment.potion]
equipType = "RestorationPotion"
equipSlot = "Utility"
gambleShopLevel = 5
equipBaseStats = [
  { stat = "uses", statAmount = 2.9 },
  { stat = "itemeffectiveness", statAmount = 55 },
  { stat = "cooldowntime", statAmount = 20 },
]

[guildupgrade]
legendarydroprate = { amountPerUpgrade = 1 }
weapondroprate = { amountPerUpgrade = 0.25 }
materialdroprate = { amountPerUpgrade = 0.5 }
shopsellprice = { amountPerUpgrade = 0.5 }
shopbuyprice = { amountPerUpgrade = 0.25 }

[location]
tavern = { locationUpgradeCosts = [{}, {}, {}, {}, {}] }
adventurerguild = { like = "tavern" }
shopitems = { like = "tavern" }

[status.okay]
[weather.sunny]
[achievement.Architect]
[quest.rats]
expReward = 250
[god.godlife]
[dungeon.dungeon1]

[settings.DungeonManager]
dungeonDatabase = ["dungeon1"]

[settings.GuildManager]
guildEmblemLayerA = ["a", "b", "c"]
guildEmblemLayerC = ["a", "b"]

[settings.CharacterMaker]
customizationColorDatabase = ["#ff8000"]

[settings.EquipMaker]
CommonTierScale = 0.01
CommonPlusScale = 0.02

[settings.ItemDatabase]
baseItemValuesPerTier = [10, 20]
baseEquipmentValuesPerTier = [617, 700, 800, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000]
startingUtilities = ["potion", "potion", "potion", "potion", "potion"]
startingUtilities2 = ["potion", "potion", "potion", "potion", "potion"]
)toml";

}  // namespace qm
