/*
 * Holds the small controls for picking looks: pips that mark a position, colour swatches, and race
 * buttons. Swatches and race buttons find their entry in the CharacterMaker databases by sibling
 * index, so their order in the scene must follow the order there. They keep no choice of their own
 * but pass it to the creation menu concerned.
 */
#include "screens/creation/creation_widgets.h"

#include "characters/character_maker.h"
#include "engine/core/lists.h"
#include "engine/scene/binder.h"
#include "engine/ui/image.h"
#include "frame/gameplay_manager.h"
#include "frame/menu_manager.h"
#include "frame/ui/button_color.h"
#include "guild/ui/identity/guild_creation_menu.h"
#include "screens/creation/character_creation_menu.h"
#include "screens/tooltips/tooltip_menu.h"

namespace qm {

void PipsSelectionIndicator::Bind(Binder& bind) {
  bind.Field("pipImages", pipImages_);
  bind.Field("offColor", offColor_);
  bind.Field("onColor", onColor_);
}

void PipsSelectionIndicator::UpdateIndicator(int currentChoice, int maxChoices) {
  // With five pips, three choices and choice 1, pips 0 to 2 show, pip 1 is lit, and pips 3 and 4
  // are hidden.
  for (int pip = 0; pip < Count(pipImages_); ++pip) {
    pipImages_[pip]->SetActive(pip < maxChoices);
    pipImages_[pip]->SetColor(pip == currentChoice ? onColor_ : offColor_);
  }
}

void CustomizationColorButton::Bind(Binder& bind) {
  bind.Own(colorImage_);
  bind.Field("guildCreationColorButton", guildCreationColorButton_);
  bind.Handler("ButtonPress", &CustomizationColorButton::ButtonPress);
}

void CustomizationColorButton::OnShown() {
  // An index past the end of the colours makes at() throw, so there may be no more swatches than
  // colours.
  colorImage_->SetColor(CharacterMaker::Instance->customizationColorDatabase.at(Owner().SiblingIndex()));
}

void CustomizationColorButton::ButtonPress() {
  // The image's colour is itself the value handed on, so tinting the swatch for another reason
  // would change what the player picks.
  if (guildCreationColorButton_) {
    MenuManager::Instance->guildCreationMenu->UpdateColor(colorImage_->GetColor());
  } else {
    MenuManager::Instance->characterCreationMenu->UpdateColor(colorImage_->GetColor());
  }
}

void CharacterCreationButton::Bind(Binder& bind) {
  bind.Own(buttonImage_);
  bind.Field("buttonIcon", buttonIcon_);
  bind.Handler("ButtonPress", &CharacterCreationButton::ButtonPress);
  bind.Handler("PointerEnter", &CharacterCreationButton::PointerEnter);
  // Also runs after a press, and on a mobile device where PointerEnter did nothing, so
  // StopPointingAtRace has to cope with no race being pointed at.
  bind.Handler("PointerExit", [] {
    TooltipMenu::TurnOffTooltips();
    MenuManager::Instance->characterCreationMenu->StopPointingAtRace();
  });
}

// Must run before a press or a pointer reaches the button, as raceInfoOnButton_ is null until
// then. The chosen race is recognised by address, so it must be the database's own object; an
// equal copy would leave the button grey.
void CharacterCreationButton::UpdateButton(const RaceInfo& chosenRace) {
  raceInfoOnButton_ = CharacterMaker::Instance->characterRaceDatabase.at(Owner().SiblingIndex());
  buttonIcon_->SetSprite(raceInfoOnButton_->raceIcon);
  buttonImage_->SetColor(raceInfoOnButton_ == &chosenRace ? ButtonColor::Green() : ButtonColor::Grey());
}

void CharacterCreationButton::ButtonPress() {
  MenuManager::Instance->characterCreationMenu->ChangeRace(*raceInfoOnButton_);
}

void CharacterCreationButton::PointerEnter() {
  // A touch points only as it presses, and the press does the choosing.
  if (GameplayManager::IsOnMobileDevice()) return;
  MenuManager::Instance->characterCreationMenu->PointAtRace(*raceInfoOnButton_);
  TooltipMenu::Instance->DisplayRaceTooltip(*raceInfoOnButton_);
}

}  // namespace qm
