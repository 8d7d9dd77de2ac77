// A Character's skills: experience, the levels it buys, and the overall level that follows from them all.

#include <algorithm>
#include <cmath>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/skill_ids.h"
#include "characters/ids/stat_ids.h"
#include "combat/battle/battle_manager.h"
#include "combat/ids/status_ids.h"
#include "dungeons/definitions/dungeon_info.h"
#include "dungeons/ids/dungeon_upgrade_ids.h"
#include "dungeons/run/dungeon_manager.h"
#include "engine/core/saturate.h"
#include "frame/extensions.h"
#include "guild/guild_manager.h"
#include "guild/ids/guild_upgrade_ids.h"
#include "items/ids/unique_effect_ids.h"
#include "save/save_file.h"

namespace qm {
namespace {

constexpr int kExpOfGain[] = {5, 10, 15};  // by ExpGainAmountType
// GetClampedBoostedEXPAmount never grants more than this in one gain, however large the bonuses
// are.
constexpr int kLargestExpGain = 999'999'999;
constexpr float kEliteExpBonus = 0.5f;

/// Every player race starts with this many skill levels, which do not count towards the overall level.
constexpr int kStartingSkillLevels = 44;
constexpr int kSkillLevelsPerOverallLevel = 10;
constexpr int kTopOverallLevel = 9'999;
constexpr int kLastUnscaledLevel = 10'000;
constexpr int kBestSkillCount = 6;

const SkillInfo& SkillNamed(std::string_view skillID) { return *SkillDatabase::Instance->GetSkill(skillID); }

// Contributes nothing outside a dungeon. Inside one, the dungeon's own bonus and the run's upgrade
// are fractions of a rate, added to the other bonuses rather than multiplied with them.
float ExpBonusOfDungeon() {
  DungeonManager& run = *DungeonManager::Instance;
  if (!run.IsInADungeon() || !run.currentDungeon) return 0;
  return run.currentDungeon->expBonus + run.GetDungeonUpgradeEffectStat(DungeonUpgradeId::kExpRate);
}

}  // namespace

// With addIfDoesntExist set, a skill that has no entry first gets its race's starting level
// stored, so this call can change the table. An existing entry is left alone, even if it is lower
// than the starting level.
int Character::GetSkillLevel(std::string_view skillID, bool addIfDoesntExist) {
  if (addIfDoesntExist) {
    const SkillInfo& skill = SkillNamed(skillID);
    if (!skillLevels.Has(skill)) skillLevels.Set(skill, Race().GetStartingSkillLevelOfSkill(skill));
  }
  return GetSkillLevel(skillID);
}

int Character::GetOverallLevel() const { return skillLevels.Get(SkillDatabase::Instance->OverallSkill()); }

void Character::AddSkillLevel(std::string_view skillID, int levelAmount) {
  AddSkillLevel(SkillNamed(skillID), levelAmount);
}

// Keeps the stored level between 1 and the skill's maximum: with a maximum of 100, level 98 plus 5
// becomes 100. The call to DataAddSkillLevelUps comes before the clamp and is handed the full 5. A
// skill without an entry counts from 0.
void Character::AddSkillLevel(const SkillInfo& skill, int levelAmount) {
  DataAddSkillLevelUps(levelAmount);
  skillLevels.Set(skill, std::max(1, std::min(SaturatingAdd(skillLevels.Get(skill), levelAmount), skill.maxLevel)));
}

// Works on a copy of the trainable list, so dropping the skills that have reached the top leaves
// the database as it is. Returns false, with nothing changed, when no skill can rise any more.
bool Character::AddRandomNonLevelSkillLevel() {
  std::vector<const SkillInfo*> rising = SkillDatabase::Instance->trainableSkills;
  std::erase_if(rising, [this](const SkillInfo* skill) { return skillLevels.Get(*skill) >= kTopSkillLevel; });
  if (rising.empty()) return false;
  AddSkillLevel(*Extensions::GetRandomItem(rising), 1);
  return true;
}

// Stored experience can fall below zero through RemoveSkillExp, and such a debt reads as 0 here.
int Character::GetSkillExp(std::string_view skillID) const { return std::max(0, skillExps.Get(skillID)); }

void Character::AddSkillExp(std::string_view skillID, int amount) { AddSkillExp(SkillNamed(skillID), amount); }

void Character::AddSkillExp(const SkillInfo& skill, int amount) {
  DataAddSkillExp(amount);
  skillExps.Set(skill, SaturatingAdd(skillExps.Get(skill), amount));
}

// Does nothing for an unknown id or a skill without an entry. The subtraction is done in 64 bits
// and then saturated, so it cannot wrap around.
void Character::RemoveSkillExp(std::string_view skillID, int amount) {
  const SkillInfo* skill = SkillDatabase::Instance->FindSkill(skillID);
  if (skill && skillExps.Has(*skill))
    skillExps.Set(*skill, SaturateToInt(std::int64_t{skillExps.Get(*skill)} - amount));
}

int Character::GetSkillExpNeeded(std::string_view skillID) const {
  const SkillInfo& skill = SkillNamed(skillID);
  return skill.GetExpNeeded(skillLevels.Get(skill));
}

// Picks the base amount, may double it, scales it, stores it and then spends it on levels. An
// override of 1 or more replaces the table amount. For example, a base of 10, doubled, over 3
// iterations at a scale of 0.5 gives 30 before the boosts. The result is the experience granted,
// not what is left after buying levels.
int Character::GainSkillExp(std::string_view skillID, ExpGainAmountType expAmountType, int expAmountOverride,
                            int iterations, float powerlevelingscale, bool updatestats) {
  if (IsMonster()) return 0;
  const SkillInfo& skill = SkillNamed(skillID);

  std::int64_t base = expAmountOverride >= 1 ? expAmountOverride : kExpOfGain[static_cast<int>(expAmountType)];
  if (HasUniqueLegendaryEffectEquipped(UniqueEffectId::kChanceToGainDoubleExp) &&
      Helper::RollChance(GetUniqueLegendaryEffectAmount(UniqueEffectId::kChanceToGainDoubleExp) / 100)) {
    base *= 2;
  }
  int amount = Extensions::ToRoundedCappedInt(static_cast<float>(base * iterations) * powerlevelingscale);
  // Experience for kLevel skips the boosts and their minimum of 1, though the chance to double
  // above still applies to it.
  if (skillID != SkillId::kLevel) amount = GetClampedBoostedEXPAmount(skillID, amount);

  AddSkillExp(skill, amount);
  // BuyLevels stands first so that levels are bought even when the caller does not want the stats
  // rebuilt.
  if (BuyLevels(skill) && updatestats) UpdateStats();
  return amount;
}

// Buys levels until the experience runs short or the maximum is reached. The cost is read again
// for each level: with 25 experience and costs of 10 and then 12, two levels are bought and 3
// experience stays.
bool Character::BuyLevels(const SkillInfo& skill) {
  bool bought = false;
  while (skillLevels.Get(skill) < skill.maxLevel) {
    const int cost = skill.GetExpNeeded(skillLevels.Get(skill));
    if (std::max(0, skillExps.Get(skill)) < cost) break;
    RemoveSkillExp(skill.skillID, cost);
    AddSkillLevel(skill, 1);
    // Each bought level also earns kLevel experience. That call comes back into BuyLevels for
    // kLevel, where this condition is false, so the recursion ends there. It passes false for
    // updatestats, which leaves any rebuild to the outer GainSkillExp.
    if (skill.skillID != SkillId::kLevel) GainSkillExp(SkillId::kLevel, ExpGainAmountType::Normal, 1, 1, 1, false);
    bought = true;
  }
  return bought;
}

// The bonuses add up to one rate, which the world's rate then multiplies: 1 plus 0.5 for an elite,
// times a world rate of 2, turns 10 into 30. The lower bound of 1 means that even a tiny or zero
// amount grants something.
int Character::GetClampedBoostedEXPAmount(std::string_view skillID, int expAmount) const {
  const int index = SkillNamed(skillID).index;
  // StatPipeline::ResetExperienceRates fills this list on each stat rebuild. A skill it does not
  // cover yet uses the plain rate of 1.
  float rate = HasIndex(skillExpBonuses, index) ? skillExpBonuses[index] : 1;
  if (GuildManager::Instance) rate += GuildManager::Instance->GetBonusFromGuildUpgrade(GuildUpgradeId::kSkillExp);
  rate += ExpBonusOfDungeon();
  rate += GetTotalStatFloat(StatId::kExperienceBonus);
  if (BattleManager::Instance && BattleManager::Instance->DoesEncounterHaveAnElite()) rate += kEliteExpBonus;
  rate += DungeonManager::Instance->GetAbyssDungeonFloorEXPBonus();
  rate += GetStatusEffectStrength(StatusId::kRested);

  const float boosted = rate * SaveFile::Instance->worldExperienceRate * static_cast<float>(expAmount);
  return std::clamp(Extensions::ToRoundedCappedInt(boosted), 1, kLargestExpGain);
}

void Character::CapSkills() {
  for (const SkillInfo* skill : SkillDatabase::Instance->trainableSkills) {
    const int level = skillLevels.Get(*skill);
    const int capped = std::clamp(level, 1, kTopSkillLevel);
    // A skill without an entry reads as 0 and would be clamped to 1. The Has check keeps it
    // absent, so that GetSkillLevel can still give it the race's starting level later.
    if (capped != level && skillLevels.Has(*skill)) skillLevels.Set(*skill, capped);
  }
}

// Unlike CapSkills, this covers the whole skill list, uses each skill's own maximum and only ever
// lowers a level.
void Character::CheckAndLimitSkillLevels() {
  for (const SkillInfo* skill : SkillDatabase::Instance->skillDatabaseList) {
    if (skillLevels.Get(*skill) > skill->maxLevel) skillLevels.Set(*skill, skill->maxLevel);
  }
}

// Derives the overall level from the levels gained above 1 in the trainable skills, less the
// starting ones. If those levels sum to 269, 225 count: the overall level is 225 / 10 + 1 = 23,
// with 5 experience towards the next. A monster keeps the level it has.
void Character::RecalculateLevel() {
  if (IsMonster()) return;
  const SkillDatabase& skills = *SkillDatabase::Instance;
  const RaceInfo& race = Race();

  std::int64_t gained = -kStartingSkillLevels;
  for (const SkillInfo* skill : skills.trainableSkills) {
    if (skillLevels.Has(*skill)) gained += std::int64_t{skillLevels.Get(*skill)} - 1;
    if (const std::int64_t ascensions = skillAscends.Get(*skill)) {
      // An ascended skill still counts the levels it climbed before, measured from the race's
      // starting level.
      gained += ascensions * (kTopSkillLevel - 1 - race.GetStartingSkillLevelOfSkill(*skill));
    }
  }

  // At the top the level stops and its bar stands full.
  const int counted = std::clamp(SaturateToInt(gained), 0, kTopOverallLevel * kSkillLevelsPerOverallLevel);
  // At the cap 99,990 levels count, which would give level 10,000. The minimum holds it at 9,999,
  // and the experience becomes 99,990 - 99,980 = 10, a full bar.
  const int level = std::min(counted / kSkillLevelsPerOverallLevel + 1, kTopOverallLevel);
  skillLevels.Set(skills.OverallSkill(), level);
  skillExps.Set(skills.OverallSkill(), counted - (level - 1) * kSkillLevelsPerOverallLevel);
}

// The sort is stable, so skills of equal level keep their database order and the choice does not
// flicker between calls. With fewer than six trainable skills, all are returned.
std::vector<const SkillInfo*> Character::GetBestSkills() const {
  std::vector<const SkillInfo*> best = SkillDatabase::Instance->trainableSkills;
  std::ranges::stable_sort(best, std::greater{}, [this](const SkillInfo* skill) { return skillLevels.Get(*skill); });
  best.resize(std::min(Count(best), kBestSkillCount));
  return best;
}

std::vector<Sprite> Character::GetBestSkillIcons() const {
  std::vector<Sprite> icons;
  for (const SkillInfo* skill : GetBestSkills()) icons.push_back(skill->skillIcon);
  return icons;
}

// Levels up to 10,000 pass unchanged. Above that the level is multiplied by 0.99 to the power of
// level / 10,000, so 20,000 becomes about 19,602.
int Character::GetScaledLevel(int level) {
  if (level <= kLastUnscaledLevel) return level;
  const float exponent = static_cast<float>(level) / kLastUnscaledLevel;
  return Extensions::ToRoundedCappedInt(level * std::pow(double{0.99f}, double{exponent}));
}

}  // namespace qm
