#include "characters/ui/portraits/change_character_menu.h"

#include "engine/scene/binder.h"
#include "frame/input/button_mapping_manager.h"

namespace qm {

void ChangeCharacterMenu::Bind(Binder& bind) {
  bind.Handler("TurnOnMenu", &ChangeCharacterMenu::TurnOnMenu);
  bind.Handler("TurnOffMenu", &ChangeCharacterMenu::TurnOffMenu);
  bind.Handler("ButtonChangeDisplayMode", &ChangeCharacterMenu::ButtonChangeDisplayMode);
}

void ChangeCharacterMenu::TurnOnMenu() { Show(); }

void ChangeCharacterMenu::TurnOffMenu() { ButtonMappingManager::ClosePanel(Owner()); }

void ChangeCharacterMenu::ButtonChangeDisplayMode() { TurnOnMenu(); }

}  // namespace qm
