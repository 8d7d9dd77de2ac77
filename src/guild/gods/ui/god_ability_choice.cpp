/*
 * Draws the equipped god ability and the buttons that offer others. The panel reads the save each
 * time it is updated, so UpdatePanel must be called after the equipped ability changes. A button
 * only reports its choice through a signal and leaves the equipping to whoever listens.
 */
#include "guild/gods/ui/god_ability_choice.h"

#include "engine/core/log.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "frame/ui/button_color.h"
#include "guild/gods/god_ability_info.h"
#include "guild/gods/god_info.h"
#include "guild/gods/gods_manager.h"
#include "save/save_file.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {
namespace {

const GodAbilityInfo* EquippedGodAbility() {
  return GodsManager::Instance->GetGodAbilityInfo(SaveFile::Instance->godAbilityEquipped);
}

void DrawGodAbility(const GodAbilityInfo& ability, Image& icon, Image& face) {
  icon.SetSprite(ability.abilityIcon);
  face.SetSprite(ability.god->iconLong);
  face.SetColor(ability.god->mainColor);
}

}  // namespace

void GodAbilityChosenPanel::Bind(Binder& bind) {
  bind.Field("godAbilityIconImage", godAbilityIconImage_);
  bind.Field("godFaceIconImage", godFaceIconImage_);
  bind.Field("godAbilityNameText", godAbilityNameText_);
  bind.Handler("OnButtonOver", [] {
    // Looked up when the pointer arrives, so the tooltip matches what is equipped at that moment.
    if (const GodAbilityInfo* ability = EquippedGodAbility()) TooltipMenu::Instance->DisplayGodAbilityTooltip(*ability);
  });
  bind.Handler("OnButtonExit", [] { TooltipMenu::TurnOffTooltips(); });
}

void GodAbilityChosenPanel::UpdatePanel() {
  const GodAbilityInfo* ability = EquippedGodAbility();
  // Set in both directions, so a panel hidden earlier comes back once an ability is equipped.
  SetActive(ability != nullptr);
  if (!ability) return;
  DrawGodAbility(*ability, *godAbilityIconImage_, *godFaceIconImage_);
  godAbilityNameText_->SetText(ability->GetName());
}

void GodAbilitySelectButton::Bind(Binder& bind) {
  bind.Own(buttonImage_);
  bind.Field("godAbilityIconImage", godAbilityIconImage_);
  bind.Field("godFaceIconImage", godFaceIconImage_);
  bind.Field("noAbilityIcon", noAbilityIcon_);
  bind.Handler("ButtonPress", &GodAbilitySelectButton::ButtonPress);
}

// Null stands for the choice of none. Each icon is switched on or off on every call, so a button
// can change from one kind to the other.
void GodAbilitySelectButton::UpdateButton(const GodAbilityInfo* godAbility) {
  godAbilityOnButton = godAbility ? godAbility->abilityID : kNoGodAbility;
  godAbilityIconImage_->SetActive(godAbility != nullptr);
  godFaceIconImage_->SetActive(godAbility != nullptr);
  noAbilityIcon_->SetActive(godAbility == nullptr);
  if (godAbility) DrawGodAbility(*godAbility, *godAbilityIconImage_, *godFaceIconImage_);
}

void GodAbilitySelectButton::SetAsSelected(bool selected) { buttonImage_->SetColor(ButtonColor::Selected(selected)); }

void GodAbilitySelectButton::ButtonPress() {
  Log::Info("equip {}", godAbilityOnButton);
  // Raised with a copy, because a listener may call UpdateButton, which would overwrite the string
  // that the signal's view points into.
  chosen.Raise(std::string(godAbilityOnButton));
}

}  // namespace qm
