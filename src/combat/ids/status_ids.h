#pragma once

#include "engine/core/id_list.h"

/// The status effects that code names.
namespace qm::StatusId {

// clang-format off
#define QM_STATUS_IDS(ID) \
  ID(kOkay, "okay") \
  ID(kKo, "ko") \
  ID(kToxic, "toxic") \
  ID(kDoom, "doom") \
  ID(kElite, "elite") \
  ID(kHaste, "haste") \
  ID(kSlow, "slow") \
  ID(kAbyssalAegis, "abyssalaegis") \
  ID(kRested, "rested") \
  ID(kSleep, "sleep") \
  ID(kDizzy, "dizzy") \
  ID(kInvincibility, "invincibility") \
  ID(kGuardian, "guardian") \
  ID(kPaladin, "paladin") \
  ID(kShell, "shell") \
  ID(kShield, "shield") \
  ID(kPoison, "poison") \
  ID(kShed, "shed") \
  ID(kBurn, "burn") \
  ID(kRegenLife, "regenlife") \
  ID(kRegenBarrier, "regenbarrier") \
  ID(kWeak, "weak") \
  ID(kConfident, "confident") \
  ID(kVulnerable, "vulnerable") \
  ID(kFocus, "focus") \
  ID(kHidden, "hidden") \
  ID(kLucky, "lucky") \
  ID(kDouble, "double") \
  ID(kCascade, "cascade")
// clang-format on
QM_ID_LIST(QM_STATUS_IDS);

}  // namespace qm::StatusId
