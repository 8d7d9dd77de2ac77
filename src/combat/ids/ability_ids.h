#pragma once

#include "engine/core/id_list.h"

/// The abilities that code names.
namespace qm::AbilityId {

// clang-format off
#define QM_ABILITY_IDS(ID) \
  ID(kPunch, "punch") \
  ID(kAttack, "attack") \
  ID(kLightning, "lightning") \
  ID(kShieldBlock, "shieldblock") \
  ID(kFistExplosion, "fistexplosion") \
  ID(kHypeUp, "hypeup") \
  ID(kRoarPlus, "roarplus") \
  ID(kEliteSlash, "eliteslash") \
  ID(kEliteSlashPlus, "eliteslashplus") \
  ID(kExecute, "execute") \
  ID(kBarrierEnd, "barrierend") \
  ID(kSteal, "steal") \
  ID(kStealPlus, "stealplus") \
  ID(kMug, "mug") \
  ID(kReflectMagic, "reflectmagic") \
  ID(kReflectMagicPlus, "reflectmagicplus") \
  ID(kBloodBath, "bloodbath") \
  ID(kBloodBathPlus, "bloodbathplus") \
  ID(kHide, "hide") \
  ID(kHidePlus, "hideplus") \
  ID(kGodAbilityDeath, "godabilitydeath")
// clang-format on
QM_ID_LIST(QM_ABILITY_IDS);

}  // namespace qm::AbilityId
