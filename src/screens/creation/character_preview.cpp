#include "screens/creation/character_preview.h"

#include "characters/character.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/definitions/stat_database.h"
#include "characters/ui/sheet/character_menu_stat.h"
#include "combat/abilities/ability_info.h"
#include "engine/core/lists.h"
#include "engine/core/number_format.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ui/tab_row.h"
#include "screens/creation/character_creation_skill_info.h"
#include "screens/creation/creation_widgets.h"

namespace qm {
namespace {

/// Knows the Latin letters of the game's languages; the others have no capitals.
std::string InCapitals(std::string_view text) {
  std::u32string letters = Utf8::Decode(text);
  for (char32_t& letter : letters) {
    const bool isSmall = (letter >= U'a' && letter <= U'z') || (letter >= U'à' && letter <= U'þ' && letter != U'÷');
    if (isSmall) letter -= U'a' - U'A';
  }
  return Utf8::Encode(letters);
}

std::string NameOverDescription(std::string_view name, std::string_view description) {
  return Localize("CharacterCreationMenuFeature", {{"x1", InCapitals(name)}, {"x2", description}});
}

std::string TotalOfStat(const Character& character, const StatInfo& stat) {
  const float total = character.GetTotalStatFloat(stat.statID);
  if (stat.statDisplayType == StatDisplayType::Normal) return FormatNumber(character.GetTotalStatInt(stat.statID), "0");
  if (stat.statDisplayType == StatDisplayType::Float) return FormatNumber(total, "0.#");
  return FormatNumber(total * 100, stat.statGroup == StatGroup::MainStat ? "0.0" : "0.#") + "%";
}

}  // namespace

void CharacterPreview::Bind(Binder& bind) {
  bind.Field("categoryButtons", categoryButtons_);
  bind.Field("raceSection", raceSection_);
  bind.Field("skillsSection", skillsSection_);
  bind.Field("statsSection", statsSection_);
  bind.Field("raceChoices", raceChoices_);
  bind.Field("raceInfoIcon", raceInfoIcon_);
  bind.Field("raceInfoDescription", raceInfoDescription_);
  bind.Field("raceInfoBonusStatsText", raceInfoBonusStatsText_);
  bind.Field("raceInfoAbilityIcons", raceInfoAbilityIcons_);
  bind.Field("raceInfoAbilityDescriptions", raceInfoAbilityDescriptions_);
  bind.Field("raceInfoAbilitySkillIcon", raceInfoAbilitySkillIcon_);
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
  statsSection_->SetActive(tab >= kMainStatsTab);
  if (tab == kRaceTab) {
    ShowRaceInfo();
  } else if (tab == kSkillsTab) {
    ShowBattleSkills();
  } else {
    ShowStats(tab == kMainStatsTab ? StatGroup::MainStat : StatGroup::BonusStat);
  }
}

void CharacterPreview::ShowRaceInfo() {
  const RaceInfo& race = character_->Race();
  raceInfoIcon_->SetSprite(race.raceIcon);
  raceInfoDescription_->SetText(NameOverDescription(race.GetName(), race.GetDescription()));
  raceInfoBonusStatsText_->SetText(Concat(Localize("CharacterCreationMenuMaxLifePerLevel"), " <color=green>",
                                          FormatNumber(race.maximumLifePerLevel, "0"), "</color>\n",
                                          Localize("CharacterCreationMenuMaxBarrierPerLevel"), " <color=#00FFDE>",
                                          FormatNumber(race.maximumBarrierPerLevel, "0"), "</color>"));

  // Every race's first ability is the plain attack.
  const AbilityInfo& ability = *race.startingAbilities.at(1).abilityInfo;
  ShowFeature(0, ability.abilityIcon, ability.GetName(), ability.GetDescription());
  raceInfoAbilitySkillIcon_->SetSprite(ability.skillCategory ? ability.skillCategory->skillIcon : Sprite());
  for (int slot = 1; slot < Count(raceInfoAbilityIcons_); ++slot) {
    const PerkInfo& perk = *race.startingPerks.at(slot - 1);
    ShowFeature(slot, perk.perkIcon, perk.GetName(), perk.GetDescription());
  }
}

void CharacterPreview::ShowFeature(int slot, Sprite icon, std::string_view name, std::string_view description) {
  raceInfoAbilityIcons_.at(slot)->SetSprite(icon);
  raceInfoAbilityDescriptions_.at(slot)->SetText(NameOverDescription(name, description));
}

void CharacterPreview::ShowBattleSkills() {
  const std::vector<const SkillInfo*>& skills = SkillDatabase::Instance->trainableSkills;
  for (int row = 0; row < Count(skills_); ++row) {
    skills_[row]->SetActive(HasIndex(skills, row));
    if (!HasIndex(skills, row)) continue;
    const SkillInfo& skill = *skills[row];
    skills_[row]->UpdateSkillInfo(skill, character_->GetSkillLevel(skill.skillID),
                                  character_->Race().GetExpRateBonus(skill.skillID));
  }
}

void CharacterPreview::ShowStats(StatGroup group) {
  size_t row = 0;
  for (const StatInfo* stat : StatDatabase::Instance->statDatabaseList) {
    if (stat->statGroup != group) continue;
    stats_.at(row++)->UpdateStat(*stat, character_->GetTotalStatFloat(stat->statID), TotalOfStat(*character_, *stat));
  }
  while (row < stats_.size()) stats_[row++]->SetAsEmpty();
}

void CharacterPreview::ButtonGetRaceInfo() {}

}  // namespace qm
