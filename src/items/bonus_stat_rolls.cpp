// How the stat registry draws the bonus stats of equipment.

#include <algorithm>
#include <vector>

#include "characters/definitions/stat_database.h"
#include "characters/definitions/stat_info.h"
#include "engine/core/random.h"
#include "engine/core/saturate.h"
#include "items/equip_item_object.h"

namespace qm {
namespace {

using StatPool = std::vector<const StatInfo*>;

// The pool is a copy, so callers may erase from it without touching the registry. Weights of zero
// or less are dropped, which DrawBonusStat relies on.
StatPool EligibleBonusStats(const StatDatabase& stats, const EquipItemInfo& equipment) {
  StatPool pool = equipment.equipSlot == EquipSlot::Utility ? stats.potionStatDatabaseList : stats.statDatabaseList;
  std::erase_if(pool, [&](const StatInfo* stat) {
    return stat->cannotBeGeneratedOnEquips || stat->rarityInEquipGeneration <= 0 ||
           !stat->CanGenerateOnEquipType(equipment.subItemType);
  });
  return pool;
}

/// Takes a stat out of a pool that is not empty, each as likely as its weight.
const StatInfo& DrawBonusStat(StatPool& pool) {
  int totalWeight = 0;
  for (const StatInfo* stat : pool) totalWeight += stat->rarityInEquipGeneration;
  auto drawn = pool.begin();
  // Walks the pool, using up the ticket. With weights 5, 3 and 2 a ticket of 6 passes the first,
  // leaving 1, and stops at the second. The walk ends within the pool as long as the ticket is
  // below the total.
  for (int ticket = Random::Range(0, totalWeight); ticket >= (*drawn)->rarityInEquipGeneration; ++drawn) {
    ticket -= (*drawn)->rarityInEquipGeneration;
  }
  // Bound to the stat itself, not to the pool's pointer, so it outlives the erase.
  const StatInfo& stat = **drawn;
  pool.erase(drawn);
  return stat;
}

}  // namespace

std::vector<StatBonusOnItem> StatDatabase::GenerateBonusStatsForEquip(int amountToGenerate,
                                                                      const EquipItemInfo& equipItemInfo) const {
  std::vector<StatBonusOnItem> bonuses;
  // Must come before the conversion to size_t below, which would turn a negative amount into a
  // huge one and hand out the whole pool.
  if (amountToGenerate <= 0) return bonuses;
  StatPool pool = EligibleBonusStats(*this, equipItemInfo);
  // Each draw removes its stat, so none is drawn twice; asking for 6 with 4 eligible gives 4.
  bonuses.resize(std::min<size_t>(amountToGenerate, pool.size()));
  for (StatBonusOnItem& bonus : bonuses) bonus.statID = DrawBonusStat(pool).statID;
  for (StatBonusOnItem& bonus : bonuses) bonus.statRoll = StatBonusOnItem::RandomRoll();
  return bonuses;
}

std::vector<const StatInfo*> StatDatabase::GetUnusedBonusStats(const EquipItemObject& equipItemObject) const {
  StatPool pool = EligibleBonusStats(*this, equipItemObject.GetEquipInfo());
  std::erase_if(pool, [&](const StatInfo* stat) { return equipItemObject.HasBonusStat(stat->statID); });
  return pool;
}

bool StatDatabase::AddBonusStatToEquip(EquipItemObject& equipItemObject) const {
  StatPool pool = GetUnusedBonusStats(equipItemObject);
  if (pool.empty()) return false;
  const StatInfo& stat = DrawBonusStat(pool);
  equipItemObject.bonusStatsOnEquip.emplace_back(stat.statID, StatBonusOnItem::RandomRoll());
  return true;
}

bool StatDatabase::RerollBonusStatOnEquip(EquipItemObject& equipItemObject, int bonusStatToReroll) const {
  StatBonusOnItem& bonus = equipItemObject.bonusStatsOnEquip.at(bonusStatToReroll);
  // The stat being replaced is still on the piece and so is left out of the pool, which means a
  // reroll brings a different one.
  StatPool pool = GetUnusedBonusStats(equipItemObject);
  if (pool.empty()) return false;
  // The roll stays as it was; just the stat changes.
  bonus.statID = DrawBonusStat(pool).statID;
  equipItemObject.timesModsRerolled = SaturatingAdd(equipItemObject.timesModsRerolled, 1);
  return true;
}

}  // namespace qm
