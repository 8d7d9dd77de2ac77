/*
 * Shows one race as a main text with its growth, followed by a row of features. Slot 0 holds an
 * ability and the later slots hold perks, all written through ShowFeature. Main text and features
 * share one localized layout, which NameOverDescription fills.
 */
#include "characters/ui/sheet/race_summary.h"

#include "characters/definitions/perk_info.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_info.h"
#include "combat/abilities/ability_info.h"
#include "engine/core/lists.h"
#include "engine/core/strings.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace qm {
namespace {

std::string NameOverDescription(std::string_view name, std::string_view description) {
  return Localize("CharacterCreationMenuFeature", {{"x1", Utf8::Uppercased(name)}, {"x2", description}});
}

/// Curly and broken apostrophes, which some texts of the races carry, read as plain ones.
std::string WithPlainApostrophes(std::string_view text) {
  return Replaced(Replaced(text, "\u2019", "'"), "\uFFFD", "'");
}

}  // namespace

void RaceSummary::Bind(Binder& bind) {
  bind.Field("raceInfoIcon", raceInfoIcon_);
  bind.Field("raceInfoDescription", raceInfoDescription_);
  bind.Field("raceInfoBonusStatsText", raceInfoBonusStatsText_);
  bind.Field("raceInfoAbilityIcons", raceInfoAbilityIcons_);
  bind.Field("raceInfoAbilityDescriptions", raceInfoAbilityDescriptions_);
  bind.Field("raceInfoAbilitySkillIcon", raceInfoAbilitySkillIcon_);
}

void RaceSummary::ShowRaceInfo(const RaceInfo& race) {
  raceInfoIcon_->SetSprite(race.raceIcon);
  // The replacement runs on the finished text, so it reaches the name, the description and the
  // layout around them.
  raceInfoDescription_->SetText(WithPlainApostrophes(NameOverDescription(race.GetName(), race.GetDescription())));
  raceInfoBonusStatsText_->SetText(race.DescribeGainsPerLevel());

  // Every race's first ability is the plain attack.
  const AbilityInfo& ability = *race.startingAbilities.at(1).abilityInfo;
  ShowFeature(0, ability.abilityIcon, ability.GetName(), ability.GetDescription());
  // An ability without a skill gets an empty sprite, or the icon of the race shown before would
  // stay.
  raceInfoAbilitySkillIcon_->SetSprite(ability.skillCategory ? ability.skillCategory->skillIcon : Sprite());
  // Slot 1 takes perk 0 and slot 2 takes perk 1. The number of icons sets the length, so a race
  // needs a starting perk for each icon after the first.
  for (int slot = 1; slot < Count(raceInfoAbilityIcons_); ++slot) {
    const PerkInfo& perk = *race.startingPerks.at(slot - 1);
    ShowFeature(slot, perk.perkIcon, perk.GetName(), perk.GetDescription());
  }
}

void RaceSummary::ShowFeature(int slot, Sprite icon, std::string_view name, std::string_view description) {
  // Icons and descriptions are matched by index, so both lists need an entry for the slot; a
  // missing one throws.
  raceInfoAbilityIcons_.at(slot)->SetSprite(icon);
  raceInfoAbilityDescriptions_.at(slot)->SetText(NameOverDescription(name, description));
}

}  // namespace qm
