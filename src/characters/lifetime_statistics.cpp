/*
 * Turns stored counters into display text and derives the favorite ability, the total of ability
 * uses and the damage-per-second figures. Nothing is cached, so each derived figure walks its
 * container again.
 */
#include "characters/lifetime_statistics.h"

#include <algorithm>

#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "engine/core/number_format.h"
#include "engine/locale/localization.h"
#include "frame/tinted_text.h"

namespace qm {

std::int64_t LifetimeStatistics::ClampLongData(std::int64_t value) {
  return std::clamp<std::int64_t>(value, 0, maxDataAmount);
}

std::string LifetimeStatistics::Grouped(std::int64_t count) { return FormatNumber(count, "N0"); }

std::string LifetimeStatistics::DataGetTotalDungeonTime() const { return TintedDuration(totalDungeonTime); }

std::pair<const AbilityInfo*, std::int64_t> LifetimeStatistics::FindFavoriteAbility() const {
  std::pair<const AbilityInfo*, std::int64_t> favorite{nullptr, 0};
  for (const auto& [id, uses] : totalAbilityUses) {
    const AbilityInfo* ability = AbilityDatabase::Instance->FindAbility(id);
    // Ids that the database cannot find are passed over. The strict comparison keeps the earliest
    // of equal counts, so uses of 5, 8 and 8 pick the second entry, and a count of 0 is never
    // picked.
    if (ability && uses > favorite.second) favorite = {ability, uses};
  }
  return favorite;
}

std::string LifetimeStatistics::DataGetFavoriteAbility() const {
  const AbilityInfo* favorite = FindFavoriteAbility().first;
  return favorite ? favorite->GetName() : Localize("WordNone");
}

std::string LifetimeStatistics::DataGetFavoriteAbilityUses() const { return Grouped(FindFavoriteAbility().second); }

std::int64_t LifetimeStatistics::DataGetTotalAbilityUsesInt() const {
  std::int64_t total = 0;
  // Clamping both the count and the running sum keeps each addition far inside the 64-bit range.
  for (const auto& [id, uses] : totalAbilityUses) total = ClampLongData(total + ClampLongData(uses));
  return total;
}

float LifetimeStatistics::GetLastDPS() const { return dpsList.empty() ? 0 : dpsList.back(); }

float LifetimeStatistics::GetAverageDPS() const {
  float average = 0;
  // Dividing inside the loop means that an empty list gives 0 without a division by zero; 10, 20
  // and 30 add up as 3.33 + 6.67 + 10 = 20.
  for (const float dps : dpsList) average += dps / static_cast<float>(dpsList.size());
  return average;
}

std::string LifetimeStatistics::GetLastDPSString() const { return FormatNumber(GetLastDPS(), DPSFormat); }

std::string LifetimeStatistics::GetAverageDPSString() const { return FormatNumber(GetAverageDPS(), DPSFormat); }

}  // namespace qm
