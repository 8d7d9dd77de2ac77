/*
 * Keeps a character's totals and records as public fields and offers getters that format them for
 * display. Plain counters are shown as they stand, while the ability and damage-per-second figures
 * are derived from their containers on each call. No getter changes the data, so code that updates
 * a counter writes the field directly and has to apply ClampLongData itself if it wants the cap.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/ordered_table.h"

namespace qm {

// A forward declaration is enough, because this header only handles pointers to it.
struct AbilityInfo;

/// The part of a Character that remembers its deeds, and the texts in which the character sheet tells them.
class LifetimeStatistics {
 public:
  // Two values at this cap add up to just under 2 * 10^18, which a signed 64-bit integer holds
  // easily, so a sum can be made first and clamped afterwards.
  static constexpr std::int64_t maxDataAmount = 999'999'999'999'999'999;
  static constexpr std::size_t NumOfDPSEntries = 10;
  static constexpr std::string_view DPSFormat = "F1";

  // Turns a negative value into 0 and a value above the cap into maxDataAmount. It cannot undo an
  // overflow, so the value passed in must already fit in 64 bits.
  static std::int64_t ClampLongData(std::int64_t value);

  std::string DataGetTotalDungeonTime() const;
  std::string DataGetTotalKills() const { return Grouped(totalKills); }
  std::string DataGetTotalDeaths() const { return Grouped(totalDeaths); }
  std::string DataGetHighestDamageDealt() const { return Grouped(highestDamageDealt); }
  std::string DataGetTotalDamageDealt() const { return Grouped(totalDamageDealt); }
  std::string DataGetHighestDamageTaken() const { return Grouped(highestDamageTaken); }
  std::string DataGetTotalDamageTaken() const { return Grouped(totalDamageTaken); }
  std::string DataGetTotalCrits() const { return Grouped(totalCrits); }
  std::string DataGetHighestCrit() const { return Grouped(highestCrit); }
  std::string DataGetTotalHeals() const { return Grouped(totalHealing); }
  std::string DataGetHighestHeal() const { return Grouped(highestHeal); }
  std::string DataGetTotalBlocks() const { return Grouped(totalBlocks); }
  std::string DataGetTotalDodges() const { return Grouped(totalDodges); }
  std::string DataGetTotalMisses() const { return Grouped(totalMisses); }
  std::string DataGetStatusesGained() const { return Grouped(totalStatusesGained); }
  std::string DataGetTotalSkillLevelUps() const { return Grouped(totalSkillLevelUps); }
  std::string DataGetTotalSkillExpGained() const { return Grouped(totalSkillExp); }

  std::string DataGetFavoriteAbility() const;
  std::string DataGetFavoriteAbilityUses() const;
  // Stops at maxDataAmount, and unlike the favorite ability it also counts ids that the ability
  // database does not find.
  std::int64_t DataGetTotalAbilityUsesInt() const;
  std::string DataGetTotalAbilityUses() const { return Grouped(DataGetTotalAbilityUsesInt()); }

  // The last entry of dpsList, which is the newest run, or 0 while the list is empty.
  float GetLastDPS() const;
  float GetAverageDPS() const;
  std::string GetLastDPSString() const;
  std::string GetAverageDPSString() const;

  std::int64_t totalDungeonTime = 0;  ///< seconds
  std::int64_t totalKills = 0;
  std::int64_t totalDeaths = 0;
  std::int64_t totalDamageDealt = 0;
  std::int64_t highestDamageDealt = 0;
  std::int64_t totalDamageTaken = 0;
  std::int64_t highestDamageTaken = 0;
  std::int64_t totalCrits = 0;
  std::int64_t highestCrit = 0;
  std::int64_t totalHealing = 0;
  std::int64_t highestHeal = 0;
  std::int64_t totalBlocks = 0;
  std::int64_t totalDodges = 0;
  std::int64_t totalMisses = 0;
  std::int64_t totalStatusesGained = 0;
  std::int64_t totalSkillLevelUps = 0;
  std::int64_t totalSkillExp = 0;
  // Uses by ability id. Its iteration order settles ties for the favorite ability.
  OrderedTable<std::int64_t> totalAbilityUses;
  std::vector<float> dpsList;  ///< damage per second in the latest runs, oldest first
  float damageDealtThisDungeon = 0;

 private:
  static std::string Grouped(std::int64_t count);
  /// The first of the most used abilities and its count; null before any was used.
  std::pair<const AbilityInfo*, std::int64_t> FindFavoriteAbility() const;
};

}  // namespace qm
