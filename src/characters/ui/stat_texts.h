#pragma once

#include <string>

namespace qm {

class Character;
struct StatInfo;

/// A member's total of a stat as lists show it, without the mark of a cap.
std::string GetStatTotalText(const Character& member, const StatInfo& stat);
/// Whether a list marks the amount as standing at the stat's cap.
bool IsShownAsCapped(const StatInfo& stat, float amount);
/// How full an experience bar is. A level that costs nothing shows an empty one.
float GetExpBarFill(int exp, int expNeeded);

}  // namespace qm
