/*
 * Shows the roster in a panel and passes on the player's pick, through the current character in
 * MenuManager and a signal to the screens that listen.
 */
#include "characters/ui/portraits/change_character_menu.h"

#include "engine/scene/binder.h"
#include "frame/input/button_mapping_manager.h"
#include "frame/menu_manager.h"
#include "guild/ui/roster/roster_menu_button.h"

namespace qm {

void ChangeCharacterMenu::Bind(Binder& bind) {
  bind.Field("rosterButtons", rosterButtons_);
  bind.Handler("TurnOnMenu", &ChangeCharacterMenu::TurnOnMenu);
  bind.Handler("TurnOffMenu", &ChangeCharacterMenu::TurnOffMenu);
  bind.Handler("ButtonChangeDisplayMode", &ChangeCharacterMenu::ButtonChangeDisplayMode);
}

void ChangeCharacterMenu::TurnOnMenu() {
  Show();
  RosterMenuButton::ShowRoster(rosterButtons_, displayMode_);
}

void ChangeCharacterMenu::TurnOffMenu() { ButtonMappingManager::ClosePanel(Owner()); }

void ChangeCharacterMenu::ButtonChangeDisplayMode() {
  displayMode_ = OtherDisplayMode(displayMode_);
  // Turning on again refills the buttons in the new mode.
  TurnOnMenu();
}

void ChangeCharacterMenu::Pick(const CharacterPtr& member) {
  MenuManager::Instance->currentCharacter = member;
  TurnOffMenu();
  // Raised last: the signal carries no member, so listeners read the current character, which must
  // already be the new one.
  memberPicked.Raise();
}

}  // namespace qm
