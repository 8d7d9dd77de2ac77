#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

class RecordReader;
struct EquipItemInfo;
struct ItemInfo;

/// One row of a drop table.
struct DroppableItem {
  const ItemInfo* itemInfo = nullptr;
  bool reducedDropChance = false;  // the row drops a quarter as often

  void Read(RecordReader& in);
};

/// What the chests and monsters of a dungeon can drop.
struct ItemDropListInfo {
  static constexpr std::string_view kKind = "droplist";

  std::string dropListID;
  std::vector<DroppableItem> droppableItems;
  std::vector<const EquipItemInfo*> uniqueLegendaryItems;

  void Read(RecordReader& in);

  /// The materials among the rows, which the world map features.
  std::vector<const ItemInfo*> GetMaterialItemsInlist() const;
  bool CanDropUniqueLegendaries() const { return !uniqueLegendaryItems.empty(); }
  /// Null when the list has none.
  const EquipItemInfo* GetRandomLegendaryInList() const;
};

}  // namespace qm
