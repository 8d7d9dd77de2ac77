#pragma once

#include <vector>

#include "characters/character_types.h"
#include "engine/core/sprite.h"
#include "engine/scene/component.h"

namespace qm {

class CharacterCreationButton;
class CharacterCreationSkillInfo;
class CharacterMenuStat;
class Image;
class Label;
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
  void ShowRaceInfo();
  void ShowFeature(int slot, Sprite icon, std::string_view name, std::string_view description);
  void ShowBattleSkills();
  void ShowStats(StatGroup group);
  void ButtonGetRaceInfo();

  Ref<TabRow> categoryButtons_;
  Ref<Object> raceSection_, skillsSection_, statsSection_;
  std::vector<Ref<CharacterCreationButton>> raceChoices_;
  Ref<Image> raceInfoIcon_;
  Ref<Label> raceInfoDescription_;
  Ref<Label> raceInfoBonusStatsText_;
  /// The race's own ability, then its two perks.
  std::vector<Ref<Image>> raceInfoAbilityIcons_;
  std::vector<Ref<Label>> raceInfoAbilityDescriptions_;
  Ref<Image> raceInfoAbilitySkillIcon_;
  std::vector<Ref<CharacterCreationSkillInfo>> skills_;
  std::vector<Ref<CharacterMenuStat>> stats_;

  CharacterPtr character_;
  int currentStatCategory_ = kRaceTab;
};

}  // namespace qm
