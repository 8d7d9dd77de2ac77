/*
 * Reads the definition of a perk and works out the skill level it asks for. That level is not
 * stored: it follows from the perk's place in its skill's list, so reordering the list changes the
 * requirements.
 */
#include "characters/definitions/perk_info.h"

#include <algorithm>

#include "characters/definitions/skill_info.h"
#include "characters/definitions/stat_info.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"

namespace qm {
namespace {

constexpr int kSkillLevelsPerPerk = 20;

}  // namespace

void PerkInfo::Read(RecordReader& in) {
  perkID = in.Id();
  // The default key comes from the id, which must be read first: "haste" gives "PerkHasteName".
  in.Text("perkName", perkName, "Perk" + Capitalized(perkID) + "Name");
  in.Text("perkDescription", perkDescription, "Perk" + Capitalized(perkID) + "Description");
  in.Field("perkIcon", perkIcon);
  in.Field("perkDescriptionNumber1", perkDescriptionNumber1);
  in.Field("perkDescriptionNumber2", perkDescriptionNumber2);
  in.Field("belongsToSkill", belongsToSkill);
  in.Field("racialPerk", racialPerk);
  in.Field("statsToUpgrade", statsToUpgrade);
  in.Field("statUpgradeAmount", statUpgradeAmount);
  in.Field("perCharacterLevel", perCharacterLevel);
  in.Field("perSubType", perSubType);
  in.Field("perArmorType", perArmorType);
}

std::string PerkInfo::GetName() const { return Localize(perkName); }

std::string PerkInfo::GetDescription() const {
  return Localize(perkDescription, {{"x1", perkDescriptionNumber1}, {"x2", perkDescriptionNumber2}});
}

int PerkInfo::GetOrderOfPerk() const {
  if (racialPerk || !belongsToSkill) return 0;
  const auto& perks = belongsToSkill->perksInSkill;
  // Matches by id, not by address. A perk missing from the list counts as the first.
  const auto found = std::ranges::find(perks, perkID, &PerkInfo::perkID);
  return found == perks.end() ? 0 : static_cast<int>(found - perks.begin());
}

// Places 0, 1 and 2 need levels 20, 40 and 60.
int PerkInfo::GetSkillLevelRequirement() const { return racialPerk ? 0 : kSkillLevelsPerPerk * (GetOrderOfPerk() + 1); }

}  // namespace qm
