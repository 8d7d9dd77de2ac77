// A Character's finished stats, and the expedition points that sum them up.

#include <algorithm>
#include <utility>

#include "characters/character.h"
#include "characters/stats/stat_pipeline.h"
#include "combat/abilities/ability_database.h"
#include "combat/abilities/ability_info.h"
#include "frame/extensions.h"
#include "frame/menu_manager.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"
#include "items/equip_item_object.h"

namespace qm {
namespace {

constexpr std::pair<int, std::string_view> kLevelAchievements[] = {
    {10, AchievementId::kLearnedMortal}, {100, AchievementId::kVeteranSoul}, {1000, AchievementId::kPerfectBeing}};

// Runs on each qualifying UpdateStats, so CompleteAchievement is called again for as long as a
// condition holds. An EP clone's equipment does not count, but its level does.
void CompleteGrowthAchievements(const Character& adventurer) {
  AchievementManager& achievements = *AchievementManager::Instance;
  for (const auto& [level, achievementID] : kLevelAchievements) {
    if (adventurer.GetOverallLevel() >= level) achievements.CompleteAchievement(achievementID);
  }
  const auto isLegendary = [](const EquipPtr& piece) { return piece && piece->IsLegendary(); };
  if (!adventurer.isEPClone && std::ranges::any_of(adventurer.equippedEquipment, isLegendary)) {
    achievements.CompleteAchievement(AchievementId::kWithGreatPower);
  }
}

// A stat without a positive amountPerEP is worth nothing, which also avoids dividing by zero. A
// Normal stat is rounded before the division: 12.6 at 5 per point is 13 / 5 = 2.6, so 3 points.
int ExpeditionPointsOf(const StatInfo& stat, float total) {
  if (stat.amountPerEP <= 0) return 0;
  if (stat.statDisplayType == StatDisplayType::Normal)
    total = static_cast<float>(Extensions::ToRoundedCappedInt(total));
  return Extensions::ToRoundedCappedInt(total / stat.amountPerEP);
}

}  // namespace

// The order matters: levels are capped before they are counted, and the overall level is set
// before StatPipeline's constructor reads it. The points need the finished totals.
void Character::UpdateStats() {
  CapSkills();
  RecalculateLevel();
  StatPipeline(*this).Run();
  CalculateTotalExpeditionPoints();
  if (IsAdventurer() && MenuManager::Instance->inASaveFile) CompleteGrowthAchievements(*this);
}

void Character::RefreshStatsIfDirty() {
  // The flag is cleared before the rebuild, so a change that sets it again during the rebuild is
  // not lost.
  if (std::exchange(isStatDirty, false)) UpdateStats();
}

int Character::GetTotalStatInt(std::string_view statID) const {
  return Extensions::ToRoundedCappedInt(GetTotalStatFloat(statID));
}

void Character::CalculateTotalExpeditionPoints() {
  double points = GetEPFromUniqueLegendaryEffects();
  for (const StatInfo* stat : StatDatabase::Instance->statDatabaseList) {
    points += ExpeditionPointsOf(*stat, statAmountsWithEquipBonuses.Get(*stat));
  }
  for (const std::string& id : equippedAbilityIDs) {
    const AbilityInfo* ability = AbilityDatabase::Instance->FindAbility(id);
    // A basic weapon attack is valued as the ability of the weapon in hand. Unknown ids and a
    // missing weapon ability add nothing.
    if (ability && ability->basicWeaponAttack) ability = GetWeaponAbility();
    if (ability) points += ability->GetEP(*this);
  }
  totalExpeditionPoints = Extensions::ToCappedInt(points);
}

}  // namespace qm
