/*
 * Reads drop lists from data records and then picks out their materials or a random unique
 * legendary. Both lookups leave the list unchanged.
 */
#include "dungeons/definitions/item_drop_list_info.h"

#include "engine/data/record_reader.h"
#include "frame/extensions.h"
#include "items/equip_item_info.h"
#include "items/item_info.h"

namespace qm {

void DroppableItem::Read(RecordReader& in) {
  in.Require("itemInfo", itemInfo);
  in.Field("reducedDropChance", reducedDropChance);
}

void ItemDropListInfo::Read(RecordReader& in) {
  dropListID = in.Id();
  in.Field("droppableItems", droppableItems);
  in.Field("uniqueLegendaryItems", uniqueLegendaryItems);
}

std::vector<const ItemInfo*> ItemDropListInfo::GetMaterialItemsInlist() const {
  std::vector<const ItemInfo*> materials;
  for (const DroppableItem& row : droppableItems) {
    // The pointer is followed unchecked, and a default row holds null, so rows must have been read
    // with their required item first.
    if (row.itemInfo->itemType == ItemType::Material) materials.push_back(row.itemInfo);
  }
  return materials;
}

const EquipItemInfo* ItemDropListInfo::GetRandomLegendaryInList() const {
  return CanDropUniqueLegendaries() ? Extensions::GetRandomItem(uniqueLegendaryItems) : nullptr;
}

}  // namespace qm
