#pragma once

#include <cstdint>

#include "items/item_fwd.h"

namespace qm {

/// What an inventory grid does with its items, and so which price it shows.
enum class InventoryMode { Default, Sell, Buy, Equipment, UpgradeEquip, Gamble, Dismantle };

/// What one item costs or fetches in that mode, before the guild board's bonuses.
int GetValueOfItem(const ItemObject& item, InventoryMode inventoryMode);

/// What a shop pays for `amount` of an item, with the guild board's bonus.
int64_t GetSellingProceeds(const ItemObject& item, int amount);

/// What buying `amount` of an item costs, with the guild board's discount rounded on each one.
int64_t GetBuyingCost(const ItemObject& item, InventoryMode inventoryMode, int amount);

/// What a stack adds to the price of a whole shop's stock, with the discount rounded once.
int64_t GetStackBuyingCost(const ItemObject& item, InventoryMode inventoryMode, int stackSize);

}  // namespace qm
