#pragma once

#include <vector>

#include "characters/ui/member_menu.h"
#include "characters/ui/sheet/character_menu_stat.h"
#include "characters/ui/sheet/character_stats_skill_info.h"
#include "frame/ui/row_pool.h"

namespace qm {

class CharacterFaceDisplay;
class DescriptionButton;
class MenuButton;
class RaceSummary;
class TabRow;
class TextField;
enum class StatGroup;
struct TextCutsceneInfo;

/// A member's sheet: race, skills, stats, deeds and notes, the ways to its equipment, abilities and perks, and the
/// door.
class CharacterStatsMenu : public MemberMenu {
 public:
  void Bind(Binder& bind) override;
  void TurnOnMenu() override;
  void GoBackOneStep() override;
  void UpdateMenu();

 private:
  enum Tab { kRaceTab, kSkillsTab, kMainStatsTab, kBonusStatsTab, kDataTab, kNotesTab };

  void OnWake() override;
  void ShowTab(int tab);
  void ShowSkills();
  void ShowStats(RowPool<CharacterMenuStat>& rows, StatGroup group);
  void ShowData();
  void ButtonAscendAll();
  void ButtonDeleteCharacter();
  void ButtonConfirmDeleteCharacterYes();

  Ref<TabRow> categoryButtons_;
  /// One for each tab.
  std::vector<Ref<Object>> statSections_;
  std::vector<Ref<MenuButton>> shortcuts_;
  Ref<RaceSummary> raceSummary_;
  Ref<CharacterStatsSkillInfo> overallLevelSkillInfo_;
  RowPool<CharacterStatsSkillInfo> characterStatsSkills_;
  Ref<Label> ascendancyButtonText_;
  Ref<DescriptionButton> ascendAllButton_;
  Ref<Label> skillsDisplayText_;
  RowPool<CharacterMenuStat> mainStats_;
  RowPool<CharacterMenuStat> bonusStats_;
  std::vector<Ref<Label>> dataAmounts_;
  Ref<TextField> notesInputField_;
  Ref<CharacterFaceDisplay> likeness_;
  Ref<Object> deleteCharacterPanel_;
  Ref<Label> deleteCharacterMessageText_;
  Ref<CharacterFaceDisplay> deleteCharacterFace_;
  /// Plays in place of letting the main character go.
  const TextCutsceneInfo* leavingOstvaleEnd_ = nullptr;

  int currentTab_ = kRaceTab;
  bool showSkillExpRate_ = false;
};

}  // namespace qm
