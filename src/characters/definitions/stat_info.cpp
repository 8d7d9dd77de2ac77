/*
 * Fills a stat definition from its record and answers for its texts and the equipment types it may
 * appear on. Texts are localized again on each call. The index is not read from the record,
 * because the StatDatabase assigns it.
 */
#include "characters/definitions/stat_info.h"

#include "combat/status/status_effect_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "items/item_types.h"

namespace qm {

void StatInfo::Read(RecordReader& in) {
  statID = in.Id();
  // The key is built from the id, so statID must be set first: agility gives StatAgilityName.
  in.Text("statName", statName, "Stat" + Capitalized(statID) + "Name");
  in.Text("statDescription", statDescription, "Stat" + Capitalized(statID) + "Description");
  in.Field("owner", owner);
  in.Field("baseAmount", baseAmount);
  in.Field("minAmount", minAmount);
  in.Field("maxAmount", maxAmount);
  in.Field("statusEffectGiven", statusEffectGiven);
  in.Field("amountPerEP", amountPerEP);
  in.Field("statDisplayType", statDisplayType);
  in.Field("displayInItemDescriptions", displayInItemDescriptions);
  in.Field("DisallowOnCharacters", DisallowOnCharacters);
  in.Field("rarityInEquipGeneration", rarityInEquipGeneration);
  in.Field("statAmountPerEquipTier", statAmountPerEquipTier);
  in.Field("valueOnEquips", valueOnEquips);
  in.Field("cannotBeGeneratedOnEquips", cannotBeGeneratedOnEquips);
  in.Field("statGroup", statGroup);
  in.Field("equipTypesToGenerateIn", equipTypesToGenerateIn);
  in.Field("showNumber", showNumber);
  in.Field("showPlus", showPlus);
}

std::string StatInfo::GetName() const { return Localize(statName); }

std::string StatInfo::GetDescription() const { return Localize(statDescription); }

// An empty list allows no type. This test does not look at cannotBeGeneratedOnEquips, so a caller
// that cares has to check it as well.
bool StatInfo::CanGenerateOnEquipType(SubItemType subType) const { return Contains(equipTypesToGenerateIn, subType); }

}  // namespace qm
