/*
 * Reads item definitions and builds the texts shown for them. Names and descriptions are kept as
 * keys and localized on request, so they follow the current language, with the tier filled in.
 */
#include "items/item_info.h"

#include "dungeons/definitions/dungeon_info.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/item_database.h"
#include "items/sub_item_types.h"

namespace qm {

void ItemInfo::Read(RecordReader& in) {
  ReadSharedFields(in);
  // The key is built from `itemID`, which `ReadSharedFields` has to set first.
  in.Text("description", description, "Item" + Capitalized(itemID) + "Description");
}

void ItemInfo::ReadSharedFields(RecordReader& in) {
  // The id is taken before the other fields because the name key below is made from it.
  itemID = in.Id();
  in.Text("displayName", displayName, "Item" + Capitalized(itemID) + "Name");
  in.Field("itemIcon", itemIcon);
  in.Field("itemType", itemType);
  in.Field("subItemType", subItemType);
  in.Field("tier", tier);
  in.Field("baseValueMultiplier", baseValueMultiplier);
  in.Field("canStack", canStack);
  in.Field("dropLocations", dropLocations);
  // The tier selects per-tier values and tier names later on, so 0 or a number above the highest
  // is reported while reading.
  if (tier < 1 || tier > kHighestTier) in.Fail(fmt::format("'tier' must be from 1 to {}", kHighestTier));
}

std::string ItemInfo::GetName() const {
  const std::string& name = ItemDatabase::GetItemNameLocalized(displayName);
  if (name.find("{x}") == std::string::npos) return name;
  const std::string number = std::to_string(tier);
  if (itemType != ItemType::Material) return Replaced(name, "{x}", number);
  // A material shows a word for its tier: tier 3 looks up "ItemUtilityTierName3", where any other
  // item would show the plain number 3.
  return Replaced(name, "{x}", ItemDatabase::GetItemNameLocalized("ItemUtilityTierName" + number));
}

std::string ItemInfo::GetDescription() const {
  return description.empty() ? std::string() : Localize(description, {{"x", std::to_string(tier)}});
}

std::string ItemInfo::GetDropLocationDescription() const {
  if (dropLocations.empty()) return {};
  std::string text(Localize("WordLocation"));
  for (const DungeonInfo* dungeon : dropLocations) text += "\n" + dungeon->GetName();
  return text;
}

float ItemInfo::GetSpecificTypeDropChance() const {
  // All materials share one upgrade, while other items use the one their subtype names. A subtype
  // with an empty upgrade id gets no bonus.
  const std::string_view upgrade = itemType == ItemType::Material ? GuildUpgradeId::kMaterialDropRate
                                                                  : GetSubItemTypeTraits(subItemType).dropRateUpgrade;
  return upgrade.empty() ? 0.0f : GuildManager::Instance->GetBonusFromGuildUpgrade(upgrade);
}

}  // namespace qm
