/*
 * Answers questions about an item by looking its id up in `ItemDatabase` on each call, so the
 * record itself carries little more than the id and a few flags. Saving writes a class tag, which
 * `CreateFromXml` reads to choose the class before the fields are loaded. The database must be
 * initialized before items are loaded or asked for their properties.
 */
#include "items/item_object.h"

#include "engine/core/error.h"
#include "frame/extensions.h"
#include "items/equip_item_object.h"
#include "items/item_database.h"
#include "items/item_sort_key.h"
#include "items/per_tier.h"
#include "save/save_file.h"
#include "save/xml_helper.h"

namespace qm {
namespace {

// These tags are written into saves and compared on loading, so changing one makes `CreateFromXml`
// throw on existing saves.
constexpr std::string_view kPlainItemClass = "itemobject";
constexpr std::string_view kEquipItemClass = "equipitemobject";

}  // namespace

// The reference is to the shared definition, not to anything inside this item, so it stays usable
// after the item is gone.
const ItemInfo& ItemObject::GetInfo() const {
  const ItemDatabase& items = *ItemDatabase::Instance;
  if (const ItemInfo* equipment = items.GetEquipItemInfo(itemID)) return *equipment;
  if (const ItemInfo* plain = items.GetItemInfo(itemID)) return *plain;
  throw Error("there is no item '{}'", itemID);
}

const EquipItemInfo* ItemObject::GetEquipItemInfo() const { return ItemDatabase::Instance->GetEquipItemInfo(itemID); }

// These getters all go through `GetInfo` and therefore throw when the id is unknown.
ItemType ItemObject::GetItemType() const { return GetInfo().itemType; }
SubItemType ItemObject::GetSubItemType() const { return GetInfo().subItemType; }
int ItemObject::GetTier() const { return GetInfo().tier; }
std::string ItemObject::GetName() const { return GetInfo().GetName(); }
std::string ItemObject::GetDescription() const { return GetInfo().GetDescription(); }
const Sprite& ItemObject::GetIcon() const { return GetInfo().itemIcon; }
bool ItemObject::CanStack() const { return GetInfo().canStack; }

int ItemObject::GetValue() const {
  const ItemInfo& info = GetInfo();
  // The tier comes from the definition, not from the virtual `GetTier`. A tier value of 200 with a
  // multiplier of 1.5 gives 300.
  const int tierValue = AtTier(ItemDatabase::Instance->baseItemValuesPerTier, info.tier);
  return Extensions::ToRoundedCappedInt(info.baseValueMultiplier * static_cast<float>(tierValue));
}

bool ItemObject::MeetsGuildRankRequirements() const {
  // Ranks are compared as numbers, and a level equal to the required rank is enough.
  return SaveFile::Instance->guildQuestLevel >= static_cast<int>(rankRequired);
}

int ItemObject::CompareTo(const ItemObject& other) const {
  // Both keys are built anew on every call, which is why `SortInventory` prepares its keys once
  // instead of calling this.
  const auto order = ItemSortKey(*this) <=> ItemSortKey(other);
  return order < 0 ? -1 : order > 0 ? 1 : 0;
}

ItemPtr ItemObject::CreateFromXml(XmlElement element) {
  const std::string_view itemClass = element.attribute("itemtype").value();
  if (itemClass.empty()) throw Error("Could not find attribute type.");
  if (itemClass != kPlainItemClass && itemClass != kEquipItemClass) throw Error("Attribute type is not set up.");
  ItemPtr item = itemClass == kEquipItemClass ? std::make_shared<EquipItemObject>() : std::make_shared<ItemObject>();
  // The call is virtual, so the object must already have its final class when its fields are read.
  item->LoadFromXml(element);
  return item;
}

void ItemObject::LoadFromXml(XmlElement element) {
  itemID = XmlHelper::LoadStringAttribute(element, "itemname");
  isLocked = XmlHelper::LoadBoolAttribute(element, "islocked");
  // The id must be of the kind that the class tag announced, so a plain id under the equipment tag
  // is rejected. Failing here names the bad entry at loading instead of at some later `GetInfo`.
  const bool known = AsEquip() ? GetEquipItemInfo() != nullptr : ItemDatabase::Instance->GetItemInfo(itemID) != nullptr;
  if (!known) throw Error("the save holds an unknown {} '{}'", AsEquip() ? "piece of equipment" : "item", itemID);
}

// `isNew`, `rankRequired` and `internalItemID` are not written here. A plain item comes back with
// default values and a fresh creation number, so ties in sorting follow the order of loading.
XmlElement ItemObject::SaveToXml(XmlElement parent) const {
  XmlElement element = parent.append_child("item");
  XmlHelper::AddNewAttribute(element, itemID, "itemname");
  XmlHelper::AddNewAttribute(element, isLocked, "islocked");
  XmlHelper::AddNewAttribute(element, AsEquip() ? kEquipItemClass : kPlainItemClass, "itemtype");
  return element;
}

}  // namespace qm
