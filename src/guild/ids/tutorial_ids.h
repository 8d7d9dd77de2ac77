#pragma once

#include "engine/core/id_list.h"

/// The tutorials that code names.
namespace qm::TutorialId {

// clang-format off
#define QM_TUTORIAL_IDS(ID) \
  ID(kTut6WorldMap, "tut6worldmap") \
  ID(kTut7DungeonStart, "tut7dungeonstart") \
  ID(kTutEndlessDungeon, "tutendlessdungeon") \
  ID(kTut1BuildGuildhouse, "tut1buildguildhouse") \
  ID(kTut2BuildStorehouse, "tut2buildstorehouse") \
  ID(kTut3HireAdventurers, "tut3hireadventurers") \
  ID(kTut4Tavern, "tut4tavern") \
  ID(kTut5Roster, "tut5roster") \
  ID(kTutGodShrines, "tutgodshrines")
// clang-format on
QM_ID_LIST(QM_TUTORIAL_IDS);

}  // namespace qm::TutorialId
