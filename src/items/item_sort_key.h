#pragma once

#include <compare>
#include <cstdint>

#include "items/item_fwd.h"

namespace qm {

/// An item's place in a sorted inventory, worked out once so that sorting needs no look-ups.
struct ItemSortKey {
  explicit ItemSortKey(const ItemObject& item);
  auto operator<=>(const ItemSortKey&) const = default;

  int subItemTypePosition = 0;
  int tier = 0;
  int rarityPosition = 0;
  int plusModifier = 0;
  uint64_t internalItemID = 0;
};

}  // namespace qm
