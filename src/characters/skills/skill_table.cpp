/*
 * Resolves skill ids through the SkillDatabase, then reads and writes values by the skill's index.
 */
#include "characters/skills/skill_table.h"

#include "characters/definitions/skill_database.h"

namespace qm {

// An unknown id reads as 0, just like a skill without an entry.
int SkillTable::Get(std::string_view skillID) const {
  const SkillInfo* skill = SkillDatabase::Instance->FindSkill(skillID);
  return skill ? Get(*skill) : 0;
}

void SkillTable::Set(const SkillInfo& skill, int value) {
  // The first value sizes the array for the whole skill list, so later writes need no growth.
  if (values_.empty()) values_.resize(SkillDatabase::Instance->skillDatabaseList.size());
  values_.at(skill.index) = value;
}

void SkillTable::Set(std::string_view skillID, int value) { Set(*SkillDatabase::Instance->GetSkill(skillID), value); }

std::vector<std::pair<std::string_view, int>> SkillTable::Entries() const {
  std::vector<std::pair<std::string_view, int>> entries;
  for (const SkillInfo* skill : SkillDatabase::Instance->skillDatabaseList) {
    if (Has(*skill)) entries.emplace_back(skill->skillID, Get(*skill));
  }
  return entries;
}

}  // namespace qm
