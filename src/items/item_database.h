#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/sprite.h"
#include "frame/singleton.h"
#include "items/item_fwd.h"
#include "items/item_types.h"

namespace qm {

class RecordReader;
struct EquipTypeInfo;

/// The registry of item, equipment and equipment-type definitions, and the random picks made among them.
class ItemDatabase : public Singleton<ItemDatabase> {
 public:
  void Read(RecordReader& in);
  /// Builds the tables; later calls do nothing.
  void InitializeItemDatabase();

  /// Plain items and equipment are looked up separately; each gives null for an id that is not of its kind.
  const ItemInfo* GetItemInfo(std::string_view itemID) const;
  const EquipItemInfo* GetEquipItemInfo(std::string_view itemID) const;
  const EquipTypeInfo* GetEquipTypeInfo(SubItemType subItemType) const;
  int GetMaximumEquipTier() const { return maxEquipTier; }

  /// A plain item marked as new. Throws for any other id.
  ItemPtr CreateItem(std::string_view itemID) const;
  /// One of the current dungeon's during a run, else any; null when there is none to pick.
  const EquipItemInfo* GetRandomUniqueLegendary() const;

  /// Weighs the equipment that the tavern's level allows, low tiers the heaviest.
  void UpdateGambleShopItems();
  /// Null while nothing is allowed.
  const EquipItemInfo* GetRandomEquipForGambling() const;
  int GetGambleItemPrice(std::string_view equipItemID) const;
  Sprite GetGambleItemIcon(SubItemType subItemType) const;

  /// The text of a key, remembered until the language changes.
  static const std::string& GetItemNameLocalized(const std::string& key);
  static void ClearItemNameDatabase();

  /// In the order of the materials panel.
  std::vector<const ItemInfo*> itemDatabaseList;
  std::vector<const EquipItemInfo*> equipItemDatabaseList;
  std::vector<const EquipTypeInfo*> equipTypeDatabaseList;
  std::vector<int> baseItemValuesPerTier;
  std::vector<int> baseEquipmentValuesPerTier;
  /// What a new game finds in its first and second utility packs.
  std::vector<const EquipItemInfo*> startingUtilities;
  std::vector<const EquipItemInfo*> startingUtilities2;
  std::vector<const EquipItemInfo*> uniqueEquipList;
  std::vector<const EquipItemInfo*> gambleItemList;
  std::map<SubItemTypeGroup, std::vector<SubItemType>> SubItemTypeGroups;
  int maxEquipTier = kHighestTier;

 private:
  void BuildLookupTables();
  void BuildSubItemTypeGroups();

  std::unordered_map<std::string_view, const ItemInfo*> items_;
  std::unordered_map<std::string_view, const EquipItemInfo*> equipment_;
  std::map<SubItemType, const EquipTypeInfo*> equip_types_;
  bool initialized_ = false;
};

}  // namespace qm
