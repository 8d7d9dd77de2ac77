#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "items/item_fwd.h"

namespace qm {

struct ItemInfo;

/// What it costs to take equipment apart, and what comes out.
namespace Dismantling {

struct PossibleGain {
  const ItemInfo* material;
  /// Of one unit.
  float chance;
};

int GetCostOfItemDismantle(const EquipItemObject& equip);
int64_t TotalCostOfSelectedItems(std::span<const EquipPtr> selection);
/// Its upgrade material for certain, then chromatic dust and a golden acorn where it may give them.
std::vector<PossibleGain> GetPossibleItemGainsFromItem(const EquipItemObject& equip);

}  // namespace Dismantling
}  // namespace qm
