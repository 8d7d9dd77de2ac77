/*
 * Holds items as a flat list with one entry per unit, next to a table of material counts and a
 * currency total kept within limits. Stacking is never stored: the slot count works it out from
 * the list each time it is asked. Material records may sit in the list like other items until
 * `ConvertMaterialsInInventory` turns them into counts, and loading ends with that step.
 */
#include "items/inventory.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "engine/core/saturate.h"
#include "guild/town/town_manager.h"
#include "items/item_object.h"
#include "items/item_sort_key.h"
#include "save/xml_helper.h"

namespace qm {

void Inventory::AddItem(ItemPtr itemToAdd, int amount) {
  // The other methods dereference entries without a null test, so an empty pointer must be stopped
  // here.
  if (!itemToAdd) throw Error("an inventory cannot hold an empty item");
  // Copies of one pointer are entered, so three units are three entries sharing a single object,
  // and setting `isNew` through one shows on all. Zero or a negative amount adds nothing.
  if (amount > 0) itemInventory.insert(itemInventory.end(), amount, itemToAdd);
}

void Inventory::RemoveItem(int index) {
  if (!HasIndex(itemInventory, index)) throw Error("the inventory has no item {}", index);
  itemInventory.erase(itemInventory.begin() + index);
}

void Inventory::RemoveItem(const ItemObject& itemObjectToRemove) {
  // The match is by address, not by id: another item of the same definition is left alone. Of
  // several entries for one record, just the first goes.
  if (const int index = GetIndexOf(itemObjectToRemove); index >= 0) RemoveItem(index);
}

void Inventory::RemoveMaterials(std::string_view itemID, int amount) {
  // The id is copied because it may belong to one of the records that go.
  std::erase_if(itemInventory, [id = std::string(itemID), &amount](const ItemPtr& item) {
    // The counter falls only on a match, because the tests run from left to right. With an amount
    // of 2 and three matching entries, the first two go and the third stays. It is captured by
    // reference so that copies of the predicate share one count.
    return amount > 0 && item->itemID == id && amount-- > 0;
  });
}

int Inventory::GetIndexOf(const ItemObject& item) const {
  const auto found = std::ranges::find(itemInventory, &item, &ItemPtr::get);
  return found == itemInventory.end() ? -1 : static_cast<int>(found - itemInventory.begin());
}

int Inventory::GetInventorySlotsTaken() const {
  std::unordered_set<std::string_view> stacks;
  int slots = 0;
  for (const ItemPtr& item : itemInventory) {
    // Unstackable items count before the set is touched. Three entries of one stackable id and two
    // unstackable items take 1 + 2 = 3 slots.
    if (!item->CanStack() || stacks.insert(item->itemID).second) ++slots;
  }
  return slots;
}

// No item is passed in, so the answer is for one that needs a slot of its own: with a maximum of
// 100, 99 taken slots pass and 100 do not.
bool Inventory::CheckIfCanAddToInventory() const {
  // What the item shop sells goes to the material counts, which take no room.
  return GetInventorySlotsTaken() < inventoryMax || TownManager::Instance->IsItemShopOpen();
}

void Inventory::SetAllItemsAsOld() {
  for (const ItemPtr& item : itemInventory) item->isNew = false;
}

void Inventory::SortInventory() {
  std::vector<std::pair<ItemSortKey, ItemPtr>> keyed;
  keyed.reserve(itemInventory.size());
  // Each key is built once here instead of at every comparison during the sort.
  for (const ItemPtr& item : itemInventory) keyed.emplace_back(ItemSortKey(*item), item);
  std::ranges::stable_sort(keyed, {}, [](const auto& entry) -> const ItemSortKey& { return entry.first; });
  for (size_t index = 0; index < keyed.size(); ++index) itemInventory[index] = std::move(keyed[index].second);
}

void Inventory::AddToMaterialInventory(std::string_view itemID) {
  int& count = materialsInventory[itemID];
  // The addition saturates before the clamp, so it cannot overflow, and a count already at
  // `materialMax` stays there.
  count = std::clamp(SaturatingAdd(count, 1), 0, materialMax);
}

int Inventory::GetTotalAmountOfMaterial(std::string_view itemID) const { return materialsInventory.GetOr(itemID); }

void Inventory::RemoveFromMaterialsInventory(std::string_view itemID, int amount) {
  int* count = materialsInventory.Find(itemID);
  if (!count) {
    Log::Info("no {} items in inventory", itemID);
    return;
  }
  *count = SaturateToInt(int64_t{*count} - amount);
  // Taking 5 from a count of 3 gives -2, and the entry is dropped, so no debt is kept.
  if (*count <= 0) materialsInventory.Remove(itemID);
}

void Inventory::ConvertMaterialsInInventory() {
  const auto isMaterial = [](const ItemPtr& item) { return item->GetItemType() == ItemType::Material; };
  // Counting comes before erasing, since the ids are read from the records that are about to go. A
  // record entered four times adds four.
  for (const ItemPtr& item : itemInventory) {
    if (isMaterial(item)) AddToMaterialInventory(item->itemID);
  }
  std::erase_if(itemInventory, isMaterial);
}

void Inventory::ChangeCurrencyAmount(int64_t amount) {
  currencyAmount = std::clamp<int64_t>(SaturatingAdd(currencyAmount, amount), 0, currencyMax);
}

void Inventory::ResetInventory() {
  itemInventory.clear();
  materialsInventory.clear();
  ClearCurrency();
}

void Inventory::LoadFromXml(XmlElement element) {
  // A missing element leaves the store untouched, and a wrongly named one throws before anything
  // is cleared.
  if (!element) return;
  if (!XmlHelper::NameEquals(element, "inventory")) throw Error("Element in not inventory data.");
  ResetInventory();
  // Adding to the zero left by the reset puts the saved sum through the usual limits, so a
  // negative one loads as 0.
  ChangeCurrencyAmount(XmlHelper::LoadLongAttribute(element, "currency"));
  for (XmlElement child : XmlHelper::ChildElements(element)) {
    if (!XmlHelper::NameEquals(child, "materialsinventory")) itemInventory.push_back(ItemObject::CreateFromXml(child));
  }
  XmlHelper::LoadStringIntDictionary(element, materialsInventory, "materialsinventory");
  // The store never keeps a count of nothing, so one in a save is damage, and a debt of ore is no use to anyone.
  materialsInventory.RemoveIf([](const auto& material) { return material.second <= 0; });
  // This follows the loading of the counts so that records add to them: 4 saved and 2 in the list
  // make 6.
  ConvertMaterialsInInventory();
}

XmlElement Inventory::SaveToXml(XmlElement parent) const {
  XmlElement element = parent.append_child("inventory");
  XmlHelper::AddNewAttribute(element, currencyAmount, "currency");
  // A shared record is written once per entry and comes back as separate objects.
  for (const ItemPtr& item : itemInventory) item->SaveToXml(element);
  XmlHelper::SaveDictionaryToXml(element, materialsInventory, "materialsinventory");
  return element;
}

}  // namespace qm
