#pragma once

#include "engine/core/id_list.h"

/// The races that code names.
namespace qm::RaceId {

// clang-format off
#define QM_RACE_IDS(ID) \
  ID(kWaykin, "waykin") \
  ID(kPurrkin, "purrkin") \
  ID(kShellkin, "shellkin") \
  ID(kWoolkin, "woolkin") \
  ID(kKitkin, "kitkin") \
  ID(kImpkin, "impkin") \
  ID(kSqueakin, "squeakin") \
  ID(kFaekin, "faekin") \
  ID(kDrakin, "drakin")
// clang-format on
QM_ID_LIST(QM_RACE_IDS);

}  // namespace qm::RaceId
