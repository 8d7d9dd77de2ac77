#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/ordered_table.h"
#include "items/item_fwd.h"
#include "save/xml_record.h"

namespace qm {

/// A store of items, materials and currency: the guild's storehouse, a run's loot bag or a shop's stock.
///
/// It never refuses an item. Callers that care for the capacity ask `CheckIfCanAddToInventory` first.
class Inventory : public IXml {
 public:
  /// Enters the same record `amount` times.
  void AddItem(ItemPtr itemToAdd, int amount = 1);
  void RemoveItem(int index);
  /// Removes the first occurrence, if any.
  void RemoveItem(const ItemObject& itemObjectToRemove);
  /// Removes up to `amount` records of that id from the item list.
  void RemoveMaterials(std::string_view itemID, int amount);
  /// The first position, or -1.
  int GetIndexOf(const ItemObject& item) const;
  int GetTotalAmountOfItems() const { return static_cast<int>(itemInventory.size()); }
  /// All records of one stackable definition share a slot.
  int GetInventorySlotsTaken() const;
  bool CheckIfCanAddToInventory() const;
  void SetAllItemsAsOld();
  void SortInventory();

  void AddToMaterialInventory(std::string_view itemID);
  int GetTotalAmountOfMaterial(std::string_view itemID) const;
  void RemoveFromMaterialsInventory(std::string_view itemID, int amount);
  /// Folds the material records of the item list into the material counts.
  void ConvertMaterialsInInventory();

  /// A negative amount pays. The result stays between 0 and `currencyMax`.
  void ChangeCurrencyAmount(int64_t amount);
  bool HasEnoughCurrency(int64_t amount) const { return currencyAmount >= amount; }
  void ClearCurrency() { currencyAmount = 0; }

  /// Empties the store; its capacity stays.
  void ResetInventory();

  void LoadFromXml(XmlElement element) override;
  XmlElement SaveToXml(XmlElement parent) const override;

  std::vector<ItemPtr> itemInventory;
  OrderedTable<int> materialsInventory;
  int64_t currencyAmount = 0;
  int inventoryMax = 100;
  int64_t currencyMax = 99'999'999'999;
  int materialMax = 99'999;
};

}  // namespace qm
