/*
 * Draws one ability button, either an entry of the list or one of the member's slots.
 * SetButtonAsEmpty is the ground state: UpdateButton and ShowFreeSlot both begin with it and then
 * paint over it, so nothing of the previous ability is left behind. abilityOnButton holds the
 * ability as listed, even when the weapon's ability stands in for its name and points, and the
 * requirements line and the tooltip read it from there.
 */
#include "screens/abilities/ability_menu_button.h"

#include <fmt/core.h>

#include "characters/character.h"
#include "characters/definitions/race_info.h"
#include "characters/definitions/skill_info.h"
#include "combat/abilities/ability_info.h"
#include "combat/cards/ui/ability_plus_display.h"
#include "engine/locale/localization.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/tinted_text.h"
#include "frame/ui/button_color.h"
#include "frame/ui/text_color.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

// A plain attack falls back to itself when the member has no weapon ability. The result refers to
// an existing ability and is not a copy.
const AbilityInfo& GetAbilityInEffect(const AbilityInfo& ability, const Character& member) {
  const AbilityInfo* weaponAbility = ability.basicWeaponAttack ? member.GetWeaponAbility() : nullptr;
  return weaponAbility ? *weaponAbility : ability;
}

void AbilityMenuButton::Bind(Binder& bind) {
  bind.Own(abilityButtonImage_);
  bind.Field("abilityIcon", abilityIcon_);
  bind.Field("abilityPlusDisplay", abilityPlusDisplay_);
  bind.Field("levelRequirementIcon", levelRequirementIcon_);
  bind.Field("abilityNameText", abilityNameText_);
  bind.Field("levelRequirementText", levelRequirementText_);
  bind.Field("equipStatusText", equipStatusText_);
  bind.Field("equippingSymbol", equippingSymbol_);
  bind.Field("equipSlotLevelEquirement", equipSlotLevelEquirement);
  bind.Field("idleColor", idleColor_);
  bind.Field("dontMeetRequirementsColor", dontMeetRequirementsColor_);
  bind.Field("emptyColor", emptyColor_);
  bind.Handler("OnButtonOver", [this] { OnButtonOver(); });
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

// Leaves equippingSymbol_ as it is; that is set separately through MarkAsAssigning.
void AbilityMenuButton::SetButtonAsEmpty() {
  abilityOnButton = nullptr;
  abilityIcon_->Hide();
  abilityPlusDisplay_->Hide();
  levelRequirementIcon_->Hide();
  for (const Ref<Label>& label : {abilityNameText_, levelRequirementText_, equipStatusText_}) label->SetText("");
  abilityButtonImage_->SetColor(emptyColor_);
}

// The level itself is enough: a slot that opens at 5 is open to a member of level 5.
bool AbilityMenuButton::IsSlotOpen(const Character& member) const {
  return member.GetOverallLevel() >= equipSlotLevelEquirement;
}

void AbilityMenuButton::ShowFreeSlot(const Character& member) {
  SetButtonAsEmpty();
  const std::string level = std::to_string(equipSlotLevelEquirement);
  // Replaces the empty colour that SetButtonAsEmpty has just set, so the order of the two matters.
  abilityButtonImage_->SetColor(ButtonColor::Allowed(IsSlotOpen(member)));
  levelRequirementText_->SetText(
      IsSlotOpen(member) ? Localize("RosterMenuFreeSlot")
                         : Tinted(RequirementTint(false), Localize("AbilitiesMenuRequiresLevel", {{"x", level}})));
}

// Keeps a pointer to the ability, which must therefore outlive its stay on the button.
void AbilityMenuButton::UpdateButton(const AbilityInfo& ability, const Character& member,
                                     AbilityMenuButtonDisplayMode displayMode) {
  SetButtonAsEmpty();
  abilityOnButton = &ability;
  // Supplies the name and the points. The requirements and the plus display go by the listed
  // ability instead.
  const AbilityInfo& inEffect = GetAbilityInEffect(ability, member);
  abilityIcon_->Show();
  abilityIcon_->SetSprite(ability.basicWeaponAttack ? member.GetWeaponIcon() : ability.abilityIcon);
  abilityPlusDisplay_->Show();
  abilityPlusDisplay_->UpdateDisplay(ability);
  abilityNameText_->SetText(inEffect.GetName());
  abilityButtonImage_->SetColor(ability.MeetsAllRequirements(member) ? idleColor_ : dontMeetRequirementsColor_);
  if (displayMode == AbilityMenuButtonDisplayMode::ShowEP) {
    levelRequirementText_->SetText(
        Concat("Ep <size=20>", Tinted(TextColorId::kPoints, std::to_string(inEffect.GetEP(member)))));
  } else {
    ShowRequirements(member);
  }
}

// Reads abilityOnButton without a check, so UpdateButton must have set it first. An ability that
// asks for neither skill nor race keeps the blank line and hidden icon of the empty state.
void AbilityMenuButton::ShowRequirements(const Character& member) {
  // The icons have colours of their own, which a full tint would blacken.
  constexpr float kTintShare = 0.4f;
  const AbilityInfo& ability = *abilityOnButton;
  const auto showIcon = [&](const Sprite& icon, bool isMet) {
    // SetButtonAsEmpty has hidden the icon, so it is turned on again here, except for a plain
    // attack, which goes without.
    levelRequirementIcon_->SetActive(!ability.basicWeaponAttack);
    levelRequirementIcon_->SetSprite(icon);
    levelRequirementIcon_->SetColor(Lerp(Color::White(), isMet ? TextColor::Green() : TextColor::Red(), kTintShare));
  };
  if (!ability.skillRequirements.empty()) {
    // Only the first skill requirement is written out. If it asks for 5 and the member has 3, the
    // line reads "Lv 5 (3)" after its indent.
    const auto& [skill, level] = ability.skillRequirements.front();
    const bool isMet = ability.MeetsSkillRequirements(member);
    showIcon(skill->skillIcon, isMet);
    // The line is indented, and a comma leads on to the race that is also asked for.
    levelRequirementText_->SetText(Tinted(
        RequirementTint(isMet),
        fmt::format("   Lv {} ({}){}", level, member.GetSkillLevel(skill->skillID), ability.requiredRace ? ", " : "")));
  }
  // Shares the one icon with the skill and runs last, so an ability that asks for both shows the
  // race's icon, tinted by whether the race fits.
  if (ability.requiredRace) showIcon(ability.requiredRace->raceIcon, ability.MeetsRaceRequirements(member));
}

// UpdateButton clears this text, so the mark has to be set again after each update.
void AbilityMenuButton::MarkAsEquipped() { equipStatusText_->SetText(Tinted(TextColorId::kEquipped, "E")); }

void AbilityMenuButton::MarkAsAssigning(bool isAssigning) { equippingSymbol_->SetActive(isAssigning); }

// An empty button or a free slot has no ability and shows no tooltip.
void AbilityMenuButton::OnButtonOver() const {
  if (!abilityOnButton) return;
  TooltipMenu::Instance->DisplayAbilityTooltip(*abilityOnButton, MenuManager::Instance->currentCharacter);
}

}  // namespace qm
