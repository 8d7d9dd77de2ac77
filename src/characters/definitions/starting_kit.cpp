/*
 * Reads a starting kit from a record, wrapping the plain lists of abilities and equipment in
 * one-field structs.
 */
#include "characters/definitions/starting_kit.h"

#include "combat/abilities/ability_info.h"
#include "engine/data/record_reader.h"
#include "items/equip_item_info.h"

namespace qm {

void StartingItem::Read(RecordReader& in) {
  in.Require("itemInfo", itemInfo);
  in.Field("amount", amount);
}

void StartingKit::ReadKit(RecordReader& in) {
  in.Field("skillIncreases", skillIncreases);
  in.Field("startingItems", startingItems);

  std::vector<const AbilityInfo*> abilities;
  in.Field("startingAbilities", abilities);
  // Appends instead of replacing, so a second ReadKit on the same kit would repeat these entries.
  for (const AbilityInfo* ability : abilities) startingAbilities.push_back({ability});

  std::vector<const EquipItemInfo*> equipment;
  in.Field("startingEquipment", equipment);
  for (const EquipItemInfo* equip : equipment) startingEquipment.push_back({equip});
}

}  // namespace qm
