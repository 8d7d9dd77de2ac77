/*
 * Answers what a god looks like and what its next upgrade costs, by combining its definition with
 * the plus upgrade held in `GodsManager` and the inventory in the save. Both singletons must exist
 * before these queries are called.
 */
#include <algorithm>

#include "characters/definitions/stat_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "items/item_info.h"
#include "save/save_file.h"

namespace qm {

const Sprite& GodInfo::GetStatueTexture() const {
  // `at` throws if the data has no texture for the upgrade held.
  return statueTextures.at(GodsManager::Instance->GetGodPlusUpgrade(godID));
}

int GodInfo::GetPedestalUpgradeState(int plusUpgrade) const {
  // A negative upgrade counts as 0 and gives the first state.
  return pedestalUpgradeStates.at(std::max(plusUpgrade, 0));
}

const GodStatUpgrade& GodInfo::GetStatUpgrade(std::string_view statID) const {
  for (const GodStatUpgrade& upgrade : statUpgrades) {
    if (upgrade.stat->statID == statID) return upgrade;
  }
  // This fallback needs at least one upgrade in the list; `at` throws on an empty one.
  return statUpgrades.at(0);
}

const GodPlusUpgradeCost* GodInfo::GetCurrentPlusUpgradeCost() const {
  const int plusUpgrade = GodsManager::Instance->GetGodPlusUpgrade(godID);
  // The second test guards the index: with three costs, upgrade 2 reads the last and upgrade 3
  // gives null.
  const bool complete =
      GodsManager::Instance->IsGodAtMaxPlusUpgrade(godID) || plusUpgrade >= std::ssize(plusUpgradeCosts);
  return complete ? nullptr : &plusUpgradeCosts[plusUpgrade];
}

bool GodInfo::CanAffordPlusUpgradeCurrencyCost() const {
  const GodPlusUpgradeCost* cost = GetCurrentPlusUpgradeCost();
  // No cost means nothing left to buy, which answers false, not affordable.
  return cost && SaveFile::Instance->inventory.HasEnoughCurrency(cost->currencyCost);
}

bool GodInfo::CanAffordPlusUpgradeMaterialCost() const {
  const GodPlusUpgradeCost* cost = GetCurrentPlusUpgradeCost();
  return cost && SaveFile::Instance->inventory.GetTotalAmountOfMaterial(cost->material->itemID) >= cost->materialAmount;
}

bool GodInfo::CanAffordPlusUpgradeCosts() const {
  return CanAffordPlusUpgradeCurrencyCost() && CanAffordPlusUpgradeMaterialCost();
}

}  // namespace qm
