#pragma once

#include "engine/core/id_list.h"

/// The skills that code names.
namespace qm::SkillId {

// clang-format off
#define QM_SKILL_IDS(ID) \
  ID(kLevel, "level") \
  ID(kSwords, "swords") \
  ID(kKatanas, "katanas") \
  ID(kDaggers, "daggers") \
  ID(kClubs, "clubs") \
  ID(kStaves, "staves") \
  ID(kLances, "lances") \
  ID(kAxes, "axes") \
  ID(kHandToHand, "handtohand") \
  ID(kTwoHanding, "twohanding") \
  ID(kBlock, "block") \
  ID(kDodge, "dodge") \
  ID(kSense, "sense") \
  ID(kSecurity, "security") \
  ID(kItemLore, "itemlore") \
  ID(kLightArmor, "lightarmor") \
  ID(kMediumArmor, "mediumarmor") \
  ID(kHeavyArmor, "heavyarmor") \
  ID(kBlackMagic, "blackmagic") \
  ID(kWhiteMagic, "whitemagic") \
  ID(kRedMagic, "redmagic") \
  ID(kGreenMagic, "greenmagic") \
  ID(kPurpleMagic, "purplemagic")
// clang-format on
QM_ID_LIST(QM_SKILL_IDS);

}  // namespace qm::SkillId
