/*
 * Tests a piece of equipment against three lists, of rarities, tiers and sub types, and combines
 * the answers by the chosen logic. The setters, toggles and group calls edit the same lists that
 * the match reads, so a change counts from the next check. Groups are not stored: their status is
 * worked out from their members each time. Loading resets the rule first and then reads what
 * saving wrote.
 */
#include "items/loot_filter_options.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/core/log.h"
#include "items/equip_item_object.h"
#include "items/ids/rarity_ids.h"
#include "items/item_database.h"
#include "save/xml_helper.h"

namespace qm {
namespace {

template <typename List, typename Value>
void SetMembership(List& list, const Value& value, bool isMember) {
  // The copy turns a string_view into the list's own string type, and stays intact even if the
  // value refers to an entry that is about to be erased.
  typename List::value_type entry(value);
  // Erasing first means that switching on a value twice still lists it once.
  std::erase(list, entry);
  if (isMember) list.push_back(std::move(entry));
}

const std::vector<SubItemType>& SubItemTypesOf(SubItemTypeGroup group) {
  return ItemDatabase::Instance->SubItemTypeGroups.at(group);
}

}  // namespace

void LootFilterOptions::Initialize() {
  logic = FilterLogicType::RarityOrTierOrItemType;
  filteredRarities.clear();
  filteredTiers.clear();
  filteredItemTypes.clear();
}

bool LootFilterOptions::IsOnDefaultSettings() const {
  // The logic is left out because with three empty lists every logic matches nothing. The
  // equippable switch does count, so a rule fresh from Initialize can still be off its defaults.
  return filteredRarities.empty() && filteredTiers.empty() && filteredItemTypes.empty() && !seeEquippableOnly;
}

std::string_view LootFilterOptions::GetItemRarityID(const EquipItemObject& equipItem) {
  // The result may view the piece's own string, so it must not outlive the piece.
  return equipItem.IsUniqueLegendary() ? RarityId::kUniqueLegendary : std::string_view(equipItem.rarityID);
}

// An empty list fails its test rather than passing everything. With RarityOrTierAndItemType and
// only tiers chosen, the type test is false for each piece, so nothing matches.
bool LootFilterOptions::CheckEquipFilter(const EquipItemObject& equipItem) const {
  const bool rarity = CheckIfRarityIsFiltered(GetItemRarityID(equipItem));
  const bool tier = CheckIfTierIsFiltered(equipItem.tier);
  const bool type = CheckIfItemTypeIsFiltered(equipItem.GetSubItemType());
  switch (logic) {
    case FilterLogicType::RarityOrTierOrItemType:
      return rarity || tier || type;
    case FilterLogicType::RarityOrTierAndItemType:
      return rarity || (tier && type);
    case FilterLogicType::RarityAndTierOrItemType:
      return (rarity && tier) || type;
    case FilterLogicType::RarityAndItemTypeOrTier:
      return (rarity && type) || tier;
    case FilterLogicType::RarityAndTierAndItemType:
      return rarity && tier && type;
  }
  // Reached when the logic holds a number outside the enum, which the cast in LoadFromXml lets
  // through; the piece then counts as no match.
  Log::Error("Filter Logic \"{}\" is not set up.", static_cast<int>(logic));
  return false;
}

bool LootFilterOptions::CheckIfRarityIsFiltered(std::string_view id) const { return Contains(filteredRarities, id); }
bool LootFilterOptions::CheckIfTierIsFiltered(int id) const { return Contains(filteredTiers, id); }
bool LootFilterOptions::CheckIfItemTypeIsFiltered(SubItemType id) const { return Contains(filteredItemTypes, id); }

GroupFilterStatus LootFilterOptions::CheckIfItemTypeGroupIsFiltered(SubItemTypeGroup id) const {
  const std::vector<SubItemType>& members = SubItemTypesOf(id);
  const auto filtered =
      std::ranges::count_if(members, [this](SubItemType type) { return CheckIfItemTypeIsFiltered(type); });
  // Testing for 0 first makes a group without members unfiltered; the comparison below would call
  // it filtered, as 0 equals 0.
  if (filtered == 0) return GroupFilterStatus::Unfiltered;
  return filtered == Count(members) ? GroupFilterStatus::Filtered : GroupFilterStatus::PartiallyFiltered;
}

void LootFilterOptions::SetRarityFilter(std::string_view id, bool value) { SetMembership(filteredRarities, id, value); }
void LootFilterOptions::SetTierFilter(int id, bool value) { SetMembership(filteredTiers, id, value); }
void LootFilterOptions::SetItemTypeFilter(SubItemType id, bool value) { SetMembership(filteredItemTypes, id, value); }

void LootFilterOptions::SetItemTypeGroupFilter(SubItemTypeGroup id, bool value) {
  for (SubItemType type : SubItemTypesOf(id)) SetItemTypeFilter(type, value);
}

void LootFilterOptions::ToggleItemTypeGroupFilter(SubItemTypeGroup id, bool useInverseLogic) {
  const GroupFilterStatus status = CheckIfItemTypeGroupIsFiltered(id);
  // The flag matters only for a partly filtered group. Either way an unfiltered group is switched
  // on whole and a filtered one off whole.
  SetItemTypeGroupFilter(
      id, useInverseLogic ? status != GroupFilterStatus::Filtered : status == GroupFilterStatus::Unfiltered);
}

bool LootFilterOptions::LoadFromXml(XmlElement element) {
  // Comes before the null check so that a missing element leaves no old entries behind.
  Initialize();
  if (!element) return false;
  XmlHelper::LoadStringList(element, filteredRarities, "rarities");
  XmlHelper::LoadIntList(element, filteredTiers, "tiers");
  XmlHelper::LoadEnumList(element, filteredItemTypes, "itemtypes");
  logic = static_cast<FilterLogicType>(XmlHelper::LoadIntAttribute(element, "logic"));
  seeEquippableOnly = XmlHelper::LoadBoolAttribute(element, "seeequippableonly");
  return true;
}

XmlElement LootFilterOptions::SaveToXml(XmlElement parent, const char* name) const {
  XmlElement element = parent.append_child(name);
  XmlHelper::AddBuiltInList(element, filteredRarities, "rarities");
  XmlHelper::AddBuiltInList(element, filteredTiers, "tiers");
  XmlHelper::AddBuiltInList(element, filteredItemTypes, "itemtypes");
  // Saved as a number, so reordering FilterLogicType would change what existing saves mean.
  XmlHelper::AddNewAttribute(element, static_cast<int>(logic), "logic");
  XmlHelper::AddNewAttribute(element, seeEquippableOnly, "seeequippableonly");
  return element;
}

}  // namespace qm
