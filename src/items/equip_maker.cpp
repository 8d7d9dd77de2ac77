/*
 * Loads the rarity and plus-level tables and rolls new pieces of equipment from them. OnWake must
 * have filled both tables before anything is rolled, since the rolls index into them. A piece
 * starts in its plain form, then takes a rarity, a plus level and perhaps another tier, may turn
 * into a unique legendary, and receives its bonus stats last. Both tables are walked the same way:
 * one roll is held against each entry's threshold, and the last entry that passes wins.
 */
#include "items/equip_maker.h"

#include <algorithm>

#include "characters/definitions/stat_database.h"
#include "engine/core/lists.h"
#include "engine/core/random.h"
#include "engine/data/definitions.h"
#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/equip_item_object.h"
#include "items/ids/rarity_ids.h"
#include "items/item_database.h"

namespace qm {
namespace {

constexpr float kUniqueLegendaryChance = 0.1f;

float RollPercent() { return Random::Range(0.0f, 100.0f); }

}  // namespace

void EquipMaker::OnWake() {
  Singleton::OnWake();
  const Definitions& definitions = Definitions::Current();
  equipRarities = definitions.All<EquipRarity>();
  equipPlusModifiers = definitions.All<EquipPlusModifier>();
  uniqueLegendaryRarity = definitions.Find<EquipRarity>(RarityId::kUniqueLegendary);
  definitions.ReadSettings("EquipMaker", *this);
}

void EquipMaker::Read(RecordReader& in) {
  in.Field("maxTier", maxTier);
  in.Field("tierUpgradeCostScale", tierUpgradeCostScale);
  in.Field("perRarityUpgradeCostMultiplier", perRarityUpgradeCostMultiplier);
  in.Field("perPlusUpgradeCostMultiplier", perPlusUpgradeCostMultiplier);
  in.Field("perPerfectModifierCostMultiplier", perPerfectModifierCostMultiplier);
  in.Field("plusModIntIncrease", plusModIntIncrease);
  in.Field("plusModFloatIncrease", plusModFloatIncrease);
  in.Field("CommonTierScale", CommonTierScale);
  in.Field("CommonPlusScale", CommonPlusScale);
}

int EquipMaker::GetRarityIndex(std::string_view rarityID) const {
  for (int index = 0; index < Count(equipRarities); ++index) {
    if (equipRarities[index]->rarityID == rarityID) return index;
  }
  return -1;
}

int EquipMaker::GetFastRarityIndex(std::string_view rarityID) const { return std::max(GetRarityIndex(rarityID), 0); }

const EquipRarity& EquipMaker::GetRarity(std::string_view rarityID) const {
  // An unknown id falls back to position 0, so this throws only when no rarities are loaded.
  return *equipRarities.at(GetFastRarityIndex(rarityID));
}

const EquipRarity& EquipMaker::GetRandomRarity(float additionalMagicFind, int minimumRarity) const {
  // The minimum is the result when no threshold passes; a position outside the list throws.
  const EquipRarity* result = equipRarities.at(minimumRarity);
  const float roll = RollPercent();
  // The roll is shared by all steps, so the order of the list decides. With thresholds of 100, 30
  // and 5, a roll of 4 passes all three and yields the third, while a roll of 20 yields the
  // second. Magic find of 0.5 lifts the 30 to 45, so a roll of 40 then reaches the second as well.
  for (int index = minimumRarity; index < Count(equipRarities); ++index) {
    const EquipRarity* rarity = equipRarities[index];
    float threshold = rarity->rarity;
    if (rarity->rarityID == RarityId::kLegendary) {
      // The guild bonus widens the legendary step alone and compounds with magic find: a threshold
      // of 2 with 0.5 from each becomes 2 * 1.5 * 1.5 = 4.5.
      threshold *= 1 + GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kLegendaryDropRate);
    }
    if (roll <= (1 + additionalMagicFind) * threshold) result = rarity;
  }
  return *result;
}

const EquipPlusModifier& EquipMaker::GetRandomPlusModifier(float additionalMagicFind) const {
  // The first entry stands in when no threshold passes, so an empty table throws here.
  const EquipPlusModifier* result = equipPlusModifiers.at(0);
  const float roll = RollPercent();
  for (const EquipPlusModifier* plus : equipPlusModifiers) {
    if (roll <= (1 + additionalMagicFind) * plus->rarity) result = plus;
  }
  return *result;
}

EquipPtr EquipMaker::GenerateNewEquipFromSpecificEquip(const EquipItemInfo& equipItemInfo, bool canBeUniqueLegendary,
                                                       float additionalMagicFind, int overrideTier,
                                                       int minimumRarity) const {
  EquipPtr piece = GenerateGenericSpecificEquip(equipItemInfo);
  const EquipRarity& rolled = GetRandomRarity(additionalMagicFind, minimumRarity);
  piece->plusModifier = GetRandomPlusModifier(additionalMagicFind).plusValue;
  // An override of 0 or less keeps the definition's own tier.
  if (overrideTier > 0) piece->tier = overrideTier;
  // A unique definition keeps the legendary rarity that GenerateGenericSpecificEquip gave it,
  // whatever was rolled.
  if (!equipItemInfo.isUniqueLegendary) piece->rarityID = rolled.rarityID;

  // A piece that turns unique keeps the tier, and draws the bonus stats, of the one it replaces.
  const bool mayTurnUnique =
      canBeUniqueLegendary && equipItemInfo.equipSlot != EquipSlot::Utility && rolled.rarityID == RarityId::kLegendary;
  if (mayTurnUnique && Helper::RollChance(kUniqueLegendaryChance)) {
    // Swapping the id is enough, as the rarity is already legendary. With no unique to draw, the
    // piece stays an ordinary legendary.
    if (const EquipItemInfo* unique = ItemDatabase::Instance->GetRandomUniqueLegendary())
      piece->itemID = unique->itemID;
  }
  // Comes last because the number of stats depends on the rarity settled above.
  piece->bonusStatsOnEquip =
      StatDatabase::Instance->GenerateBonusStatsForEquip(piece->GetRarity().statBonuses, equipItemInfo);
  return piece;
}

EquipPtr EquipMaker::GenerateGenericSpecificEquip(const EquipItemInfo& equipItemInfo) const {
  auto piece = std::make_shared<EquipItemObject>(equipItemInfo.itemID);
  piece->tier = equipItemInfo.tier;
  piece->rarityID = equipItemInfo.isUniqueLegendary ? std::string(RarityId::kLegendary) : equipRarities.at(0)->rarityID;
  return piece;
}

}  // namespace qm
