/*
 * Runs the perk screen from three pieces of state: the chosen slot button, the skill category and
 * the selected perk. The click handlers change that state or the member's perks and then call
 * UpdateMenu, which redraws everything from it. A category must be chosen before the first redraw,
 * because UpdatePerks dereferences it; TurnOnMenu sees to that through SelectCategory. A change of
 * member only redraws, so slot, category and perk stay as they were.
 */
#include "characters/ui/perks/perks_menu.h"

#include <fmt/core.h>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_database.h"
#include "characters/ids/skill_ids.h"
#include "characters/ui/perks/perks_menu_button.h"
#include "engine/core/lists.h"
#include "engine/core/utf8.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/ids/sound_ids.h"
#include "frame/tinted_text.h"

namespace qm {
namespace {

// Null past the end lets a fixed row of buttons show a shorter list. A negative place is not
// caught, so callers rule it out first.
const PerkInfo* PerkAt(const std::vector<const PerkInfo*>& perks, int place) {
  return place < Count(perks) ? perks[place] : nullptr;
}

}  // namespace

void PerksMenu::Bind(Binder& bind) {
  MemberMenu::Bind(bind);
  bind.Field("equippedPerkButtons", equippedPerkButtons_);
  bind.Field("category", categoryPerkButtons_);
  bind.Field("perk", perksPerkButtons_);
  bind.Field("currentCategoryTitleText", currentCategoryTitleText_);
  bind.Field("currentSelectedPerkImage", currentSelectedPerkImage_);
  bind.Field("perkInfoText", perkInfoText_);
  bind.Field("requiresInfoText", requiresInfoText_);
  bind.Field("equip", equipPerkButton_);
  bind.Field("equipPerkButtonImage", equipPerkButtonImage_);
  bind.Field("equipPerkButtonText", equipPerkButtonText_);
  bind.Field("equipPerkSprite", equipPerkSprite_);
  bind.Field("unequipPerkSprite", unequipPerkSprite_);
  bind.Field("equippedPipColor", equippedPipColor_);
  bind.Field("earnedPipColor", earnedPipColor_);
  bind.Field("lockedPipColor", lockedPipColor_);
  bind.Handler("SelectCategory", &PerksMenu::SelectCategory);
  bind.Handler("SetCurrentEquippedPerkButton", &PerksMenu::SetCurrentEquippedPerkButton);
  // A button without a perk passes null, which leaves the selection alone but still redraws.
  bind.Handler<int>("SetCurrentPerk", [this](int place) { SetCurrentPerk(perksPerkButtons_.at(place)->perkOnButton); });
  bind.Handler("ButtonEquipPerk", &PerksMenu::ButtonEquipPerk);
}

void PerksMenu::TurnOnMenu() {
  Show();
  currentEquippedPerkButton_ = kFirstSlotButton;
  // Selects the first skill and its first perk, and does the first drawing through its UpdateMenu.
  SelectCategory(0);
}

bool PerksMenu::CheckPerkLevelRequirement(const SkillInfo& skill, int level) {
  // A skill ascended once and now at level 3 passes a requirement of 40 by the first test, though
  // 3 >= 40 fails.
  return Member().GetSkillAscendCount(skill.skillID) > 0 || Member().GetSkillLevel(skill.skillID) >= level;
}

bool PerksMenu::IsEarned(const PerkInfo& perk) {
  // The racial test comes first so that belongsToSkill is read for skill perks alone. A racial
  // perk therefore counts as not earned, which keeps the equip button hidden for it.
  return !perk.racialPerk && CheckPerkLevelRequirement(*perk.belongsToSkill, perk.GetSkillLevelRequirement());
}

bool PerksMenu::IsCurrentSlotUnlocked() const {
  // Buttons 0 and 1 are racial and fail the first test. Button 2 needs overall level 20 * 2 - 20 =
  // 20, button 3 needs 40.
  return currentEquippedPerkButton_ >= kFirstSlotButton &&
         Member().GetOverallLevel() >= GetSlotLevelRequired(currentEquippedPerkButton_);
}

void PerksMenu::SelectCategory(int skillNumber) {
  currentSkillCategory_ = SkillDatabase::Instance->skillDatabaseList.at(skillNumber);
  // Null when the skill has no perks; UpdateInformation then shows the empty text and hides the
  // equip button.
  currentPerkSelected_ = PerkAt(currentSkillCategory_->perksInSkill, 0);
  UpdateMenu();
}

void PerksMenu::SetCurrentPerk(const PerkInfo* perk) {
  if (perk) currentPerkSelected_ = perk;
  UpdateMenu();
}

void PerksMenu::SetCurrentEquippedPerkButton(int button) {
  currentEquippedPerkButton_ = button;
  // An empty slot holds null, so clicking it moves the slot but keeps the selected perk. The
  // player can thus pick a perk first and its slot afterwards.
  SetCurrentPerk(equippedPerkButtons_.at(button)->perkOnButton);
}

void PerksMenu::ButtonEquipPerk() {
  // The pad can press the button while it is hidden.
  if (!equipPerkButton_->IsShown()) return;
  // No null check is needed: UpdateInformation shows the button only with an earned perk selected
  // and an open slot chosen.
  const std::string& perkID = currentPerkSelected_->perkID;
  // UpdateInformation words the button by this same test, so a press does what its label says.
  if (Member().HasPerkEquipped(perkID, true)) {
    Member().RemovePerk(perkID);
  } else {
    // Slots count from 0 behind the racial buttons: button 4 is slot 4 - 2 = 2.
    Member().AddPerkToSlot(perkID, currentEquippedPerkButton_ - kFirstSlotButton);
    AudioManager::Instance->PlaySound(SoundId::kEquip);
  }
  UpdateMenu();
}

void PerksMenu::UpdateMenu() {
  UpdateHeader();
  UpdateSlots();
  UpdateCategories();
  UpdatePerks();
  UpdateInformation();
}

void PerksMenu::UpdateSlots() {
  const Character& member = Member();
  for (int place = 0; place < Count(equippedPerkButtons_); ++place) {
    PerksMenuButton& button = *equippedPerkButtons_[place];
    const bool isChosen = place == currentEquippedPerkButton_;
    const int slot = place - kFirstSlotButton;
    // Buttons 0 and 1 give -2 and -1. They show the race's own perks by place, count as open and
    // have no level requirement.
    if (slot < 0) {
      button.ShowPerk(PerkAt(member.Race().startingPerks, place), true, isChosen);
      continue;
    }
    const int requiredLevel = GetSlotLevelRequired(place);
    const bool isOpen = member.GetOverallLevel() >= requiredLevel;
    // The saved list can be shorter than the row: with two saved IDs, slot 2 gets null and is
    // drawn empty. A perk saved in a slot that is not open is still shown, in the colour of an
    // unmet requirement.
    const bool isSaved = slot < Count(member.equippedPerkIDs);
    button.ShowPerk(isSaved ? SkillDatabase::Instance->FindPerk(member.equippedPerkIDs[slot]) : nullptr, isOpen,
                    isChosen);
    // Set to empty as well, because the same button may still carry the text of a member with a
    // lower level.
    button.SetRequirementText(isOpen ? "" : Localize("PerksMenuSlotLevel", {{"x", std::to_string(requiredLevel)}}));
  }
}

void PerksMenu::UpdateCategories() {
  const std::vector<const SkillInfo*>& skills = SkillDatabase::Instance->skillDatabaseList;
  for (int number = 0; number < Count(categoryPerkButtons_); ++number) {
    PerksMenuButton& button = *categoryPerkButtons_[number];
    button.SetActive(number < Count(skills));
    // Spare buttons have just been switched off, and skills[number] would be out of range for
    // them.
    if (number >= Count(skills)) continue;
    button.UpdateButton(skills[number]->skillIcon, true, skills[number] == currentSkillCategory_);
    for (int pip = 0; pip < Count(button.availablePips); ++pip) {
      const PerkInfo* perk = PerkAt(skills[number]->perksInSkill, pip);
      Color color = perk && IsEarned(*perk) ? earnedPipColor_ : lockedPipColor_;
      // Comes after the earned colour so that it wins over it. A pip with no perk behind it keeps
      // the locked colour.
      if (perk && Member().HasPerkEquipped(perk->perkID)) color = equippedPipColor_;
      button.availablePips[pip]->SetColor(color);
    }
  }
}

void PerksMenu::UpdatePerks() {
  currentCategoryTitleText_->SetText(
      Concat(currentSkillCategory_->GetName(), "\n", Localize("CharacterStatsMenuPerks")));
  for (int place = 0; place < Count(perksPerkButtons_); ++place) {
    const PerkInfo* perk = PerkAt(currentSkillCategory_->perksInSkill, place);
    // The perk test before the comparison keeps empty places from being marked as chosen while the
    // selection is null as well.
    perksPerkButtons_[place]->ShowPerk(perk, perk && IsEarned(*perk), perk && perk == currentPerkSelected_);
    perksPerkButtons_[place]->SetChecked(perk && Member().HasPerkEquipped(perk->perkID));
  }
}

void PerksMenu::UpdateInformation() {
  const PerkInfo* perk = currentPerkSelected_;
  currentSelectedPerkImage_->SetActive(perk != nullptr);
  requiresInfoText_->SetText(GetRequirementText());
  // This visibility is also the guard that ButtonEquipPerk relies on, so loosening it here loosens
  // what can be equipped.
  equipPerkButton_->SetActive(perk && IsEarned(*perk) && IsCurrentSlotUnlocked());
  // Everything below reads the perk. The button's picture and text keep their old values, but the
  // button itself is hidden by now.
  if (!perk) return perkInfoText_->SetText(Localize("PerksMenuEmptySlot"));

  currentSelectedPerkImage_->SetSprite(perk->perkIcon);
  perkInfoText_->SetText(Concat("<b>", Tinted(TextColorId::kFeatured, Utf8::Uppercased(perk->GetName())), "</b>\n\n",
                                perk->GetDescription()));
  const bool isSlotted = Member().HasPerkEquipped(perk->perkID, true);
  equipPerkButtonImage_->SetSprite(isSlotted ? unequipPerkSprite_ : equipPerkSprite_);
  equipPerkButtonText_->SetText(Localize(isSlotted ? "PerksMenuUnequipPerkButton" : "PerksMenuEquipPerkButton"));
}

std::string PerksMenu::GetRequirementText() const {
  std::string text;
  // A racial perk has no skill to name, so it adds no requirement text.
  if (const PerkInfo* perk = currentPerkSelected_; perk && !perk->racialPerk) {
    const SkillInfo& skill = *perk->belongsToSkill;
    // The overall level is stored as a skill too, but gets wording of its own.
    const bool isLevel = skill.skillID == SkillId::kLevel;
    const bool isMet = IsEarned(*perk);
    const std::string_view key = isLevel ? (isMet ? "PerksMenuOverallLevelMet" : "PerksMenuOverallLevelUnmet")
                                         : (isMet ? "PerksMenuSkillLevelMet" : "PerksMenuSkillLevelUnmet");
    text = Localize(key, {{"skill", skill.GetName()}, {"x", std::to_string(perk->GetSkillLevelRequirement())}});
  }
  // Racial buttons are left out, since the formula gives them -20 and 0. With button 3 chosen at
  // overall level 35, a line naming level 40 is added.
  if (currentEquippedPerkButton_ >= kFirstSlotButton && !IsCurrentSlotUnlocked()) {
    const std::string level = std::to_string(GetSlotLevelRequired(currentEquippedPerkButton_));
    text += Concat("\n", Localize("PerksMenuPerkSlotUnlocksAtLevel", {{"x", level}}));
  }
  return text;
}

}  // namespace qm
