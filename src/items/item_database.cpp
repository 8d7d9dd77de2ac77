/*
 * Indexes the loaded definitions by id or type and answers lookups and random picks from those
 * indexes. `InitializeItemDatabase` has to run before any lookup can find something. The gamble
 * stock is a separate weighted list, which changes only when `UpdateGambleShopItems` is called, so
 * a new tavern level has no effect on picks until then. Localized names sit in a cache outside the
 * instance, which the static methods share and a language change empties.
 */
#include "items/item_database.h"

#include <optional>

#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/definitions/item_drop_list_info.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/data/definitions.h"
#include "engine/locale/localization.h"
#include "frame/extensions.h"
#include "guild/ids/location_ids.h"
#include "guild/town/town_manager.h"
#include "items/equip_item_info.h"
#include "items/equip_type_info.h"
#include "items/item_object.h"

namespace qm {
namespace {

/// A piece enters the gamble stock this many times less its tier, so the highest tiers never do.
constexpr int kGambleWeightAtTierZero = 11;

// The map is created on first use and belongs to no instance, which lets the static name methods
// work without the singleton.
StringMap<std::string>& ItemNameCache() {
  static StringMap<std::string> names;
  return names;
}

// `ALL` names no single slot and so has no group. The caller logs that case and skips the piece.
std::optional<SubItemTypeGroup> GroupOfSlot(EquipSlot slot) {
  switch (slot) {
    case EquipSlot::Weapon:
    case EquipSlot::Offhand:
      return SubItemTypeGroup::Weapons;
    case EquipSlot::Head:
    case EquipSlot::Body:
    case EquipSlot::Hands:
    case EquipSlot::Feet:
      return SubItemTypeGroup::Armor;
    case EquipSlot::Back:
    case EquipSlot::Accessory:
      return SubItemTypeGroup::Accessories;
    case EquipSlot::Utility:
      return SubItemTypeGroup::Utilities;
    case EquipSlot::ALL:
      break;
  }
  return std::nullopt;
}

// The tables map to pointers, so null can stand for a missing key. Unlike `operator[]`, `find`
// adds no entry on a miss.
template <typename Table, typename Key>
typename Table::mapped_type FindDefinition(const Table& table, const Key& key) {
  const auto found = table.find(key);
  return found == table.end() ? nullptr : found->second;
}

}  // namespace

void ItemDatabase::Read(RecordReader& in) {
  in.Field("baseItemValuesPerTier", baseItemValuesPerTier);
  in.Field("baseEquipmentValuesPerTier", baseEquipmentValuesPerTier);
  in.Field("startingUtilities", startingUtilities);
  in.Field("startingUtilities2", startingUtilities2);
  in.Field("maxEquipTier", maxEquipTier);
}

void ItemDatabase::InitializeItemDatabase() {
  // A second pass would append to `uniqueEquipList` again, doubling its entries, and connect the
  // language handler once more.
  if (initialized_) return;
  Definitions::Current().ReadSettings("ItemDatabase", *this);
  // The groups are gathered from `equipItemDatabaseList`, so the tables have to be built first.
  BuildLookupTables();
  BuildSubItemTypeGroups();
  ClearItemNameDatabase();
  // Cached names belong to one language. Without this connection the old texts would go on showing
  // after a change.
  Localization::Current().changed.Connect(*this, ClearItemNameDatabase);
  initialized_ = true;
}

void ItemDatabase::BuildLookupTables() {
  const Definitions& definitions = Definitions::Current();
  equipItemDatabaseList = definitions.All<EquipItemInfo>();
  for (const EquipItemInfo* equipment : equipItemDatabaseList) {
    // The key is a view into the definition's own `itemID`, so definitions must outlive the tables
    // and keep their ids unchanged. On a duplicate id `emplace` keeps the first one.
    equipment_.emplace(equipment->itemID, equipment);
    if (equipment->isUniqueLegendary) uniqueEquipList.push_back(equipment);
  }

  itemDatabaseList = definitions.All<ItemInfo>();
  // Anything already indexed as equipment is taken out of the plain list, which is why
  // `equipment_` is filled first. Afterwards no id is in both tables, and `GetItemInfo` gives null
  // for equipment.
  std::erase_if(itemDatabaseList, [this](const ItemInfo* item) { return equipment_.contains(item->itemID); });
  for (const ItemInfo* item : itemDatabaseList) items_.emplace(item->itemID, item);

  equipTypeDatabaseList = definitions.All<EquipTypeInfo>();
  for (const EquipTypeInfo* type : equipTypeDatabaseList) equip_types_.emplace(type->subItemType, type);
}

void ItemDatabase::BuildSubItemTypeGroups() {
  // Every group gets an entry up front, so a group without equipment is present with an empty
  // list.
  for (const auto& group : EnumMembers<SubItemTypeGroup>()) SubItemTypeGroups[group.value] = {};
  for (const EquipItemInfo* equipment : equipItemDatabaseList) {
    if (equipment->itemType != ItemType::Equipment) continue;
    const std::optional<SubItemTypeGroup> group = GroupOfSlot(equipment->equipSlot);
    if (!group) {
      Log::Error("Equip Slot type \"{}\" does not belong to a group.", EnumName(equipment->equipSlot));
      continue;
    }
    std::vector<SubItemType>& members = SubItemTypeGroups[*group];
    // Each subtype is listed once per group, in the order in which the equipment list first shows
    // it.
    if (!Contains(members, equipment->subItemType)) members.push_back(equipment->subItemType);
  }
}

const ItemInfo* ItemDatabase::GetItemInfo(std::string_view itemID) const { return FindDefinition(items_, itemID); }

const EquipItemInfo* ItemDatabase::GetEquipItemInfo(std::string_view itemID) const {
  return FindDefinition(equipment_, itemID);
}

const EquipTypeInfo* ItemDatabase::GetEquipTypeInfo(SubItemType subItemType) const {
  return FindDefinition(equip_types_, subItemType);
}

ItemPtr ItemDatabase::CreateItem(std::string_view itemID) const {
  // Equipment ids fail here too, because the plain table leaves them out. The check also ensures
  // that the new item's definition can be found later.
  if (!GetItemInfo(itemID)) throw Error("there is no plain item '{}'", itemID);
  auto item = std::make_shared<ItemObject>(itemID);
  item->isNew = true;
  return item;
}

const EquipItemInfo* ItemDatabase::GetRandomUniqueLegendary() const {
  const DungeonManager& run = *DungeonManager::Instance;
  // During a run the dungeon's drop list is the only source. A dungeon without one gives null and
  // does not fall back to the full list.
  if (run.IsInADungeon() && run.currentDungeon) {
    const ItemDropListInfo* drops = run.currentDungeon->itemDropList;
    return drops ? drops->GetRandomLegendaryInList() : nullptr;
  }
  return uniqueEquipList.empty() ? nullptr : Extensions::GetRandomItem(uniqueEquipList);
}

void ItemDatabase::UpdateGambleShopItems() {
  const int tavernLevel = TownManager::Instance->GetLevelOfLocation(LocationId::kTavern);
  // The stock is rebuilt from nothing, so repeated calls do not pile up entries.
  gambleItemList.clear();
  for (const EquipItemInfo* equipment : equipItemDatabaseList) {
    // The weight is the number of entries a piece gets: 11 - 1 = 10 at tier 1, 11 - 10 = 1 at tier
    // 10, and none from tier 11 on. A random pick from the list then favours low tiers without any
    // weighting of its own.
    const int weight = kGambleWeightAtTierZero - equipment->tier;
    if (equipment->gambleShopLevel <= tavernLevel && weight > 0)
      gambleItemList.insert(gambleItemList.end(), weight, equipment);
  }
}

const EquipItemInfo* ItemDatabase::GetRandomEquipForGambling() const {
  return gambleItemList.empty() ? nullptr : Extensions::GetRandomItem(gambleItemList);
}

int ItemDatabase::GetGambleItemPrice(std::string_view equipItemID) const {
  const EquipItemInfo* equipment = GetEquipItemInfo(equipItemID);
  // An unknown id is an error, while known equipment whose subtype has no definition costs 0.
  if (!equipment) throw Error("there is no equipment '{}'", equipItemID);
  const EquipTypeInfo* type = GetEquipTypeInfo(equipment->subItemType);
  return type ? type->gamblePrice : 0;
}

Sprite ItemDatabase::GetGambleItemIcon(SubItemType subItemType) const {
  const EquipTypeInfo* type = GetEquipTypeInfo(subItemType);
  return type ? type->hiddenIcon : Sprite();
}

const std::string& ItemDatabase::GetItemNameLocalized(const std::string& key) {
  // One lookup both finds and reserves the entry, so a key is localized only the first time. The
  // returned reference points into the cache and must not be kept past `ClearItemNameDatabase`.
  const auto [entry, isNew] = ItemNameCache().try_emplace(key);
  if (isNew) entry->second = Localize(key);
  return entry->second;
}

void ItemDatabase::ClearItemNameDatabase() { ItemNameCache().clear(); }

}  // namespace qm
