#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"
#include "items/item_fwd.h"
#include "items/item_types.h"

namespace qm {

class RecordReader;

/// The materials that upgrade one family of equipment, one for each tier.
struct UpgradeMaterialListInfo {
  static constexpr std::string_view kKind = "material_list";
  void Read(RecordReader& in);

  const ItemInfo* GetUpgradeMaterial(int tier) const;

  std::vector<const ItemInfo*> upgradeMaterials;
};

/// What all equipment of one sub type has in common. The record's id is the sub type's name.
struct EquipTypeInfo {
  static constexpr std::string_view kKind = "equip_type";
  void Read(RecordReader& in);

  std::string GetName() const;

  std::string displayName;
  SubItemType subItemType = SubItemType::NONE;
  /// Whether the type appears in a member's equip-best settings.
  bool equippableOnCharacter = true;
  const UpgradeMaterialListInfo* upgradeMaterialList = nullptr;
  /// Shown in place of the piece while it is gamble stock.
  Sprite hiddenIcon;
  int gamblePrice = 0;
};

}  // namespace qm
