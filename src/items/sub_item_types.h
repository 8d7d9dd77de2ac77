#pragma once

#include <span>
#include <string_view>

#include "items/item_types.h"

namespace qm {

/// What the rules know about a sub type, whichever definition it belongs to.
struct SubItemTypeTraits {
  SubItemType subItemType = SubItemType::NONE;
  /// The name by which stat and perk rules refer to the type.
  std::string_view typeID = {};
  /// Follows "EquipTypeName" in the key of the type's name; empty for materials, which have none.
  std::string_view nameWord = {};
  /// The guild upgrade that makes the type drop more often, if any.
  std::string_view dropRateUpgrade = {};
  ArmorType armorType = ArmorType::NONE;
  /// Key of the text that says when a party uses a utility item of this type.
  std::string_view useCondition = {};
};

/// Every sub type but `NONE`, in the order in which inventories are sorted.
std::span<const SubItemTypeTraits> AllSubItemTypeTraits();

/// Blank traits for `NONE`.
const SubItemTypeTraits& GetSubItemTypeTraits(SubItemType subItemType);

/// The place in `AllSubItemTypeTraits`; one past the end for `NONE`.
int GetSortPosition(SubItemType subItemType);

}  // namespace qm
