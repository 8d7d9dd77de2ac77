/*
 * Counts the storehouse's records once, then hands out the remaining places one Take at a time
 * without looking at the storehouse again.
 */
#include "items/storehouse_room.h"

#include <algorithm>

#include "items/inventory.h"
#include "items/item_object.h"
#include "save/document_limits.h"

namespace qm {
namespace {

bool FoldsIntoCounts(const ItemObject& item) { return item.GetItemType() == ItemType::Material; }

}  // namespace

StorehouseRoom::StorehouseRoom(const Inventory& storehouse) {
  const auto kept =
      std::ranges::count_if(storehouse.itemInventory, [](const ItemPtr& item) { return !FoldsIntoCounts(*item); });
  // Negative when the storehouse is already over the limit, which is why Take tests for 0 or less.
  left_ = DocumentLimits::kMostStoredItems - static_cast<int>(kept);
}

bool StorehouseRoom::Take(const ItemObject& item) {
  if (FoldsIntoCounts(item)) return true;
  if (left_ <= 0) return false;
  --left_;
  return true;
}

}  // namespace qm
