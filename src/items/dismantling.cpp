/*
 * Works out the price of taking equipment apart and the chance of each material it may yield. The
 * functions just calculate: they take nothing from an inventory and roll no chance.
 */
#include "items/dismantling.h"

#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/ids/item_ids.h"
#include "items/item_database.h"

namespace qm::Dismantling {

int GetCostOfItemDismantle(const EquipItemObject& equip) {
  constexpr int kCostPerTier = 200;
  constexpr int kCostPerRarity = 100;
  // Tier 3 with rarity number 2 costs 3 * 200 + 2 * 100 = 800, or 1600 for a unique legendary.
  const int cost =
      equip.GetTier() * kCostPerTier + EquipMaker::Instance->GetRarityNumber(equip.rarityID) * kCostPerRarity;
  return equip.IsUniqueLegendary() ? 2 * cost : cost;
}

int64_t TotalCostOfSelectedItems(std::span<const EquipPtr> selection) {
  // Wider than a single cost, so a large selection doesn't overflow.
  int64_t total = 0;
  for (const EquipPtr& equip : selection) total += GetCostOfItemDismantle(*equip);
  return total;
}

std::vector<PossibleGain> GetPossibleItemGainsFromItem(const EquipItemObject& equip) {
  const ItemDatabase& items = *ItemDatabase::Instance;
  const auto tier = static_cast<float>(equip.tier);
  const auto rarityNumber = static_cast<float>(EquipMaker::Instance->GetRarityNumber(equip.rarityID));
  std::vector<PossibleGain> gains{{equip.GetEquipInfo().GetUpgradeMaterial(), 1}};
  // A unique legendary gives no dust, but three times the acorn chance of an ordinary legendary:
  // 0.15 against 0.05 at tier 5.
  if (equip.IsUniqueLegendary()) {
    gains.push_back({items.GetItemInfo(ItemId::kGoldenAcorn), 0.03f * tier});
    return gains;
  }
  gains.push_back({items.GetItemInfo(ItemId::kChromaticDust), tier * 0.01f + rarityNumber * 0.01f});
  if (equip.IsLegendary()) gains.push_back({items.GetItemInfo(ItemId::kGoldenAcorn), 0.01f * tier});
  return gains;
}

}  // namespace qm::Dismantling
