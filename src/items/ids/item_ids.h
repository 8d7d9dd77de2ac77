#pragma once

#include "engine/core/id_list.h"

/// The items that code names.
namespace qm::ItemId {

// clang-format off
#define QM_ITEM_IDS(ID) \
  ID(kChromaticDust, "chromaticdust") \
  ID(kGoldenAcorn, "goldenacorn")
// clang-format on
QM_ID_LIST(QM_ITEM_IDS);

}  // namespace qm::ItemId
