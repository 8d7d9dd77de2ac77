#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/sprite.h"

namespace qm {

class RecordReader;
struct PerkInfo;
struct SkillInfo;
struct StatInfo;

/// How much of a stat each level of a skill is worth.
struct StatIncrease {
  void Read(RecordReader& in);

  const StatInfo* statThatIncreases = nullptr;
  float increaseAmountPerLevel = 0;
};

/// A head start in a skill, and a knack for learning it.
struct SkillIncrease {
  void Read(RecordReader& in);

  const SkillInfo* skillThatIncreases = nullptr;
  int increaseAmount = 0;
  float bonusExpRate = 0;  ///< added to the skill's experience rate of 1
};

/// The level of a skill that an ability, a piece of equipment or a place asks for.
struct SkillRequirement {
  void Read(RecordReader& in);

  const SkillInfo* requiredSkill = nullptr;
  int requiredAmount = 0;
};

/// The definition of one trainable skill, or of the overall level that follows from all of them.
struct SkillInfo {
  static constexpr std::string_view kKind = "skill";

  void Read(RecordReader& in);

  std::string GetName() const;
  std::string GetDescription() const;
  std::string GetIncreaseDescription() const;

  /// The experience that takes the skill from `levelsInSkill` to the next level.
  int GetExpNeeded(int levelsInSkill) const;
  bool IsARelatedTrainingSkill(const SkillInfo& skill) const;

  std::string skillName;
  std::string skillID;
  Sprite skillIcon;
  std::string skillDescription;
  std::string howToIncreaseDescription;
  int maxLevel = 100;
  int expPerLevel = 40;
  std::vector<StatIncrease> statIncreases;
  std::vector<const PerkInfo*> perksInSkill;  ///< a perk's position sets the level it needs
  bool overallLevelSkill = false;
  std::vector<const SkillInfo*> relatedTrainingSkills;

  /// Its place in the skill list and in every SkillTable, handed out by the SkillDatabase.
  mutable int index = -1;
};

}  // namespace qm
