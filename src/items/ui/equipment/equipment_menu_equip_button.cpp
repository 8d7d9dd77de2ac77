/*
 * Handles a worn slot on two screens, equipment and utility pack, which both use this button. A
 * press hands the description menu an offer of callbacks, through which UnequipEquip and LockItem
 * come back to this button. Taking off goes to the menu that owns the kind of piece, while locking
 * changes the item in place and redraws just the button.
 */
#include "items/ui/equipment/equipment_menu_equip_button.h"

#include "characters/character.h"
#include "engine/scene/binder.h"
#include "frame/menu_manager.h"
#include "items/equip_item_object.h"
#include "items/ui/equipment/equipment_menu.h"
#include "items/ui/utility/item_utility_equip_menu.h"
#include "screens/description/description_menu.h"

namespace qm {

void EquipmentMenuEquipButton::Bind(Binder& bind) {
  WornItemButton::Bind(bind);
  bind.Field("fistSprite", fistSprite_);
  bind.Optional("slotName", slotName_);
}

void EquipmentMenuEquipButton::LockItem() {
  if (GetItemOnButton()) GetItemOnButton()->ToggleLockItem();
  Decorate();
}

void EquipmentMenuEquipButton::UnequipEquip() {
  if (!GetItemOnButton()) return;
  MenuManager& menus = *MenuManager::Instance;
  if (GetItemOnButton()->GetEquipSlot() == EquipSlot::Utility) {
    menus.itemUtilityEquipMenu->RemoveEquipFromSlot(equipSlot);
  } else {
    menus.equipmentMenu->RemoveEquipFromSlot(equipSlot);
  }
}

void EquipmentMenuEquipButton::ButtonPress() {
  MenuManager& menus = *MenuManager::Instance;
  const EquipPtr item = GetItemOnButton();
  if (item->GetEquipSlot() == EquipSlot::Utility) menus.currentUtilitySlot = equipSlot;
  ItemOffer offer{.act = [this](int) { UnequipEquip(); },
                  .toggleLock = [this] { LockItem(); },
                  .isStillThere = [this, item] { return IsShown() && GetItemOnButton() == item; }};
  menus.descriptionMenu->GetDescriptionOfEquippedItem(item, std::move(offer));
}

void EquipmentMenuEquipButton::Decorate() {
  constexpr float kGhostAlpha = 0.2f;
  lockedIcon_->SetActive(GetItemOnButton() && GetItemOnButton()->isLocked);
  // The name label is an optional field, so a button may lack it.
  if (slotName_) slotName_->SetActive(!GetItemOnButton());
  const MenuManager& menus = *MenuManager::Instance;
  // An empty hand shows, faintly, what it does instead: make a fist, or help to hold the weapon.
  if (GetItemOnButton() || equipSlot > 1 || menus.itemUtilityEquipMenu->IsShown()) return;
  const EquipPtr& weapon = menus.currentCharacter->GetEquipInSlot(EquipSlot::Weapon);
  ShowGhost(weapon ? weapon->GetIcon() : fistSprite_, kGhostAlpha);
}

}  // namespace qm
