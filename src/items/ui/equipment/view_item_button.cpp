/*
 * Opens a plain description on a press, without the offer to take off or lock, and fills an empty
 * slot with a faint picture of the current member's weapon.
 */
#include "items/ui/equipment/view_item_button.h"

#include "characters/character.h"
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "screens/description/description_menu.h"

namespace qm {

void ViewItemButton::ButtonPress() { MenuManager::Instance->descriptionMenu->GetDescriptionOfEquip(GetItemOnButton()); }

void ViewItemButton::Decorate() {
  constexpr float kGhostAlpha = 0.25f;
  const EquipPtr& weapon = MenuManager::Instance->currentCharacter->GetEquipInSlot(EquipSlot::Weapon);
  if (!GetItemOnButton() && weapon) ShowGhost(weapon->GetIcon(), kGhostAlpha);
}

}  // namespace qm
