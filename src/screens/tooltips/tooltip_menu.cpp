/*
 * Turns a request for a tooltip into one visible panel and takes it away once its subject is out
 * of date. Each Display method that shows something passes through StartTooltip, which hides the
 * panels, drops the old condition and places the holder; only after that may the method fill its
 * panel and set isStillValid_. OnFrame plays the popup animation and asks that condition at
 * intervals. A tooltip without a condition stays until another replaces it or TurnOffTooltips is
 * called.
 */
#include "screens/tooltips/tooltip_menu.h"

#include <algorithm>

#include "characters/character.h"
#include "characters/definitions/perk_info.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "combat/status/current_status_effect.h"
#include "combat/status/status_effect_info.h"
#include "dungeons/run/dungeoning_menu.h"
#include "engine/core/lists.h"
#include "engine/core/time.h"
#include "engine/platform/display.h"
#include "engine/platform/platform.h"
#include "engine/scene/animator.h"
#include "engine/scene/binder.h"
#include "engine/ui/widget.h"
#include "frame/cursor/selection_cursor.h"
#include "frame/gameplay_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/text_color.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "items/equip_item_object.h"
#include "items/item_info.h"
#include "save/save_file.h"
#include "screens/compendium/monster_summary.h"
#include "screens/description/description_page.h"
#include "screens/description/description_texts.h"
#include "screens/tooltips/adventurer_tooltip.h"

