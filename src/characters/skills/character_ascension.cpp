// Ascension: a skill at its top level starts again, and the Character keeps the overall levels that the climb earned.

#include <algorithm>

#include "characters/character.h"
#include "characters/character_maker.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/skill_ids.h"
#include "engine/core/lists.h"
#include "engine/core/saturate.h"
#include "guild/achievements/achievement_manager.h"
#include "guild/ids/achievement_ids.h"

namespace qm {

namespace {

bool IsAscendancyFull(const Character& character) {
  return character.GetAscendancyLevel() >= CharacterMaker::Instance->MaxAscendency;
}

/// At its top level and unlocked: all that a skill needs of its own to ascend.
bool IsSkillReady(const Character& character, std::string_view skillID) {
  // The overall level is ruled out by its id before the other tests. The cap on ascensions is left
  // to the callers.
  return skillID != SkillId::kLevel && character.CanAscendSkill(skillID) && !character.IsSkillLocked(skillID);
}

}  // namespace

// Returns false and changes nothing if the cap is reached, when that is checked, or if the skill
// is not ready. Callers that ascend several skills can pass false for updatestats and refresh the
// stats once at the end.
bool Character::AscendSkill(std::string_view skillID, bool updatestats, bool checkascendencylevel) {
  if (checkascendencylevel && IsAscendancyFull(*this)) return false;
  if (!IsSkillReady(*this, skillID)) return false;

  // Experience saved up at the top buys one more ascension for each whole climb that it would pay for.
  const SkillDatabase& skills = *SkillDatabase::Instance;
  const SkillInfo& skill = *skills.GetSkill(skillID);
  const int savedUp = GetSkillExp(skillID);
  const int climb = skills.GetExpBetween(skill, Race().GetStartingSkillLevelOfSkill(skill) + 1, kTopSkillLevel);
  // With 2500 experience saved and a climb of 1000, extra is 2: the skill gains 3 ascensions and
  // restarts with 500. A climb of 0 buys nothing extra, which also avoids dividing by zero.
  const int extra = climb > 0 ? savedUp / climb : 0;
  // Widened to 64 bits before adding, so the sum saturates instead of overflowing an int.
  skillAscends.Set(skill, SaturateToInt(std::int64_t{skillAscends.Get(skill)} + extra + 1));
  RestartSkillWith(skill, savedUp - extra * climb);

  AchievementManager::Instance->CompleteAchievement(AchievementId::kAscended);
  if (updatestats) UpdateStats();
  return true;
}

void Character::RestartSkillWith(const SkillInfo& skill, int experience) {
  const SkillDatabase& skills = *SkillDatabase::Instance;
  int level = 1;
  // Having less than the full climb guarantees that the loop stops below maxLevel. If levels 2, 3
  // and 4 take 48, 144 and 288 in total, 150 experience gives level 3 with 6 left over.
  if (experience < skills.GetExpBetween(skill, 1, skill.maxLevel)) {
    while (experience >= skills.GetExpBetween(skill, 1, level + 1)) ++level;
  }
  skillLevels.Set(skill, level);
  skillExps.Set(skill, experience - skills.GetExpBetween(skill, 1, level));
}

void Character::AscendAllSkills() {
  if (IsAscendancyFull(*this)) return;
  // The cap was tested once above, so skills later in the list still ascend when earlier ones
  // reach it. Skills that are not ready are refused inside AscendSkill.
  for (const SkillInfo* skill : SkillDatabase::Instance->trainableSkills) AscendSkill(skill->skillID, false, false);
  UpdateStats();
}

// Looks at the level alone, not at locks or the ascension cap; CouldAscendSkill covers those too.
// The id must belong to a known skill, as the result of GetSkill is dereferenced unchecked.
bool Character::CanAscendSkill(std::string_view skillID) const {
  const SkillInfo& skill = *SkillDatabase::Instance->GetSkill(skillID);
  return skillLevels.Get(skill) >= skill.maxLevel;
}

bool Character::CanAscendAnySkill() const {
  return std::ranges::any_of(SkillDatabase::Instance->trainableSkills,
                             [this](const SkillInfo* skill) { return CanAscendSkill(skill->skillID); });
}

bool Character::CouldAscendSkill(std::string_view skillID) const {
  return !IsAscendancyFull(*this) && IsSkillReady(*this, skillID);
}

bool Character::CouldAscendAnySkill() const {
  return !IsAscendancyFull(*this) &&
         std::ranges::any_of(SkillDatabase::Instance->trainableSkills,
                             [this](const SkillInfo* skill) { return IsSkillReady(*this, skill->skillID); });
}

int Character::GetAscendancyLevel() const {
  std::int64_t total = 0;
  for (const SkillInfo* skill : SkillDatabase::Instance->skillDatabaseList) total += skillAscends.Get(*skill);
  // The stored ascensions may add up to more than the cap, since one call can grant several; only
  // the reported level is limited.
  return std::min(SaturateToInt(total), CharacterMaker::Instance->MaxAscendency);
}

bool Character::IsSkillLocked(std::string_view skillID) const { return Contains(skillLocks, skillID); }

void Character::SetSkillLock(std::string_view skillID, bool locked) {
  if (!locked) {
    std::erase(skillLocks, std::string(skillID));
  } else if (!IsSkillLocked(skillID)) {
    // Added only when absent, so the list holds no duplicates from here.
    skillLocks.emplace_back(skillID);
  }
}

}  // namespace qm
