#pragma once

#include "engine/core/id_list.h"

/// The gods that code names.
namespace qm::GodId {

// clang-format off
#define QM_GOD_IDS(ID) \
  ID(kGodLife, "godlife") \
  ID(kGodDeath, "goddeath") \
  ID(kGodWarfare, "godwarfare") \
  ID(kGodKnowledge, "godknowledge") \
  ID(kGodProtection, "godprotection")
// clang-format on
QM_ID_LIST(QM_GOD_IDS);

}  // namespace qm::GodId
