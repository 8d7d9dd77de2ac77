/*
 * Shows one ability to read about, in one of three states: known, unknown or hidden.
 * abilityOnButton_ tells them apart, since UpdateButton alone fills it and ClearButton resets it
 * for the other two. Pressing and hovering check it first, and so do nothing on an unknown
 * ability.
 */
#include "screens/compendium/ability_view_button.h"

#include "characters/character.h"
#include "combat/abilities/ability_info.h"
#include "combat/cards/ui/ability_plus_display.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "screens/description/description_menu.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void AbilityViewButton::Bind(Binder& bind) {
  bind.Own(buttonImage_);
  bind.Field("abilityIcon", abilityIcon_);
  bind.Field("abilityPlusDisplay", abilityPlusDisplay_);
  bind.Field("abilityNameText", abilityNameText_);
  bind.Field("unknownSpriteIcon", unknownSpriteIcon_);
  bind.Handler("ButtonPress", &AbilityViewButton::ButtonPress);
  bind.Handler("OnButtonOver", &AbilityViewButton::OnButtonOver);
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void AbilityViewButton::UpdateButton(const AbilityInfo& ability, CharacterPtr character, bool allowTooltips) {
  // The character may be null unless the ability is a plain attack, which asks it for the weapon's
  // ability. That one then replaces the plain attack throughout, in the description and tooltip
  // too.
  const AbilityInfo* weaponAbility = ability.basicWeaponAttack ? character->GetWeaponAbility() : nullptr;
  abilityOnButton_ = weaponAbility ? weaponAbility : &ability;
  // The pointer is moved from here, so the weapon has to be looked up before this.
  characterOnButton_ = std::move(character);
  allowTooltips_ = allowTooltips;
  Show();
  abilityIcon_->SetSprite(abilityOnButton_->abilityIcon);
  abilityNameText_->SetText(abilityOnButton_->GetName());
  abilityPlusDisplay_->Show();
  abilityPlusDisplay_->UpdateDisplay(*abilityOnButton_);
  buttonImage_->SetColor(ButtonColor::Blue());
}

// Clearing first matters on a reused button, which would otherwise still open the ability it
// showed before.
void AbilityViewButton::SetAsUnknown() {
  ClearButton();
  Show();
  abilityIcon_->SetSprite(unknownSpriteIcon_);
  abilityNameText_->SetText("?????????????????");
  buttonImage_->SetColor(ButtonColor::Grey());
}

void AbilityViewButton::TurnOffButton() {
  ClearButton();
  Hide();
}

// Leaves visibility to the callers: SetAsUnknown shows the button again, TurnOffButton hides it.
void AbilityViewButton::ClearButton() {
  abilityOnButton_ = nullptr;
  characterOnButton_ = nullptr;
  abilityNameText_->SetText("");
  abilityPlusDisplay_->Hide();
}

void AbilityViewButton::ButtonPress() {
  if (!IsAbilityOnButton()) return;
  MenuManager::Instance->descriptionMenu->DisplayAbilityDescription(*abilityOnButton_, characterOnButton_);
  TooltipMenu::TurnOffTooltips();
}

void AbilityViewButton::OnButtonOver() {
  if (IsAbilityOnButton() && allowTooltips_) {
    TooltipMenu::Instance->DisplayAbilityTooltip(*abilityOnButton_, characterOnButton_);
  }
}

}  // namespace qm
