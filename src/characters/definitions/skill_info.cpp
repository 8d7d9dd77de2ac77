/*
 * Loads skill definitions and the small records that pair a stat or skill with a number, and works
 * out the experience curve. A skill's id is read first and its text keys are built from it; the
 * text getters pass the stored strings through Localize on each call.
 */
#include "characters/definitions/skill_info.h"

#include "characters/definitions/perk_info.h"
#include "characters/definitions/stat_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/data/record_reader.h"
#include "engine/locale/localization.h"
#include "frame/extensions.h"

namespace qm {
namespace {

constexpr int kExpPerOverallLevel = 10;
constexpr int kFirstSteepLevel = 100;

}  // namespace

void StatIncrease::Read(RecordReader& in) {
  in.Require("statThatIncreases", statThatIncreases);
  in.Field("increaseAmountPerLevel", increaseAmountPerLevel);
}

void SkillIncrease::Read(RecordReader& in) {
  in.Require("skillThatIncreases", skillThatIncreases);
  in.Field("increaseAmount", increaseAmount);
  in.Field("bonusExpRate", bonusExpRate);
}

void SkillRequirement::Read(RecordReader& in) {
  in.Require("requiredSkill", requiredSkill);
  in.Field("requiredAmount", requiredAmount);
}

void SkillInfo::Read(RecordReader& in) {
  skillID = in.Id();
  // Needs skillID to be set already: swords gives SkillSwordsName, SkillSwordsDescription and
  // SkillSwordsHowToIncrease.
  const std::string key = "Skill" + Capitalized(skillID);
  in.Text("skillName", skillName, key + "Name");
  in.Text("skillDescription", skillDescription, key + "Description");
  in.Text("howToIncreaseDescription", howToIncreaseDescription, key + "HowToIncrease");
  in.Field("skillIcon", skillIcon);
  in.Field("maxLevel", maxLevel);
  in.Field("expPerLevel", expPerLevel);
  in.Field("statIncreases", statIncreases);
  in.Field("perksInSkill", perksInSkill);
  in.Field("overallLevelSkill", overallLevelSkill);
  in.Field("relatedTrainingSkills", relatedTrainingSkills);
}

std::string SkillInfo::GetName() const { return Localize(skillName); }

std::string SkillInfo::GetDescription() const { return Localize(skillDescription); }

std::string SkillInfo::GetIncreaseDescription() const { return Localize(howToIncreaseDescription); }

// The cost grows with the level and jumps at level 100. With expPerLevel 40, level 10 needs 40 *
// 1.2 * 10 = 480, level 99 needs 4752 and level 100 needs 40 * 2 * 100 = 8000.
int SkillInfo::GetExpNeeded(int levelsInSkill) const {
  if (overallLevelSkill) return kExpPerOverallLevel;
  const float steepness = levelsInSkill < kFirstSteepLevel ? 1.2f : 2.0f;
  return Extensions::ToRoundedCappedInt(static_cast<float>(expPerLevel) * steepness *
                                        static_cast<float>(levelsInSkill));
}

bool SkillInfo::IsARelatedTrainingSkill(const SkillInfo& skill) const {
  // Matches by address, so the argument must be the registered definition itself, not a copy.
  return Contains(relatedTrainingSkills, &skill);
}

}  // namespace qm
