/*
 * Loads one guild upgrade from a data record and localizes its name and description each time they
 * are asked for.
 */
#include "guild/guild_upgrade_info.h"

#include "characters/definitions/stat_info.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"

namespace qm {

void GuildUpgradeInfo::Read(RecordReader& in) {
  // The id must be read first, because the text keys for the name and the description are both
  // built from it.
  upgradeID = in.Id();
  in.Text("upgradeName", upgradeName, "GuildUpgradeName" + Capitalized(upgradeID));
  in.Field("upgradeIcon", upgradeIcon);
  in.Text("upgradeDescription", upgradeDescription, "GuildUpgradeDesc" + Capitalized(upgradeID));
  in.Field("upgradeDescriptionNumber1", upgradeDescriptionNumber1);
  in.Field("upgradeDescriptionNumber2", upgradeDescriptionNumber2);
  in.Field("upgradeStats", upgradeStats);
  in.Field("amountPerUpgrade", amountPerUpgrade);
  in.Field("totalPoints", totalPoints);
}

std::string GuildUpgradeInfo::GetName() const { return Localize(upgradeName); }

std::string GuildUpgradeInfo::GetDescription() const {
  // Both numbers are passed as strings, so they appear as the record wrote them.
  return Localize(upgradeDescription, {{"x1", upgradeDescriptionNumber1}, {"x2", upgradeDescriptionNumber2}});
}

}  // namespace qm
