#pragma once

#include "engine/core/id_list.h"

/// The rarities that code names.
namespace qm::RarityId {

// clang-format off
#define QM_RARITY_IDS(ID) \
  ID(kCommon, "common") \
  ID(kLegendary, "legendary") \
  ID(kUniqueLegendary, "uniquelegendary") \
  ID(kUncommon, "uncommon") \
  ID(kRare, "rare") \
  ID(kExtraordinary, "extraordinary") \
  ID(kEpic, "epic")
// clang-format on
QM_ID_LIST(QM_RARITY_IDS);

}  // namespace qm::RarityId
