/*
 * Sorts the stat definitions into lists by owner, numbers the character stats, and gives the ids
 * that code names their places in a stat table. InitializeStats has to run before any lookup,
 * since the lookups read what it fills.
 */
#include "characters/definitions/stat_database.h"

#include <cstdint>

#include "characters/character.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/data/definitions.h"
#include "engine/locale/localization.h"
#include "frame/tinted_text.h"

namespace qm {

void StatDatabase::InitializeStats() {
  if (hasInitializedBefore_) return;
  for (const StatInfo* stat : Definitions::Current().All<StatInfo>()) {
    stats_.emplace(stat->statID, stat);
    switch (stat->owner) {
      case StatOwner::Character:
        // Taken before the push, so the index equals the stat's position in the list.
        stat->index = Count(statDatabaseList);
        statDatabaseList.push_back(stat);
        break;
      case StatOwner::UtilityItem:
        potionStatDatabaseList.push_back(stat);
        break;
      case StatOwner::Shrine:
        break;
      case StatOwner::Summary:
        expeditionPowerStatInfo = stat;
        break;
    }
  }
  PlaceNamedStats();
  hasInitializedBefore_ = true;
}

// Runs after the loop because it needs the final indexes. With 50 character stats, the first named
// id without an index gets place 50, the next 51, and the table size ends at 52.
void StatDatabase::PlaceNamedStats() {
  tableSize_ = Count(statDatabaseList);
  for (int number = 0; number < Count(StatId::kAll); ++number) {
    const StatInfo* stat = GetStat(StatId::kAll[number]);
    namedIndexes_[number] = stat && stat->index >= 0 ? stat->index : tableSize_++;
  }
}

std::string StatDatabase::GetTotalPartyEPString(const std::vector<CharacterPtr>& characters) const {
  std::int64_t total = 0;
  for (const CharacterPtr& character : characters) total += character->totalExpeditionPoints;
  return Concat(Localize("StatDatabaseTotalPartyEP"), "\n<size=40>",
                Tinted(TextColorId::kPoints, FormatNumber(total, "0")));
}

bool StatDatabase::ShouldShowCap(const StatInfo& stat) {
  return stat.statID != StatId::kPhysicalBlockChance && stat.statID != StatId::kMagicalBlockChance;
}

}  // namespace qm
