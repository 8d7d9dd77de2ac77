#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/enum_names.h"
#include "items/item_fwd.h"

namespace qm {

class Inventory;
struct StatInfo;

/// What one improvement of a piece costs, and whether the piece can still take it.
struct UpgradeQuote {
  const ItemInfo* material = nullptr;
  int materialCost = 0;
  int64_t currencyCost = 0;
  bool isPossible = false;

  bool CanPurchaseUpgrade(const Inventory& store) const;
  void Pay(Inventory& store) const;
};

/// The improvements that work on a piece as a whole.
enum class MainUpgrade { NextTier, NextRarity, PlusLevel, RerollAll };
QM_ENUM_NAMES(MainUpgrade, NextTier, NextRarity, PlusLevel, RerollAll);

/// The forge's prices, and what it can do to a piece.
namespace EquipUpgrades {

/// The price of choosing a bonus stat, which is also the most that rerolling one can cost.
inline constexpr int kSpecificModsCost = 1'000'000;

UpgradeQuote Quote(const EquipItemObject& piece, MainUpgrade upgrade);
UpgradeQuote QuoteStatReroll(const EquipItemObject& piece, int bonusSlot);
UpgradeQuote QuoteStatChoice(const EquipItemObject& piece, int bonusSlot);

void RaiseTier(EquipItemObject& piece);
/// Also adds a bonus stat.
void RaiseRarity(EquipItemObject& piece);
/// Every stat that a piece of this kind can carry, whether or not this one does.
std::vector<const StatInfo*> GetPossibleSpecificModBonuses(const EquipItemObject& piece);

}  // namespace EquipUpgrades

}  // namespace qm
