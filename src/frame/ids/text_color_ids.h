#pragma once

#include "engine/core/id_list.h"

/// What a tint inside a rich text means. Each is a colour of the theme named "text-" and the id, so that its shade is
/// chosen there and every screen that shows the same meaning agrees.
namespace qm::TextColorId {

// clang-format off
#define QM_TEXT_COLOR_IDS(ID) \
  ID(kPlain, "plain") \
  ID(kMuted, "muted") \
  ID(kHeading, "heading") \
  ID(kFeatured, "featured") \
  ID(kFact, "fact") \
  ID(kHighlight, "highlight") \
  ID(kMet, "met") \
  ID(kUnmet, "unmet") \
  ID(kWarning, "warning") \
  ID(kTooDear, "dear") \
  ID(kWorth, "worth") \
  ID(kThousands, "thousands") \
  ID(kSetting, "setting") \
  ID(kGain, "gain") \
  ID(kLoss, "loss") \
  ID(kPoints, "points") \
  ID(kExperience, "experience") \
  ID(kBonus, "bonus") \
  ID(kSkillRaised, "skill-raised") \
  ID(kFigure, "figure") \
  ID(kEffect, "effect") \
  ID(kUnique, "unique") \
  ID(kUniqueEven, "unique-even") \
  ID(kUniqueOdd, "unique-odd") \
  ID(kEquipped, "equipped") \
  ID(kAbilityMelee, "ability-melee") \
  ID(kAbilityMagic, "ability-magic") \
  ID(kAbilitySupport, "ability-support") \
  ID(kAbilityHeal, "ability-heal") \
  ID(kBlocked, "blocked") \
  ID(kHeal, "heal") \
  ID(kLogGrey, "log-grey") \
  ID(kLogYellow, "log-yellow") \
  ID(kLogRed, "log-red") \
  ID(kLogPurple, "log-purple")
// clang-format on
QM_ID_LIST(QM_TEXT_COLOR_IDS);

}  // namespace qm::TextColorId
