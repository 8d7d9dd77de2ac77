/*
 * Shows a character's race, skills or stats under a row of tabs, together with the buttons that
 * choose a race. UpdatePreview stores the character and redraws the tab that was open last, so a
 * change of race shows up without moving the player to another tab. The tab handler and the race
 * description read the stored character, so UpdatePreview has to come first.
 */
#include "screens/creation/character_preview.h"

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/stat_database.h"
#include "characters/ui/sheet/character_menu_stat.h"
#include "characters/ui/sheet/race_summary.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/scene/binder.h"
#include "frame/menu_manager.h"
#include "frame/ui/tab_row.h"
#include "screens/creation/character_creation_skill_info.h"
#include "screens/creation/creation_widgets.h"
#include "screens/description/description_menu.h"

namespace qm {
namespace {

std::string TotalOfStat(const Character& character, const StatInfo& stat) {
  const float total = character.GetTotalStatFloat(stat.statID);
  if (stat.statDisplayType == StatDisplayType::Normal) return FormatNumber(character.GetTotalStatInt(stat.statID), "0");
  if (stat.statDisplayType == StatDisplayType::Float) return FormatNumber(total, "0.#");
  // Other display types hold fractions shown as percentages. A total of 0.25 reads "25.0%" for a
  // main stat, which keeps its decimal, and "25%" for a bonus stat.
  return FormatNumber(total * 100, stat.statGroup == StatGroup::MainStat ? "0.0" : "0.#") + "%";
}

}  // namespace

void CharacterPreview::Bind(Binder& bind) {
  bind.Field("categoryButtons", categoryButtons_);
  bind.Field("raceSection", raceSection_);
  bind.Field("skillsSection", skillsSection_);
  bind.Field("statsSection", statsSection_);
  bind.Field("raceChoices", raceChoices_);
  bind.Field("skills", skills_);
  bind.Field("stats", stats_);
  bind.Handler("ShowTab", &CharacterPreview::ShowTab);
  bind.Handler("ButtonGetRaceInfo", &CharacterPreview::ButtonGetRaceInfo);
}

void CharacterPreview::UpdatePreview(const CharacterPtr& character) {
  character_ = character;
  for (const Ref<CharacterCreationButton>& choice : raceChoices_) choice->UpdateButton(character->Race());
  ShowTab(currentStatCategory_);
}

void CharacterPreview::ShowTab(int tab) {
  currentStatCategory_ = tab;
  categoryButtons_->Select(tab);
  raceSection_->SetActive(tab == kRaceTab);
  skillsSection_->SetActive(tab == kSkillsTab);
  // Both stat tabs share one section, which relies on them being the last two values of Tab.
  statsSection_->SetActive(tab >= kMainStatsTab);
  if (tab == kRaceTab) {
    raceSection_->ShowRaceInfo(character_->Race());
  } else if (tab == kSkillsTab) {
    ShowBattleSkills();
  } else {
    ShowStats(tab == kMainStatsTab ? StatGroup::MainStat : StatGroup::BonusStat);
  }
}

void CharacterPreview::ShowBattleSkills() {
  const std::vector<const SkillInfo*>& skills = SkillDatabase::Instance->trainableSkills;
  // Rows without a skill are hidden: with 12 rows and 10 skills, rows 10 and 11 go dark. Skills
  // beyond the last row are not shown.
  for (int row = 0; row < Count(skills_); ++row) {
    skills_[row]->SetActive(HasIndex(skills, row));
    if (!HasIndex(skills, row)) continue;
    const SkillInfo& skill = *skills[row];
    skills_[row]->UpdateSkillInfo(skill, character_->GetSkillLevel(skill.skillID),
                                  character_->Race().GetExpRateBonus(skill.skillID));
  }
}

void CharacterPreview::ShowStats(StatGroup group) {
  // Counts the stats of this group alone, so they fill the rows from the top without gaps. The
  // rows left over are emptied, or they would still show stats of the tab open before. A group
  // larger than the list of rows makes at() throw.
  size_t row = 0;
  for (const StatInfo* stat : StatDatabase::Instance->statDatabaseList) {
    if (stat->statGroup != group) continue;
    stats_.at(row++)->UpdateStat(*stat, character_->GetTotalStatFloat(stat->statID), TotalOfStat(*character_, *stat));
  }
  while (row < stats_.size()) stats_[row++]->SetAsEmpty();
}

void CharacterPreview::ButtonGetRaceInfo() {
  MenuManager::Instance->descriptionMenu->DisplayRaceDescription(character_->Race());
}

}  // namespace qm
