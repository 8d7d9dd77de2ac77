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

/// What a figure shown for an item in a mode stands for: what selling it pays, what buying it costs, or, where the mode
/// trades nothing, what it is worth.
enum class PriceKind { Worth, Proceeds, Cost };

PriceKind GetPriceKind(InventoryMode inventoryMode);

/// The figure that a grid cell, the description panel or a tooltip shows for one item in that mode: what the sale or
/// purchase then pays or costs, bonus and discount included; the plain price where the mode trades nothing.
int64_t GetShownPrice(const ItemObject& item, InventoryMode inventoryMode);

}  // namespace qm
