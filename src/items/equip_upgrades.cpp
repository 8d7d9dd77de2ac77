/*
 * Prices the improvements of a piece and carries out the tier and rarity ones. A quote bundles
 * material, currency and whether the step is possible; the caller checks it with
 * CanPurchaseUpgrade, then calls Pay and applies the change. Neither Pay nor the raising functions
 * repeat those checks, so the order matters.
 */
#include "items/equip_upgrades.h"

#include <algorithm>

#include "characters/definitions/stat_database.h"
#include "engine/core/lists.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/ids/item_ids.h"
#include "items/inventory.h"
#include "items/item_database.h"

namespace qm {
namespace {

constexpr int kUpgradePriceUnit = 1000;
constexpr int kTierMaterialCost = 5;
constexpr int kHighestPlusLevel = 10;

// The cast drops the fraction: a modifier of 1.2345 costs 1234.
int64_t UpgradePrice(float costModifier) { return static_cast<int64_t>(costModifier * kUpgradePriceUnit); }

bool CanUpgradeTier(const EquipItemObject& piece) {
  return piece.GetTier() < ItemDatabase::Instance->GetMaximumEquipTier() && piece.GetNextTierEquip();
}

}  // namespace

bool UpgradeQuote::CanPurchaseUpgrade(const Inventory& store) const {
  // A quote without a material passes this part, whatever the store holds.
  const bool hasMaterial = !material || store.GetTotalAmountOfMaterial(material->itemID) >= materialCost;
  return isPossible && hasMaterial && store.HasEnoughCurrency(currencyCost);
}

void UpgradeQuote::Pay(Inventory& store) const {
  if (material) store.RemoveFromMaterialsInventory(material->itemID, materialCost);
  store.ChangeCurrencyAmount(-currencyCost);
}

UpgradeQuote EquipUpgrades::Quote(const EquipItemObject& piece, MainUpgrade upgrade) {
  const ItemInfo* material = piece.GetEquipInfo().GetUpgradeMaterial();
  const int64_t price = UpgradePrice(piece.GetUpgradeCostModifier());
  switch (upgrade) {
    case MainUpgrade::NextTier:
      return {material, kTierMaterialCost, price, CanUpgradeTier(piece)};
    case MainUpgrade::NextRarity:
      // Rarity numbers count from 1, so the first rarity costs 2 and the third 6.
      return {material, 2 * EquipMaker::Instance->GetRarityNumber(piece.rarityID), price,
              !Trimmed(piece.GetRarity().nextRarityID).empty()};
    case MainUpgrade::PlusLevel:
      // The cost is the level being reached: going from plus 3 to plus 4 takes 4. Plus 9 is the
      // last level that can still rise.
      return {ItemDatabase::Instance->GetItemInfo(ItemId::kChromaticDust), piece.plusModifier + 1, price,
              piece.plusModifier < kHighestPlusLevel};
    case MainUpgrade::RerollAll:
      break;
  }
  // Leaves out plus level and imperfect rolls, so these don't raise the price of rerolling. The
  // check for an empty list is needed because a piece without bonuses counts as perfect.
  return {nullptr, 0, UpgradePrice(piece.GetUpgradeCostModifierWithoutPlusAndPerfects()),
          !piece.bonusStatsOnEquip.empty() && !piece.AreBonusStatRollsPerfect()};
}

UpgradeQuote EquipUpgrades::QuoteStatReroll(const EquipItemObject& piece, int bonusSlot) {
  const int64_t price =
      std::min<int64_t>((int64_t{piece.timesModsRerolled} + 1) * kUpgradePriceUnit, kSpecificModsCost);
  // With no other stat left to draw, the player would pay for nothing.
  const bool isPossible =
      bonusSlot < Count(piece.bonusStatsOnEquip) && !StatDatabase::Instance->GetUnusedBonusStats(piece).empty();
  return {piece.GetEquipInfo().GetUpgradeMaterial(), 1, price, isPossible};
}

UpgradeQuote EquipUpgrades::QuoteStatChoice(const EquipItemObject& piece, int bonusSlot) {
  return {ItemDatabase::Instance->GetItemInfo(ItemId::kGoldenAcorn), 1, kSpecificModsCost,
          bonusSlot < Count(piece.bonusStatsOnEquip)};
}

void EquipUpgrades::RaiseTier(EquipItemObject& piece) {
  piece.tier = std::min(piece.GetTier() + 1, ItemDatabase::Instance->GetMaximumEquipTier());
  // The next tier's definition is used without a null check, so CanUpgradeTier must hold
  // beforehand.
  piece.itemID = piece.GetNextTierEquip()->itemID;
}

void EquipUpgrades::RaiseRarity(EquipItemObject& piece) {
  // Set before the stat is added, so the database sees the piece at its new rarity. At the top of
  // the ladder the next id is empty, and storing it would make GetRarity fall back to the first
  // rarity.
  piece.rarityID = piece.GetRarity().nextRarityID;
  StatDatabase::Instance->AddBonusStatToEquip(piece);
}

std::vector<const StatInfo*> EquipUpgrades::GetPossibleSpecificModBonuses(const EquipItemObject& piece) {
  const StatDatabase& database = *StatDatabase::Instance;
  // This is a copy, so the filtering below leaves the database's own lists whole.
  std::vector<const StatInfo*> stats =
      piece.GetEquipSlot() == EquipSlot::Utility ? database.potionStatDatabaseList : database.statDatabaseList;
  std::erase_if(stats, [&](const StatInfo* stat) {
    return stat->cannotBeGeneratedOnEquips || !stat->CanGenerateOnEquipType(piece.GetSubItemType());
  });
  return stats;
}

}  // namespace qm
