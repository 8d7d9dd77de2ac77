/*
 * Reads the records for equipment types and their upgrade materials. A type's id is parsed into
 * its sub type first, because the default name and the default for being equippable both follow
 * from it.
 */
#include "items/equip_type_info.h"

#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "items/item_info.h"
#include "items/per_tier.h"
#include "items/sub_item_types.h"

namespace qm {

void UpgradeMaterialListInfo::Read(RecordReader& in) { in.Require("upgradeMaterials", upgradeMaterials); }

const ItemInfo* UpgradeMaterialListInfo::GetUpgradeMaterial(int tier) const { return AtTier(upgradeMaterials, tier); }

void EquipTypeInfo::Read(RecordReader& in) {
  const std::optional<SubItemType> named = ParseEnum<SubItemType>(in.Id());
  if (!named) in.Fail("the id must be a sub type, such as Sword, or NONE for bare fists");
  subItemType = *named;
  const bool bareFists = subItemType == SubItemType::NONE;
  // Bare fists have no name word of their own here, so their default key is EquipTypeNameFist.
  in.Text("displayName", displayName,
          Concat("EquipTypeName", bareFists ? "Fist" : GetSubItemTypeTraits(subItemType).nameWord));
  // Set before the field is read, so that an authored value can override it.
  equippableOnCharacter = !bareFists;
  in.Field("equippableOnCharacter", equippableOnCharacter);
  in.Field("upgradeMaterialList", upgradeMaterialList);
  in.Field("hiddenIcon", hiddenIcon);
  in.Field("gamblePrice", gamblePrice);
}

std::string EquipTypeInfo::GetName() const { return Localize(displayName); }

}  // namespace qm
