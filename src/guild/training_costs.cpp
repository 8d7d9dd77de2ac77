/*
 * Prices a run of skill levels by adding up each level's own cost.
 */
#include "guild/training_costs.h"

#include <algorithm>

#include "characters/character.h"

namespace qm {

TrainingSkillUpgradeCost GetTrainingCostsInRange(int startingRange, int amount, int maxLevel) {
  constexpr int kCurrencyPerLevel = 1000;
  constexpr int kFirstAcornLevel = 500;
  const int start = std::clamp(startingRange, 0, Character::kTopSkillLevel);
  const int end = std::min({start + amount, Character::kTopSkillLevel, maxLevel});

  TrainingSkillUpgradeCost cost;
  for (int level = start + 1; level <= end; ++level) {
    ++cost.levels;
    cost.currencyCost += kCurrencyPerLevel * level;
    // Level 499 takes 499 / 50 = 9 of the first material, level 500 takes 500 / 100 - 4 = 1 of the
    // second. Below level 50 the division gives 0.
    if (level < kFirstAcornLevel) {
      cost.material1Cost += level / 50;
    } else {
      cost.material2Cost += level / 100 - 4;
    }
  }
  return cost;
}

}  // namespace qm
