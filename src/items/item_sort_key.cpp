/*
 * Gathers an item's sort fields up front; the defaulted comparison then ranks by sub type position
 * first and internal id last.
 */
#include "items/item_sort_key.h"

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "items/equip_item_object.h"
#include "items/equip_maker.h"
#include "items/sub_item_types.h"

namespace qm {

ItemSortKey::ItemSortKey(const ItemObject& item)
    : subItemTypePosition(GetSortPosition(item.GetSubItemType())), internalItemID(item.internalItemID) {
  // GetSortPosition gives the row count for an unlisted type, so such an item sorts behind all
  // listed ones.
  if (subItemTypePosition == Count(AllSubItemTypeTraits())) {
    Log::Error("Sub Item Type \"{}\" is not in the sort list. Sorting may be inaccurate.",
               EnumName(item.GetSubItemType()));
  } else if (const EquipItemObject* equip = item.AsEquip()) {
    tier = equip->tier;
    rarityPosition = EquipMaker::Instance->GetFastRarityIndex(equip->rarityID);
    plusModifier = equip->plusModifier;
  }
}

}  // namespace qm
