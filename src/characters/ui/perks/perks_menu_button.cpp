/*
 * Draws one button of the perk screen and remembers the perk on it, which the menu reads back on a
 * click and the tooltip on hovering. ShowPerk stores the perk and passes icon and colour on to
 * UpdateButton. A category calls UpdateButton alone, so its perk stays null.
 */
#include "characters/ui/perks/perks_menu_button.h"

#include "characters/definitions/perk_info.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/audio/audio_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void PerksMenuButton::Bind(Binder& bind) {
  bind.Own(buttonImage_);
  bind.Field("perkIcon", perkIcon_);
  bind.Optional("perkName", perkName_);
  bind.Optional("requirementText", requirementText_);
  bind.Optional("checkmarkIcon", checkmarkIcon_);
  bind.Optional("pip", availablePips);
  bind.Handler("OnButtonOver", [this] { OnButtonOver(); });
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void PerksMenuButton::UpdateButton(const Sprite& icon, bool meetsPerkRequirements, bool isChosen) {
  perkIcon_->SetSprite(icon);
  buttonImage_->SetColor(isChosen ? ButtonColor::Green() : ButtonColor::Allowed(meetsPerkRequirements));
}

void PerksMenuButton::ShowPerk(const PerkInfo* perk, bool meetsPerkRequirements, bool isChosen) {
  perkOnButton = perk;
  perkIcon_->SetActive(perk != nullptr);
  // The name label is optional, so it is tested before use.
  if (perkName_) perkName_->SetText(perk ? perk->GetName() : "");
  UpdateButton(perk ? perk->perkIcon : Sprite(), meetsPerkRequirements, isChosen);
}

// Only for a button bound with a requirementText, as the label is not tested here.
void PerksMenuButton::SetRequirementText(std::string_view text) { requirementText_->SetText(text); }

// Only for a button bound with a checkmarkIcon.
void PerksMenuButton::SetChecked(bool isEquipped) { checkmarkIcon_->SetActive(isEquipped); }

void PerksMenuButton::OnButtonOver() const {
  AudioManager::Instance->PlayButtonSelectSound();
  // Categories and empty slots give the sound but no tooltip.
  if (!perkOnButton) return;
  TooltipMenu::Instance->DisplayPerkTooltip(perkOnButton->perkID, MenuManager::Instance->currentCharacter, true);
}

}  // namespace qm
