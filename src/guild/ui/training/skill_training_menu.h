#pragma once

#include <optional>
#include <vector>

#include "characters/character_types.h"
#include "characters/skills/skill_table.h"
#include "frame/main_menu.h"

namespace qm {

class CharacterDisplayPanel;
class Label;
class SkillTrainingSkillButton;
class SkillTrainingUpgradeButton;
struct SkillInfo;

/// The training grounds, which sell skill levels to the current character.
class SkillTrainingMenu : public MainMenu {
 public:
  void Bind(Binder& bind) override;

  void TurnOnMenu() override;
  void TurnOffMenu() { Hide(); }
  void SelectSkillToTrain(const SkillInfo& skillToTrain);
  /// Gives levels that have been paid for, each with a chance of one more in a random skill.
  void ButtonUpgrade(int upgrades, float bonusChance);

 private:
  void OnWake() override;

  void UpdateMenu();
  void ShowSkills();
  void ShowOffers();
  void StepCharacter(int step);

  Ref<CharacterDisplayPanel> characterDisplayPanel_;
  std::vector<Ref<SkillTrainingSkillButton>> characterSkillButtons_;
  std::vector<Ref<SkillTrainingUpgradeButton>> upgradeButtons_;
  Ref<Label> hintText_;
  /// A picture that stands where the offers will.
  Ref<Object> yard_;

  CharacterPtr currentCharacter_;
  const SkillInfo* skillSelected_ = nullptr;
  /// As they were before the last purchase of this visit.
  std::optional<SkillTable> skillLevelsBefore_;
};

}  // namespace qm
