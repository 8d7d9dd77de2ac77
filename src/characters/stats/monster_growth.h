#pragma once

#include "characters/stats/stat_view.h"

namespace qm {

class Character;

/// Adds to a monster's base stats what its kind gains with its level, the world's monster strength and being an elite.
void AddMonsterGrowth(const Character& monster, StatView base);

}  // namespace qm
