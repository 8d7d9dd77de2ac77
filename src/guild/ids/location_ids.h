#pragma once

#include "engine/core/id_list.h"

/// The town locations that code names.
namespace qm::LocationId {

// clang-format off
#define QM_LOCATION_IDS(ID) \
  ID(kTavern, "tavern") \
  ID(kAdventurerGuild, "adventurerguild") \
  ID(kStorehouse, "storehouse") \
  ID(kEquipUpgrade, "equipupgrade") \
  ID(kShopItems, "shopitems") \
  ID(kGuildhouse, "guildhouse")
// clang-format on
QM_ID_LIST(QM_LOCATION_IDS);

}  // namespace qm::LocationId
