#pragma once

#include "engine/core/id_list.h"

/// The dungeons that code names.
namespace qm::DungeonId {

// clang-format off
#define QM_DUNGEON_IDS(ID) \
  ID(kDungeon2, "dungeon2") \
  ID(kDungeon1, "dungeon1") \
  ID(kDungeon3, "dungeon3") \
  ID(kDungeon4, "dungeon4") \
  ID(kDungeon5, "dungeon5") \
  ID(kDungeon6, "dungeon6") \
  ID(kDungeon7, "dungeon7") \
  ID(kDungeon8, "dungeon8") \
  ID(kDungeon9, "dungeon9") \
  ID(kDungeon10, "dungeon10") \
  ID(kDungeon11, "dungeon11") \
  ID(kDungeon12, "dungeon12") \
  ID(kDungeon13, "dungeon13") \
  ID(kBossDungeon10, "bossDungeon10") \
  ID(kBossDungeonEnd, "bossDungeonEnd")
// clang-format on
QM_ID_LIST(QM_DUNGEON_IDS);

}  // namespace qm::DungeonId
