#pragma once

#include <vector>

#include "characters/character_types.h"
#include "engine/scene/component.h"

namespace qm {

class CharacterCreationButton;
class CharacterCreationSkillInfo;
class CharacterMenuStat;
class RaceSummary;
class TabRow;
enum class StatGroup;

/// The half of the character creation screen that tells what the chosen race brings: its gifts, skills and stats.
class CharacterPreview : public Component {
 public:
  void Bind(Binder& bind) override;
  void UpdatePreview(const CharacterPtr& character);

 private:
  enum Tab { kRaceTab, kSkillsTab, kMainStatsTab, kBonusStatsTab };

  void ShowTab(int tab);
  void ShowBattleSkills();
  void ShowStats(StatGroup group);
  void ButtonGetRaceInfo();

  Ref<TabRow> categoryButtons_;
  Ref<RaceSummary> raceSection_;
  Ref<Object> skillsSection_, statsSection_;
  std::vector<Ref<CharacterCreationButton>> raceChoices_;
  std::vector<Ref<CharacterCreationSkillInfo>> skills_;
  std::vector<Ref<CharacterMenuStat>> stats_;

  CharacterPtr character_;
  int currentStatCategory_ = kRaceTab;
};

}  // namespace qm
