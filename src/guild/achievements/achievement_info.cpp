/*
 * Loads an achievement from its data record and localizes its texts on request.
 */
#include "guild/achievements/achievement_info.h"

#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"

namespace qm {

void AchievementInfo::Read(RecordReader& in) {
  // The id must be read first, because the keys passed for the name and description are built from
  // it.
  achievementID = in.Id();
  in.Field("icon", icon);
  in.Field("icon2", icon2);
  in.Text("achievementName", achievementName, "AchievementName" + achievementID);
  in.Text("achievementDescription", achievementDescription, "AchievementDesc" + achievementID);
  in.Field("achievementCategory", achievementCategory);
  in.Field("rewardCurrency", rewardCurrency);
}

// Looked up at each call, so the result follows the current language.
std::string AchievementInfo::GetName() const { return Localize(achievementName); }

std::string AchievementInfo::GetDescription() const { return Localize(achievementDescription); }

}  // namespace qm
