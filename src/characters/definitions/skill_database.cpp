/*
 * Registers the loaded skills and perks for lookup by id and adds up experience costs on demand.
 * InitializeSkills must run first, as it gives each skill the index that selects its row of sums.
 */
#include "characters/definitions/skill_database.h"

#include <algorithm>

#include "characters/ids/skill_ids.h"
#include "engine/core/error.h"
#include "engine/core/lists.h"
#include "engine/core/saturate.h"
#include "engine/data/definitions.h"

namespace qm {

void SkillDatabase::InitializeSkills() {
  if (hasInitializedBefore_) return;
  skillDatabaseList = Definitions::Current().All<SkillInfo>();
  // OverallSkill reads entry 0, and the loop below keeps that entry out of trainableSkills.
  if (!skillDatabaseList.empty() && OverallSkill().skillID != SkillId::kLevel) {
    throw Error("the first skill must be '{}', not '{}'", SkillId::kLevel, OverallSkill().skillID);
  }
  for (int index = 0; index < Count(skillDatabaseList); ++index) {
    const SkillInfo* skill = skillDatabaseList[index];
    skill->index = index;
    skills_.emplace(skill->skillID, skill);
    if (index > 0) trainableSkills.push_back(skill);
  }
  // Each row starts with the sum for level 0, so back() has a value to build on.
  expToReach_.assign(skillDatabaseList.size(), {0});

  perkDatabaseList = Definitions::Current().All<PerkInfo>();
  for (const PerkInfo* perk : perkDatabaseList) perks_.emplace(perk->perkID, perk);
  hasInitializedBefore_ = true;
}

const SkillInfo* SkillDatabase::GetSkill(std::string_view skillID) const {
  const SkillInfo* skill = FindSkill(skillID);
  if (!skill) throw Error("there is no skill '{}'", skillID);
  return skill;
}

const PerkInfo* SkillDatabase::GetPerk(std::string_view perkID) const {
  const PerkInfo* perk = FindPerk(perkID);
  if (!perk) throw Error("there is no perk '{}'", perkID);
  return perk;
}

const PerkInfo* SkillDatabase::FindPerk(std::string_view perkID) const {
  const auto found = perks_.find(perkID);
  return found == perks_.end() ? nullptr : found->second;
}

// If the first two levels cost 10 and 20, the sums are 0, 10, 30, and going from 1 to 2 costs 30 -
// 10 = 20. Only the difference is cut to int.
int SkillDatabase::GetExpBetween(const SkillInfo& skill, int fromLevel, int toLevel) const {
  fromLevel = std::max(fromLevel, 0);
  if (fromLevel >= toLevel) return 0;
  std::vector<std::int64_t>& sums = expToReach_.at(skill.index);
  while (Count(sums) <= toLevel) sums.push_back(sums.back() + skill.GetExpNeeded(Count(sums) - 1));
  return SaturateToInt(sums[toLevel] - sums[fromLevel]);
}

}  // namespace qm
