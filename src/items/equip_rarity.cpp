/*
 * Reads the rarity and plus-level records that equipment is rolled from, deriving the name key and
 * colour tag of a rarity from its other fields.
 */
#include "items/equip_rarity.h"

#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"

namespace qm {

void EquipRarity::Read(RecordReader& in) {
  rarityID = in.Id();
  in.Text("rarityName", rarityName, "Rarity" + Capitalized(rarityID) + "Name");
  in.Field("rarityColor", rarityColor);
  // Must follow the reading of rarityColor, which the default is built from.
  if (!in.Field("rarityColorTag", rarityColorTag)) rarityColorTag = "<color=#" + rarityColor.ToHex() + ">";
  in.Field("statBonuses", statBonuses);
  in.Field("bonusMultiplier", bonusMultiplier);
  in.Field("valueMultiplier", valueMultiplier);
  in.Field("rarity", rarity);
  in.Field("nextRarityID", nextRarityID);
  if (!nextRarityID.empty()) in.Resolve<EquipRarity>(nextRarityID);
  // GetBaseStatAmount divides by this for stats that quality lowers.
  if (bonusMultiplier <= 0) in.Fail("'bonusMultiplier' must be above 0");
}

std::string EquipRarity::GetName() const { return Localize(rarityName); }

void EquipPlusModifier::Read(RecordReader& in) {
  in.Field("plusValue", plusValue);
  in.Field("rarity", rarity);
}

}  // namespace qm
