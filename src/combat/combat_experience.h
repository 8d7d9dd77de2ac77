#pragma once

#include <functional>
#include <string_view>

#include "characters/character_types.h"

namespace qm {

/// Gives one party member the skill experience that fighting earns, in a live battle or on an expedition, and enters
/// every gain in the run report. Monsters gain nothing.
struct CombatExperience {
  Character& member;
  int iterations = 1;
  float powerLevelingScale = 1;
  bool updateStats = true;
  /// Told of each gain, with the skill's id and the experience added.
  std::function<void(std::string_view, int)> onGain = nullptr;

  void GainSkillExp(std::string_view skillID, ExpGainAmountType amountType, int expAmountOverride = 0) const;
  /// For each class of armour, by the number of its pieces worn.
  void GainArmorExp() const;
  /// For coming through a battle alive: in the skills of all the member carried into it. Rebuilds the stats once.
  void GainSurvivalExp() const;
};

}  // namespace qm
