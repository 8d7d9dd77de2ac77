#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "items/item_fwd.h"
#include "items/item_types.h"
#include "save/xml_record.h"

namespace qm {

/// How a filter's three tests combine. "And" binds before "or".
enum class FilterLogicType {
  RarityOrTierOrItemType,
  RarityOrTierAndItemType,
  RarityAndTierOrItemType,
  RarityAndItemTypeOrTier,
  RarityAndTierAndItemType,
};

enum class GroupFilterStatus { Unfiltered, PartiallyFiltered, Filtered };

/// A rule that picks out equipment by rarity, tier and sub type. Its owner decides what a match means: a drop sold at
/// once, a cell hidden in a grid, a piece selected for bulk selling.
class LootFilterOptions {
 public:
  /// Back to the empty rule, which matches nothing. `seeEquippableOnly` keeps its value.
  void Initialize();
  bool IsOnDefaultSettings() const;
  LootFilterOptions CreateClone() const { return *this; }

  bool CheckEquipFilter(const EquipItemObject& equipItem) const;
  /// Unique legendaries count as a rarity of their own.
  static std::string_view GetItemRarityID(const EquipItemObject& equipItem);

  bool CheckIfRarityIsFiltered(std::string_view id) const;
  bool CheckIfTierIsFiltered(int id) const;
  bool CheckIfItemTypeIsFiltered(SubItemType id) const;
  GroupFilterStatus CheckIfItemTypeGroupIsFiltered(SubItemTypeGroup id) const;

  void SetRarityFilter(std::string_view id, bool value);
  void SetTierFilter(int id, bool value);
  void SetItemTypeFilter(SubItemType id, bool value);
  void SetItemTypeGroupFilter(SubItemTypeGroup id, bool value);
  void SetLogic(FilterLogicType newLogic) { logic = newLogic; }

  void ToggleRarityFilter(std::string_view id) { SetRarityFilter(id, !CheckIfRarityIsFiltered(id)); }
  void ToggleTierFilter(int id) { SetTierFilter(id, !CheckIfTierIsFiltered(id)); }
  void ToggleItemTypeFilter(SubItemType id) { SetItemTypeFilter(id, !CheckIfItemTypeIsFiltered(id)); }
  /// A partly filtered group ends up filtered with the inverse logic, and unfiltered without.
  void ToggleItemTypeGroupFilter(SubItemTypeGroup id, bool useInverseLogic);
  void ToggleSeeEquippableOnly() { seeEquippableOnly = !seeEquippableOnly; }

  /// False, and the empty rule, when the element is missing.
  bool LoadFromXml(XmlElement element);
  XmlElement SaveToXml(XmlElement parent, const char* name) const;

  FilterLogicType logic = FilterLogicType::RarityOrTierOrItemType;
  std::vector<std::string> filteredRarities;
  std::vector<int> filteredTiers;
  std::vector<SubItemType> filteredItemTypes;
  /// Grids show only what the current member can wear. No part of the match.
  bool seeEquippableOnly = false;
};

}  // namespace qm
