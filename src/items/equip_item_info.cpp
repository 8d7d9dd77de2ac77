/*
 * Loads equipment definitions and the effects of unique legendaries from records, and builds the
 * texts shown for them. A definition is read type first, since the type also supplies the sub
 * type, and the shared item fields follow. Names and effect texts are localized when asked for,
 * not while reading.
 */
#include "items/equip_item_info.h"

#include "characters/definitions/stat_info.h"
#include "combat/abilities/ability_info.h"
#include "engine/core/number_format.h"
#include "engine/core/saturate.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "items/equip_type_info.h"
#include "items/item_database.h"

namespace qm {
namespace {

/// Capes, rings and utility items have one name for all tiers, with a word for the tier put in.
std::string_view TierWordKeyStem(EquipSlot slot) {
  switch (slot) {
    case EquipSlot::Back:
      return "ItemCapesTierName";
    case EquipSlot::Accessory:
      return "ItemRingsTierName";
    case EquipSlot::Utility:
      return "ItemUtilityTierName";
    default:
      // Empty tells GetName to use the name as it is.
      return {};
  }
}

}  // namespace

void EquipBaseStat::Read(RecordReader& in) {
  in.Require("stat", stat);
  in.Field("statAmount", statAmount);
  in.Field("multipliesByTier", multipliesByTier);
  in.Field("decreasedByQuality", decreasedByQuality);
}

void UniqueLegendaryEffect::Read(RecordReader& in) {
  effectID = in.Id();
  // Uses effectID to build the text's name, so the id has to be read first.
  in.Text("description", description, "UniqueEffect" + effectID);
  in.Field("amountPerTier", amountPerTier);
  in.Field("epAmountPerTier", epAmountPerTier);
}

// Stops at the int limit instead of overflowing; tier 4 at 50 per tier gives 200.
int UniqueLegendaryEffect::GetEPAmount(int tier) const { return SaturatingMultiply(tier, epAmountPerTier); }

std::string UniqueLegendaryEffect::GetDisplay(int tier) const {
  return Localize(description, {{"x1", FormatNumber(GetStatAmount(tier))}});
}

void EquipItemInfo::Read(RecordReader& in) {
  itemType = ItemType::Equipment;
  canStack = false;
  // An equipment type's id is the name of its sub type, which a piece then need not repeat.
  if (const DataValue* type = in.Take("equipType")) {
    in.Convert(*type, equipType);
    in.Convert(*type, subItemType);
  }
  // Comes after the type, whose sub type is then already in place when the shared fields are read.
  ReadSharedFields(in);
  in.Text("description", description);
  in.Field("equipSlot", equipSlot);
  in.Field("equipBaseStats", equipBaseStats);
  in.Field("canBlockPhysical", canBlockPhysical);
  in.Field("canBlockMagical", canBlockMagical);
  in.Field("skillRequirements", skillRequirements);
  in.Field("abilityOnEquip", abilityOnEquip);
  in.Field("nextTierEquip", nextTierEquip);
  in.Text("specialEffectDescription", specialEffectDescription);
  in.Field("gambleShopLevel", gambleShopLevel);
  in.Field("isUniqueLegendary", isUniqueLegendary);
  in.Field("uniqueLegendaryEffects", uniqueLegendaryEffects);
}

std::string EquipItemInfo::GetName() const {
  const std::string& name = ItemDatabase::GetItemNameLocalized(displayName);
  const std::string_view stem = TierWordKeyStem(equipSlot);
  // A ring whose name has no {x1} keeps that name as it is.
  if (stem.empty() || name.find("{x1}") == std::string::npos) return name;
  // A ring of tier 3 looks up ItemRingsTierName3 and puts that word where {x1} stands. The tier is
  // the definition's own; a piece's tier isn't known here.
  return Replaced(name, "{x1}", ItemDatabase::GetItemNameLocalized(Concat(stem, std::to_string(tier))));
}

std::string EquipItemInfo::GetSpecialEffectDescription(std::string_view effectNumber1,
                                                       std::string_view effectNumber2) const {
  // Without a text the answer is empty, and no empty key is looked up.
  if (specialEffectDescription.empty()) return {};
  return Localize(specialEffectDescription, {{"x1", effectNumber1}, {"x2", effectNumber2}});
}

const ItemInfo* EquipItemInfo::GetUpgradeMaterial() const {
  // An unset type, or one without a material list, throws, and so then does
  // GetPossibleItemGainsFromItem, which calls this for any piece.
  if (!equipType || !equipType->upgradeMaterialList) throw Error("'{}' has no upgrade materials", itemID);
  return equipType->upgradeMaterialList->GetUpgradeMaterial(tier);
}

}  // namespace qm
