/*
 * Adds to and formats the lifetime counters in the save file, each picked by a member pointer and
 * held between 0 and maxDataAmount.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/number_format.h"
#include "engine/core/saturate.h"
#include "frame/tinted_text.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/guild_manager.h"
#include "guild/ids/achievement_ids.h"
#include "save/save_file.h"

namespace qm {

std::int64_t GuildManager::ClampLongData(std::int64_t dataAmount) const {
  return std::clamp<std::int64_t>(dataAmount, 0, maxDataAmount);
}

void GuildManager::DataAdd(LifetimeCounter counter, std::int64_t amount) {
  std::int64_t& total = (*SaveFile::Instance).*counter;
  // The stored value is clamped before the addition, so a stored -5 plus 10 gives 10, not 5. The
  // saturating sum keeps a huge amount from wrapping before the outer clamp.
  total = ClampLongData(SaturatingAdd(ClampLongData(total), amount));
  if (counter == &LifetimeCounters::guildDataTotalLegendariesFound && amount > 0) {
    AchievementManager::Instance->CompleteAchievement(AchievementId::kLegendaryFind);
  }
}

std::string GuildManager::DataGetTotal(LifetimeCounter counter) const {
  const std::int64_t total = ClampLongData((*SaveFile::Instance).*counter);
  if (counter != &LifetimeCounters::guildDataTotalDungeonTime) return FormatNumber(total, "N0");
  return TintedDuration(total);
}

}  // namespace qm
