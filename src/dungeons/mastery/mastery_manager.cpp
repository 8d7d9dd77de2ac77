/*
 * Reads the mastery colours from the settings on waking and picks one by level.
 */
#include "dungeons/mastery/mastery_manager.h"

#include <algorithm>

#include "engine/core/lists.h"
#include "engine/data/definitions.h"
#include "engine/data/record_reader.h"

namespace qm {

void MasteryManager::OnWake() {
  Singleton::OnWake();
  Definitions::Current().ReadSettings("MasteryManager", *this);
}

void MasteryManager::Read(RecordReader& in) { in.Field("masteryColors", masteryColors); }

Color MasteryManager::GetMasteryColor(int masteryLevel) const {
  constexpr int kLevelsPerColor = 25;
  if (masteryColors.empty()) return Color{1, 1, 1, 1};
  // Level 60 gives 60 / 25 = 2, the third colour. Levels past the list keep the last colour; the
  // empty case must return earlier, since clamp needs a valid upper bound.
  return masteryColors[std::clamp(masteryLevel / kLevelsPerColor, 0, Count(masteryColors) - 1)];
}

}  // namespace qm
