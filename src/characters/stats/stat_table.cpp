/*
 * Turns a stat ID into an index through the stat database and uses that index in a flat array,
 * which Reset sizes to the database's table.
 */
#include "characters/stats/stat_table.h"

#include "characters/definitions/stat_database.h"
#include "engine/core/error.h"

namespace qm {

float StatTable::Get(std::string_view statID) const {
  const StatInfo* stat = StatDatabase::Instance->GetStat(statID);
  return stat ? Get(*stat) : 0;
}

void StatTable::Set(std::string_view statID, float amount) {
  // Sized here on first use, since Holds refuses every index while the array is empty.
  if (amounts_.empty()) Reset();
  const StatInfo* stat = StatDatabase::Instance->GetStat(statID);
  if (!stat || !Holds(*stat)) throw Error("characters have no stat '{}'", statID);
  amounts_[stat->index] = amount;
}

std::span<float> StatTable::Reset() {
  amounts_.assign(StatDatabase::Instance->TableSize(), 0);
  return amounts_;
}

}  // namespace qm
