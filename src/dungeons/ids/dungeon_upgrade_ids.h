#pragma once

#include "engine/core/id_list.h"

/// The dungeon upgrades that code names.
namespace qm::DungeonUpgradeId {

// clang-format off
#define QM_DUNGEON_UPGRADE_IDS(ID) \
  ID(kEliteSpawnRate, "elitespawnrate") \
  ID(kExpRate, "exprate") \
  ID(kEncounterRate, "encounterrate") \
  ID(kDropRate, "droprate") \
  ID(kTreasureFloorChance, "treasurefloorchance") \
  ID(kMimicSpawnChance, "mimicspawnchance")
// clang-format on
QM_ID_LIST(QM_DUNGEON_UPGRADE_IDS);

}  // namespace qm::DungeonUpgradeId
