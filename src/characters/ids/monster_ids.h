#pragma once

#include "engine/core/id_list.h"

/// The monsters that code names.
namespace qm::MonsterId {

// clang-format off
#define QM_MONSTER_IDS(ID) \
  ID(kMimic, "mimic") \
  ID(kGhostHedgehog, "GhostHedgehog") \
  ID(kHedgehog, "Hedgehog")
// clang-format on
QM_ID_LIST(QM_MONSTER_IDS);

}  // namespace qm::MonsterId
