/*
 * Fills a god and its nested upgrade and cost entries from data records. The queries that depend
 * on the open game are defined apart from this loading code.
 */
#include "guild/gods/god_info.h"

#include "characters/definitions/stat_info.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "guild/gods/god_ability_info.h"
#include "items/item_info.h"

namespace qm {

void GodStatUpgrade::Read(RecordReader& in) {
  // Required, because `GetStatUpgrade` follows this pointer without a null check.
  in.Require("stat", stat);
  in.Field("amountPerUpgrade", amountPerUpgrade);
  in.Field("perAscendencyScale", perAscendencyScale);
  in.Field("negativeStat", negativeStat);
}

void GodPlusUpgradeCost::Read(RecordReader& in) {
  // Required likewise: the check for enough material reads its item id.
  in.Require("material", material);
  in.Field("materialAmount", materialAmount);
  in.Field("currencyCost", currencyCost);
}

void GodInfo::Read(RecordReader& in) {
  // Read first, as the text keys derive from it: the id "sun" gives "SunName" and "SunFavor".
  godID = in.Id();
  in.Text("displayName", displayName, Capitalized(godID) + "Name");
  in.Text("howToGainFavorString", howToGainFavorString, Capitalized(godID) + "Favor");
  in.Field("mainColor", mainColor);
  in.Field("icon", icon);
  in.Field("iconLong", iconLong);
  in.Field("plusUpgradeOutlineGlow", plusUpgradeOutlineGlow);
  in.Field("statueTextures", statueTextures);
  in.Field("pedestalUpgradeStates", pedestalUpgradeStates);
  in.Field("statUpgrades", statUpgrades);
  // Entry 0 is the price of going from upgrade 0 to 1.
  in.Field("plusUpgradeCosts", plusUpgradeCosts);
  in.Field("godAbility", godAbility);
}

std::string GodInfo::GetDisplayName() const { return Localize(displayName); }

std::string GodInfo::GetHowToGainFavor() const { return Localize(howToGainFavorString); }

}  // namespace qm
