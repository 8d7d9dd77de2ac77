#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "characters/definitions/perk_info.h"
#include "characters/definitions/skill_info.h"
#include "engine/core/strings.h"
#include "frame/singleton.h"

namespace qm {

/// The registry of skills and perks. It numbers the skills, so that a character keeps them in flat arrays, and knows
/// what every climb from one level to another costs.
class SkillDatabase : public Singleton<SkillDatabase> {
 public:
  /// Builds the lists and tables; later calls do nothing.
  void InitializeSkills();

  /// These two throw for an unknown id.
  const SkillInfo* GetSkill(std::string_view skillID) const;
  const PerkInfo* GetPerk(std::string_view perkID) const;
  /// These two give null instead.
  const PerkInfo* FindPerk(std::string_view perkID) const;
  const SkillInfo* FindSkill(std::string_view skillID) const {
    const auto found = skills_.find(skillID);
    return found == skills_.end() ? nullptr : found->second;
  }

  const SkillInfo& OverallSkill() const { return *skillDatabaseList.at(0); }

  /// The experience that takes a skill from one level to a higher one, held within the 32-bit range.
  int GetExpBetween(const SkillInfo& skill, int fromLevel, int toLevel) const;

  std::vector<const SkillInfo*> skillDatabaseList;  ///< the overall level first
  std::vector<const SkillInfo*> trainableSkills;    ///< all but the overall level
  std::vector<const PerkInfo*> perkDatabaseList;

 private:
  StringMap<const SkillInfo*> skills_;
  StringMap<const PerkInfo*> perks_;
  /// By skill and level, the experience from level 0; worked out as far as anyone has asked.
  mutable std::vector<std::vector<std::int64_t>> expToReach_;
  bool hasInitializedBefore_ = false;
};

}  // namespace qm
