/*
 * Loads one dungeon upgrade from a data record: its gain per point, its point limit and the
 * dungeon kinds that offer it.
 */
#include "dungeons/definitions/dungeon_upgrade_info.h"

#include "engine/data/record_reader.h"

namespace qm {

void DungeonUpgradeInfo::Read(RecordReader& in) {
  upgradeID = in.Id();
  in.Field("amountPerPoint", amountPerPoint);
  in.Field("maxPoints", maxPoints);
  in.Field("appearInBossDungeons", appearInBossDungeons);
  in.Field("appearInExpeditionOnlyDungeons", appearInExpeditionOnlyDungeons);
}

}  // namespace qm
