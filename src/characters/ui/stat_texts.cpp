/*
 * Turns stat totals and experience into what lists and bars show, keeping no state.
 */
#include "characters/ui/stat_texts.h"

#include "characters/character.h"
#include "characters/definitions/stat_database.h"
#include "engine/core/math.h"
#include "engine/core/number_format.h"

namespace qm {

std::string GetStatTotalText(const Character& member, const StatInfo& stat) {
  const float total = member.GetTotalStatFloat(stat.statID);
  // Percent stats are stored as fractions, so 0.125 shows as 12.5%.
  if (stat.statDisplayType == StatDisplayType::Percent) return FormatNumber(total * 100, "0.#") + "%";
  if (stat.statDisplayType == StatDisplayType::Float) return FormatNumber(total, "0.#");
  return std::to_string(member.GetTotalStatInt(stat.statID));
}

bool IsShownAsCapped(const StatInfo& stat, float amount) {
  // A maximum of zero means the stat has no cap, so an amount of zero is not marked.
  return StatDatabase::ShouldShowCap(stat) && !Approximately(stat.maxAmount, 0) &&
         Approximately(amount, stat.maxAmount);
}

float GetExpBarFill(int exp, int expNeeded) {
  // The check also keeps the division away from zero.
  return expNeeded > 0 ? static_cast<float>(exp) / static_cast<float>(expNeeded) : 0;
}

}  // namespace qm
