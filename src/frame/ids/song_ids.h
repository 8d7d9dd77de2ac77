#pragma once

#include "engine/core/id_list.h"

/// The songs that code names.
namespace qm::SongId {

// clang-format off
#define QM_SONG_IDS(ID) \
  ID(kBattle, "battle") \
  ID(kAdvantageBattle, "advantagebattle") \
  ID(kAmbushBattle, "ambushbattle") \
  ID(kBossBattle, "boss battle") \
  ID(kFinalBossBattle, "final boss battle") \
  ID(kGuild, "guild") \
  ID(kMainMenu, "main menu")
// clang-format on
QM_ID_LIST(QM_SONG_IDS);

}  // namespace qm::SongId
