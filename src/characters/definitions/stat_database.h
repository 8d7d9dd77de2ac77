#pragma once

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "characters/character_types.h"
#include "characters/definitions/stat_info.h"
#include "characters/ids/stat_ids.h"
#include "engine/core/strings.h"
#include "frame/singleton.h"
#include "items/item_fwd.h"

namespace qm {

class StatBonusOnItem;

/// One of the ids in StatId, turned into its number at compile time.
struct NamedStat {
  consteval NamedStat(std::string_view statID) {
    while (StatId::kAll[number] != statID) ++number;
  }

  int number = 0;
};

/// The registry of stats. It numbers the character stats, so that a character keeps them in flat arrays, and draws the
/// bonus stats of equipment.
class StatDatabase : public Singleton<StatDatabase> {
 public:
  static constexpr std::string_view CappedStatIndicator = "*";

  /// Builds the lists and tables; later calls do nothing.
  void InitializeStats();

  /// A stat of any of the lists, or null.
  const StatInfo* GetStat(std::string_view statID) const {
    const auto found = stats_.find(statID);
    return found == stats_.end() ? nullptr : found->second;
  }

  /// Where a StatTable keeps the stat. One that is no character stat has a spare place behind those that are.
  int IndexOf(NamedStat stat) const { return namedIndexes_[stat.number]; }
  /// The length of a StatTable, spare places included.
  int TableSize() const { return tableSize_; }

  std::string GetTotalPartyEPString(const std::vector<CharacterPtr>& characters) const;
  /// Whether a screen marks the stat when it stands at its cap. Block chance beyond the cap still raises defence.
  static bool ShouldShowCap(const StatInfo& stat);

  // Bonus stats of equipment.
  std::vector<StatBonusOnItem> GenerateBonusStatsForEquip(int amountToGenerate,
                                                          const EquipItemInfo& equipItemInfo) const;
  bool AddBonusStatToEquip(EquipItemObject& equip) const;
  bool RerollBonusStatOnEquip(EquipItemObject& equipItemObject, int bonusStatToReroll) const;
  std::vector<const StatInfo*> GetUnusedBonusStats(const EquipItemObject& equip) const;

  std::vector<const StatInfo*> statDatabaseList;  ///< the character stats, in the order that screens list them
  std::vector<const StatInfo*> potionStatDatabaseList;
  const StatInfo* expeditionPowerStatInfo = nullptr;

 private:
  void PlaceNamedStats();

  StringMap<const StatInfo*> stats_;
  std::array<int, std::size(StatId::kAll)> namedIndexes_{};
  int tableSize_ = 0;
  bool hasInitializedBefore_ = false;
};

}  // namespace qm