namespace qm {
namespace {

constexpr float kCheckInterval = 0.5f;
/// A tooltip that follows another sooner than this takes its place without popping up.
constexpr float kPauseBeforePopup = 0.25f;

// A null pointer counts as dead, so callers can pass on a character that may not exist.
bool IsAlive(const CharacterPtr& character) { return character && !character->isDead; }

}  // namespace

void TooltipMenu::Bind(Binder& bind) {
  bind.Field("holder", holder_);
  bind.Field("general", general_);
  bind.Field("descriptionPanel", descriptionPanel_);
  bind.Field("adventurerDescriptionPanel", adventurerDescriptionPanel_);
  bind.Field("monsterDescriptionPanel", monsterDescriptionPanel_);
  bind.Field("tooltipAnimator", tooltipAnimator_);
  bind.Handler("TurnOffTooltips", [] { TurnOffTooltips(); });
}

bool TooltipMenu::CanShowTooltips() {
  return !GameplayManager::IsOnMobileDevice() && SaveFile::Instance->showTooltipsOption;
}

void TooltipMenu::TurnOffTooltips() {
  if (Instance) Instance->ResetTooltips();
}

void TooltipMenu::ResetTooltips() {
  // The condition holds shared pointers to its subject, so dropping it also lets go of them. Left
  // in place, it could close the next tooltip on behalf of the last one.
  isStillValid_ = nullptr;
  general_->Hide();
  adventurerDescriptionPanel_->Hide();
  monsterDescriptionPanel_->Hide();
}

bool TooltipMenu::StartTooltip() {
  if (!CanShowTooltips()) return false;
  ResetTooltips();
  SetTooltipPositions();
  return true;
}

// For the tooltips that use the shared description page. The monster and adventurer panels start
// from StartTooltip instead and leave general_ hidden, so the popup animation does not play for
// them.
bool TooltipMenu::StartGeneralTooltip() {
  if (!StartTooltip()) return false;
  general_->Show();
  return true;
}

void TooltipMenu::SetTooltipPositions() {
  const int middle = Platform::Current().Screen().WindowSize().width / 2;
  // In a window 1920 wide the middle is 960: a pointer at 300 puts the tooltip on the right, and
  // one at 960 or beyond puts it on the left.
  const bool isPointerOnTheLeft = SelectionCursor::GetPosition().x < static_cast<float>(middle);
  holder_->SetAnchor({isPointerOnTheLeft ? 1.0f : 0.0f, 0.5f});
}

void TooltipMenu::OnFrame() {
  // The timer adds up how long general_ has been hidden, to 10 seconds at most. The first frame
  // that finds it shown takes the value and sets it to zero, so the animation can play only once
  // for each showing. After a gap of 0.4 seconds it plays; after 0.1 it does not.
  if (!general_->IsShown()) {
    downtimeTimer_ = std::min(downtimeTimer_ + Time::Delta(), 10.0f);
  } else if (std::exchange(downtimeTimer_, 0.0f) > kPauseBeforePopup) {
    tooltipAnimator_->Play("popup");
  }

  // This timer runs on whether or not a tooltip is open and is not restarted by a new one, so the
  // first check can come at any point in the interval.
  updateTimer_ += Time::Delta();
  if (updateTimer_ <= kCheckInterval) return;
  updateTimer_ = 0;
  if (isStillValid_ && !isStillValid_()) ResetTooltips();
}

// The result tells the caller whether the page is open, so that a condition is set only for a
// tooltip that really shows.
bool TooltipMenu::ShowText(Sprite icon, std::string_view text) {
  if (!StartGeneralTooltip()) return false;
  descriptionPanel_->Display(icon, text);
  return true;
}

void TooltipMenu::KeepWhileAlive(const CharacterPtr& character) {
  isStillValid_ = [character] { return IsAlive(character); };
}

void TooltipMenu::DisplayEquipTooltip(const EquipPtr& equip, bool viewEPDifference, InventoryMode mode,
                                      const DismantleQuote& dismantling) {
  if (StartGeneralTooltip()) descriptionPanel_->DisplayEquip(equip, mode, viewEPDifference, dismantling);
}

void TooltipMenu::DisplayGambleEquipTooltip(const EquipItemObject& equip) {
  if (StartGeneralTooltip()) descriptionPanel_->DisplayGamble(equip);
}

void TooltipMenu::DisplayItemTooltip(const ItemPtr& item, InventoryMode mode) {
  // Equipment held through a plain item pointer goes to its own page. Anything else is
  // dereferenced below, so the item must not be null.
  if (const EquipPtr equip = std::dynamic_pointer_cast<EquipItemObject>(item))
    return DisplayEquipTooltip(equip, false, mode);
  if (StartGeneralTooltip()) descriptionPanel_->DisplayItem(*item, mode);
}

void TooltipMenu::DisplayItemTooltip(const ItemInfo& item) {
  ShowText(item.itemIcon, Concat(item.GetName(), "\n\n", item.GetDescription()));
}

void TooltipMenu::DisplayMaterialItemTooltip(const ItemInfo& material) {
  if (StartGeneralTooltip()) descriptionPanel_->DisplayMaterial(material);
}

void TooltipMenu::DisplayAbilityTooltip(const AbilityInfo& ability, const CharacterPtr& character) {
  if (!StartGeneralTooltip()) return;
  // The character is read here, before any check that it is alive, so it must not be null.
  descriptionPanel_->DisplayAbility(ability, *character);
  KeepWhileAlive(character);
}

void TooltipMenu::DisplayPerkTooltip(std::string_view perkID, const CharacterPtr& character, bool showRequirements) {
  const PerkInfo* perk = SkillDatabase::Instance->GetPerk(perkID);
  // An unknown perk returns before StartTooltip, so the tooltip already on screen is left as it
  // is.
  if (!perk) return;
  // The description gets a character only when requirements are wanted, and never for a racial
  // perk.
  const Character* learner = showRequirements && !perk->racialPerk ? character.get() : nullptr;
  if (ShowText(perk->perkIcon, DescriptionTexts::GetPerkDescription(*perk, learner))) KeepWhileAlive(character);
}

void TooltipMenu::DisplayCurrentStatusEffectTooltip(const std::shared_ptr<CurrentStatusEffect>& effect,
                                                    const CharacterPtr& character) {
  if (!effect) return;
  if (!ShowText(effect->statusEffectIcon,
                Concat(effect->statusEffectInfo->GetName(), "\n\n", effect->GetDescription())))
    return;
  // A cure takes the effect away before its time is up.
  isStillValid_ = [effect, character] {
    // The search is for this very effect object, so a new effect of the same kind does not keep
    // the tooltip open. The captured pointer keeps the effect readable after it has left the list.
    // Remaining time counts only for effects that have a duration.
    return IsAlive(character) && Contains(character->currentStatusEffects, effect) &&
           (effect->noDuration || effect->currentDuration > 0);
  };
}

void TooltipMenu::DisplayMonsterTooltip(const CharacterPtr& character, const MonsterInfo& monster) {
  if (!StartTooltip()) return;
  monsterDescriptionPanel_->Show();
  monsterDescriptionPanel_->ShowMonster(monster, character.get());
  // With a dead character or none at all, the tooltip lasts as long as the quest log is shown. The
  // menu is looked at only when the character is not alive.
  isStillValid_ = [character] {
    return IsAlive(character) || MenuManager::Instance->dungeoningMenu->IsQuestLogShown();
  };
}

void TooltipMenu::DisplayAdventurerTooltip(const CharacterPtr& character) {
  if (!character || !StartTooltip()) return;
  adventurerDescriptionPanel_->ShowAdventurer(*character);
  // The condition doubles as the refresh: each check fills the panel again with current values and
  // then answers yes, so this tooltip never closes itself, not even when the character dies.
  isStillValid_ = [this, character] {
    adventurerDescriptionPanel_->ShowAdventurer(*character);
    return true;
  };
}

void TooltipMenu::DisplayGodTooltip(const GodInfo& god) {
  ShowText(god.icon, DescriptionTexts::GetGodDescription(god));
}

void TooltipMenu::DisplayGodAbilityTooltip(const GodAbilityInfo& godAbility) {
  ShowText(godAbility.abilityIcon, DescriptionTexts::GetGodAbilityDescription(godAbility));
}

void TooltipMenu::DisplayWorldSettingsTooltip(float worldsetting1, float worldsetting2, float worldsetting3,
                                              float worldsetting4, float worldsetting5) {
  ShowText({}, DescriptionTexts::GetWorldSettingsDescription(worldsetting1, worldsetting2, worldsetting3, worldsetting4,
                                                             worldsetting5));
}

void TooltipMenu::DisplayAscendancyInfoTooltip(const Character& character) {
  // The description goes into the bottom text, and only once ShowText has opened the page.
  if (ShowText({}, ""))
    descriptionPanel_->SetBottomText(DescriptionTexts::GetAscendancyDescription(character), TextColor::White());
}

void TooltipMenu::DisplaySkillTooltip(const SkillInfo& skill) {
  ShowText(skill.skillIcon, DescriptionTexts::GetSkillDescription(skill));
}

void TooltipMenu::DisplayRaceTooltip(const RaceInfo& race) {
  ShowText(race.raceIcon, DescriptionTexts::GetRaceDescription(race));
}

}  // namespace qm
