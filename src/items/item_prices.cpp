/*
 * Works out prices in two stages. `GetValueOfItem` picks a base price from the item's value and
 * the screen's mode, and the selling and buying functions then apply the guild's bonus and the
 * amount. `GetShownPrice` calls those same functions with an amount of one, so a displayed price
 * agrees with a trade of a single unit.
 */
#include "items/item_prices.h"

#include <algorithm>
#include <cmath>

#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/ids/rarity_ids.h"
#include "save/save_file.h"

namespace qm {
namespace {

/// Shops pay a tenth of an item's value.
constexpr int kSellingDivisor = 10;

int Scaled(int amount, float factor) { return Extensions::ToRoundedCappedInt(factor * static_cast<float>(amount)); }

// The floor comes after the rate, so an item whose price has shrunk to 0 still fetches 1.
int AtWorldCurrencyRate(int price) { return std::max(Scaled(price, SaveFile::Instance->worldCurrencyRate), 1); }

/// Common pieces drop by the hundred, so they fetch next to nothing until their tier or plus level is high.
int SellingPriceOfEquip(const EquipItemObject& equip) {
  // Integer division drops the remainder: a value of 259 becomes 25 before the world rate is
  // applied.
  if (equip.GetRarity().rarityID != RarityId::kCommon) return AtWorldCurrencyRate(equip.GetValue() / kSellingDivisor);
  const EquipMaker& maker = *EquipMaker::Instance;
  // A tier 1 piece without plus levels has a share of 0 and is lifted to 1 below. If the tier
  // scale were 0.01, a tier 4 piece worth 500 would give 0.03 * 500 = 15. The share takes the
  // place of the division by ten.
  const float share = maker.CommonTierScale * static_cast<float>(equip.tier - 1) +
                      maker.CommonPlusScale * static_cast<float>(equip.plusModifier);
  return AtWorldCurrencyRate(std::max(Scaled(equip.GetValue(), share), 1));
}

// Upgrading has no price of its own here and gives 0, while the other listed modes give at least
// 1.
int PriceOfEquip(const EquipItemObject& equip, InventoryMode mode) {
  switch (mode) {
    case InventoryMode::Default:
    case InventoryMode::Buy:
      return std::max(equip.GetValue(), 1);
    case InventoryMode::Gamble:
      return std::max(equip.GetGambleValue(), 1);
    case InventoryMode::Sell:
    case InventoryMode::Equipment:
    case InventoryMode::Dismantle:
      return SellingPriceOfEquip(equip);
    case InventoryMode::UpgradeEquip:
      break;
  }
  return 0;
}

// A bonus of 0.2 makes buying cost 0.8 of the price. The selling factor adds its bonus instead,
// giving 1.2.
float BuyingFactor() { return 1 - GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kShopBuyPrice); }

float SellingFactor() { return 1 + GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kShopSellPrice); }

}  // namespace

int GetValueOfItem(const ItemObject& item, InventoryMode inventoryMode) {
  // Both tests are needed: the object must be of the equipment class and its definition must have
  // the equipment type. Anything else is priced as a plain item.
  if (item.AsEquip() && item.GetItemType() == ItemType::Equipment) return PriceOfEquip(*item.AsEquip(), inventoryMode);
  if (inventoryMode == InventoryMode::Buy) return std::max(item.GetValue(), 1);
  if (inventoryMode == InventoryMode::Sell) return AtWorldCurrencyRate(item.GetValue() / kSellingDivisor);
  // Plain items have a base price only when bought or sold.
  return 0;
}

int64_t GetSellingProceeds(const ItemObject& item, int amount) {
  // The unit price is rounded before it is multiplied, so a base of 13 with a factor of 1.1 gives
  // 14 each and 140 for ten. Widening the amount first keeps the product from overflowing an
  // `int`.
  return int64_t{amount} * Scaled(GetValueOfItem(item, InventoryMode::Sell), SellingFactor());
}

int64_t GetBuyingCost(const ItemObject& item, InventoryMode inventoryMode, int amount) {
  return int64_t{amount} * Scaled(GetValueOfItem(item, inventoryMode), BuyingFactor());
}

// Rounds once for the whole stack, unlike `GetBuyingCost`. A base of 13 with a factor of 0.9 costs
// 117 for ten here, while rounding each unit to 12 first would make it 120.
int64_t GetStackBuyingCost(const ItemObject& item, InventoryMode inventoryMode, int stackSize) {
  const float each = BuyingFactor() * static_cast<float>(GetValueOfItem(item, inventoryMode));
  return std::llrint(each * static_cast<float>(stackSize));
}

// Decides which guild factor a shown price gets: the selling one for proceeds, the buying one for
// costs, and none for worth.
PriceKind GetPriceKind(InventoryMode inventoryMode) {
  switch (inventoryMode) {
    case InventoryMode::Sell:
    case InventoryMode::Equipment:
    case InventoryMode::Dismantle:
      return PriceKind::Proceeds;
    case InventoryMode::Buy:
    case InventoryMode::Gamble:
      return PriceKind::Cost;
    case InventoryMode::Default:
    case InventoryMode::UpgradeEquip:
      break;
  }
  return PriceKind::Worth;
}

int64_t GetShownPrice(const ItemObject& item, InventoryMode inventoryMode) {
  switch (GetPriceKind(inventoryMode)) {
    case PriceKind::Proceeds:
      // The equipment and dismantling screens name what the piece would fetch when it is sold from the storehouse.
      return GetSellingProceeds(item, 1);
    case PriceKind::Cost:
      return GetBuyingCost(item, inventoryMode, 1);
    case PriceKind::Worth:
      break;
  }
  // Worth is the bare base price, without a guild bonus. It is 0 for a plain item in the default
  // mode, and for equipment in the upgrade mode.
  return GetValueOfItem(item, inventoryMode);
}

}  // namespace qm
