#pragma once

#include <cstdint>

namespace qm {

/// The price of a run of skill levels at the training grounds, and how many levels it buys.
struct TrainingSkillUpgradeCost {
  std::int64_t currencyCost = 0;
  /// Chromatic dust.
  int material1Cost = 0;
  /// Golden acorns.
  int material2Cost = 0;
  int levels = 0;

  bool operator==(const TrainingSkillUpgradeCost&) const = default;
};

/// For `amount` levels from `startingRange` on, or as many as there are up to `maxLevel`.
TrainingSkillUpgradeCost GetTrainingCostsInRange(int startingRange, int amount, int maxLevel);

}  // namespace qm
